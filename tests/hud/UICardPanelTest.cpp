// The level cards and offer dialogs as the scene builds them from their templates: closed until opened,
// localised titles, the "Continue" button (pointer or "Submit") and the yes/no buttons driving the cards'
// callbacks, and the start card of a real level showing the mission.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/TemplateLoader.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "hud/UICardPanel.h"
#include "hud/UILowerDifficulty.h"
#include "hud/UISkipLevel.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionGameFailed.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"

using game::UICardPanel;

namespace {

// Instantiates the real card templates and plays a user on them. A test opens a card through its
// own controller, such as UISkipLevel, and reads what is on screen from the UICardPanel on the
// same object. Input goes in as scripted mouse and key events, passes through the EventSystem and
// comes back as the controller's callback. Closing and calling back are separate moments for the
// level cards, so tests check the panel first and then step until the callback has run. Language
// and screen size are set through static calls, so SetUp fixes them and TearDown restores them.
class UICardPanelTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The terms are held outside the world and can outlast a test, so the folder is loaded
        // only when a known term is missing.
        if (!engine::Localization::HasTerm("UI/Victory"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
        engine::Localization::SetLanguage("English");
        // A fixed size keeps the control positions that Click works out the same on any machine.
        engine::Screen::SetResolution(1280, 720, false);
        engine::EnsureMediaSystems(world());
        // Scripted clicks and the Submit key reach the buttons through this object.
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        engine::Localization::SetLanguage("English");
        // The world goes first, so objects of a loaded level are destroyed while the harness that
        // loaded it still exists. In tests that create no harness the second reset does nothing.
        worldPtr.reset();
        harness.reset();
        engine::Screen::ResetToDefaults();
        WorldFixture::TearDown();
    }

    // Returns a fresh copy of the template, or null if it did not load. EXPECT is used because
    // gtest's ASSERT macros cannot stand in a function that returns a value, so the test fails but
    // the caller still gets the null.
    engine::SceneObject* Card(const std::string& templatePath) {
        engine::SceneObject* tpl = engine::TemplateLoader::Load(templatePath);
        EXPECT_TRUE(tpl) << templatePath;
        return tpl ? engine::Instantiate(tpl) : nullptr;
    }
    // Presses and releases the mouse over the centre of the card's control, through the device input.
    void Click(engine::SceneObject* card, const std::string& path) {
        // Layout may still be pending after a card opens; without this the corners could be those
        // of an older layout.
        engine::Canvas::ForceUpdateCanvases();
        engine::SceneObject* control = card->FindChild(path);
        // A failed ASSERT leaves Click but not the test that called it, so the checks after the
        // call still run.
        ASSERT_TRUE(control) << path;
        engine::Vec3 c[4];
        control->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 40) and
        // (300, 80) give (200, 60).
        const engine::Vec2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        engine::ScriptedInput::MouseMove(centre);
        // Move, press and release each get a frame of their own, so a Click takes three steps in
        // all. Tests that count time have to include them.
        Step();
        engine::ScriptedInput::MouseDown(0, centre);
        Step();
        engine::ScriptedInput::MouseUp(0, centre);
        Step();
    }

    // Filled only by the test that loads a level, null in the others.
    std::unique_ptr<testing_support::LevelHarness> harness;
};

TEST_F(UICardPanelTest, EachCardIsClosedUntilOpenedAndShowsItsLocalisedTitle) {
    struct Case {
        const char* templatePath;
        // A function, because the cards have different controller types and their Activate calls
        // take different callbacks.
        std::function<void(engine::SceneObject*)> open;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {"Prefabs/UI/VictoryCard",
         [](engine::SceneObject* o) {
             o->GetComponent<game::UITransitionGameCompleteTokens>()->Activate({});
         },
         "Victory", "Sieg"},
        {"Prefabs/UI/FailedCard",
         [](engine::SceneObject* o) { o->GetComponent<game::UITransitionGameFailed>()->Activate({}); },
         "Mission failed", "Einsatz gescheitert"},
        {"Prefabs/UI/SkipLevelDialog",
         [](engine::SceneObject* o) { o->GetComponent<game::UISkipLevel>()->Activate({}, {}); },
         "Skip this mission?", "Diesen Einsatz überspringen?"},
        {"Prefabs/UI/LowerDifficultyDialog",
         [](engine::SceneObject* o) { o->GetComponent<game::UILowerDifficulty>()->Activate({}); },
         "Lower the difficulty?", "Schwierigkeit senken?"},
    };
    for (const char* language : {"English", "German"}) {
        // Set before the card is created, so the title is in this language from the start. The two
        // languages and four templates make eight separate cards.
        engine::Localization::SetLanguage(language);
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.templatePath) + " in " + language);
            engine::SceneObject* card = Card(k.templatePath);
            ASSERT_TRUE(card);
            UICardPanel* panel = card->GetComponent<UICardPanel>();
            ASSERT_TRUE(panel);
            Step();
            // Checked after a frame has run, so a card that opened itself on its first update
            // would be caught too.
            EXPECT_FALSE(panel->isShown());
            k.open(card);
            Step();
            EXPECT_TRUE(panel->isShown());
            EXPECT_EQ(panel->titleText(), std::string(language) == "English" ? k.english : k.german);
            engine::Destroy(card);
        }
    }
}

TEST_F(UICardPanelTest, TheVictoryCardsContinueButtonCountsOnlyOnceTheCardWaitsForIt) {
    engine::SceneObject* card = Card("Prefabs/UI/VictoryCard");
    auto* victory = card->GetComponent<game::UITransitionGameCompleteTokens>();
    UICardPanel* panel = card->GetComponent<UICardPanel>();
    // Long enough to see the card without its button, short enough that the wait ends well within
    // the 100 steps below.
    victory->minimumShowSeconds = 0.5f;
    int calls = 0;
    victory->Activate([&calls] { ++calls; });
    Step();
    EXPECT_TRUE(panel->isShown());
    EXPECT_FALSE(panel->continueShown()) << "no button before a click can count";
    ASSERT_TRUE(StepUntil([&] { return victory->waitingForClick(); }, 100));
    EXPECT_TRUE(panel->continueShown());
    Click(card, "Panel/Frame/Continue");
    EXPECT_FALSE(panel->isShown());
    EXPECT_FALSE(victory->isActivated());
    // Without rewards to show, the level goes on half a second after the card closed.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }, 100));
    // Goes on after the first call to catch a callback that fires twice.
    Step(40);
    EXPECT_EQ(calls, 1);
}

TEST_F(UICardPanelTest, TheFailedCardShowsItsTipOnlyWhenThereIsOneAndSubmitClosesIt) {
    for (const char* tip : {"", "Stay out of the raiders' reach."}) {
        SCOPED_TRACE(tip);
        engine::SceneObject* card = Card("Prefabs/UI/FailedCard");
        auto* failed = card->GetComponent<game::UITransitionGameFailed>();
        UICardPanel* panel = card->GetComponent<UICardPanel>();
        // No minimum time, so the wait for the key starts as soon as the card allows it.
        failed->minimumShowSeconds = 0;
        failed->tipText = tip;
        int calls = 0;
        failed->Activate([&calls] { ++calls; });
        Step();
        // The box is expected exactly when the tip is not the empty string.
        EXPECT_EQ(card->FindChild("Panel/Frame/TipBox")->activeInHierarchy(), *tip != '\0');
        EXPECT_EQ(panel->tipText(), tip);
        ASSERT_TRUE(StepUntil([&] { return failed->waitingForClick(); }, 100));
        // Return stands for Submit here; no pointer is involved, unlike in the victory card's
        // test.
        engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
        Step();
        EXPECT_FALSE(panel->isShown()) << "closed at once";
        EXPECT_EQ(calls, 0) << "the callback follows the close";
        ASSERT_TRUE(StepUntil([&] { return calls == 1; }, 100));
        engine::Destroy(card);
        Step();
    }
}

TEST_F(UICardPanelTest, TheDialogButtonsAnswerAndClose) {
    struct Case {
        const char* templatePath;
        const char* button;
        const char* expected;
    };
    for (const Case& k :
         {Case{"Prefabs/UI/SkipLevelDialog", "Yes", "yes"}, Case{"Prefabs/UI/SkipLevelDialog", "No", "no"},
          Case{"Prefabs/UI/LowerDifficultyDialog", "No", "closed"}}) {
        SCOPED_TRACE(std::string(k.templatePath) + " " + k.button);
        engine::SceneObject* card = Card(k.templatePath);
        // Answers are appended rather than assigned, so a callback that ran twice would give
        // "yesyes" and fail the comparison.
        std::string answer;
        // The component found on the card tells the two dialogs apart: without a UISkipLevel it
        // has to be the difficulty dialog, which has one callback for closing instead of a yes and
        // a no.
        if (auto* skip = card->GetComponent<game::UISkipLevel>())
            skip->Activate([&answer] { answer += "yes"; }, [&answer] { answer += "no"; });
        else
            card->GetComponent<game::UILowerDifficulty>()->Activate([&answer] { answer += "closed"; });
        Step();
        ASSERT_TRUE(card->GetComponent<UICardPanel>()->isShown());
        Click(card, std::string("Panel/Frame/") + k.button);
        EXPECT_EQ(answer, k.expected);
        EXPECT_FALSE(card->GetComponent<UICardPanel>()->isShown());
        engine::Destroy(card);
        Step();
    }
}

TEST_F(UICardPanelTest, TheStartCardOfALevelNamesTheMissionAndContinueStartsPlay) {
    harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
    const std::string hero = testing_support::RegisterScriptedPlayer("Hero", 10, game::PlayerType::Rose);
    // Destroys the fixture's world before the next is built. The assignment alone would construct
    // the new world first, and for a moment both would exist.
    worldPtr.reset();
    worldPtr = std::make_unique<engine::World>();
    // What SetUp created for media belonged to the world just destroyed.
    engine::EnsureMediaSystems(world());
    game::MasterControl* m = harness->LoadPuzzle("...\n", {{hero, 0, 0}});
    // Set after the level is loaded but before the card opens, because the card takes its title
    // from it.
    harness->level->objectiveType = game::MissionObjectiveType::ELIMINATION;
    auto* start = m->uiTransitionGameBegins.get();
    ASSERT_TRUE(start);
    // Far longer than the test runs, so the card cannot run out of time and only the click can
    // start play.
    start->displaySeconds = 1000;
    UICardPanel* panel = start->GetComponent<UICardPanel>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(StepUntil([&] { return start->isActivated(); }, 200));
    EXPECT_TRUE(panel->isShown());
    EXPECT_EQ(panel->titleText(), "Elimination") << "the mission type is the title";
    EXPECT_EQ(panel->bodyText(), "TestLevel") << "a level without a translated name shows its key";
    // The turn loop has to wait while the card is up. These ten steps and the three of the next
    // Click stay well inside the first second, 64 steps, in which clicks are ignored.
    Step(10);
    EXPECT_FALSE(m->turnLoopRunning());
    Click(start->gameObject(), "Panel/Frame/Continue");
    EXPECT_TRUE(panel->isShown()) << "a click in the first second is ignored";
    // Waits for the card's own signal instead of counting frames, so the second click is one that
    // must be accepted.
    ASSERT_TRUE(StepUntil([&] { return start->acceptsClick(); }, 200));
    Click(start->gameObject(), "Panel/Frame/Continue");
    EXPECT_FALSE(panel->isShown());
    ASSERT_TRUE(StepUntil([&] { return m->turnLoopRunning(); }, 500));
}

}  // namespace
