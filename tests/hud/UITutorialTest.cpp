// The tutorial boxes: one at a time, the title as a coloured line before the text, a box opened with the
// finger down dismissed only by the next tap (its action once, a chained box kept), none by a tap on the
// options button, and a box that steps aside while the options are open; the tip's switch saves at once.
#include "hud/UITutorial.h"

#include <gtest/gtest.h>

#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Event.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hud/EnemyStatusTutorialControl.h"
#include "hud/HudLevel.h"
#include "hud/TutorialGameTip.h"
#include "hud/UIOpenOptions.h"
#include "hud/UITransitionTutorial.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleRaw.h"
#include "ui/screens/UITransition.h"

namespace tutorial_boxes_test {
// Exercises the tutorial boxes, the game tip, the text screen and the enemy help line against
// scripted input. The level here does little but offer two events, through which a test plays the
// opening and closing of the options. The fixture loads the boxes from their template, and Click
// feeds them whole taps, frame by frame. Box actions only count their runs or open another box, so
// a test can tell a dismissal that ran its action from one that did not.
class OptionsLevel : public game::LevelSession, public game::HudLevel {
public:
    engine::Event<> opened, closed;
    std::string LevelDisplayName() const override { return {}; }
    std::string ObjectiveLine() const override { return {}; }
    bool GameUIDisabled() const override { return false; }
    bool IsDarkVictory() const override { return false; }
    bool TurnMayBeDelayed(game::CharacterStateControl*) const override { return false; }
    int BankVictoryRewards() override { return 0; }
    void DelayTurn() override {}
    void OpenOptions() override {}
    engine::Event<>* OptionsOpenedEvents() override { return &opened; }
    engine::Event<>* OptionsClosedEvents() override { return &closed; }
};
}  // namespace tutorial_boxes_test
using tutorial_boxes_test::OptionsLevel;
VQZ_COMPONENT(OptionsLevel, game::LevelSession) {}

using namespace game;

namespace {

class UITutorialTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::EnsureMediaSystems(world());
        level = engine::SceneObject::Create("Level")->AddComponent<OptionsLevel>();
        engine::SceneObject* made =
            engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/TutorialBoxes"));
        ASSERT_TRUE(made);
        boxes = made->GetComponent<UITutorial>();
        ASSERT_TRUE(boxes);
        Step();
    }
    // Press and release each get a step of their own, so code that looks at the input once per
    // frame sees the finger go down and then come up. Both together in one frame could be missed.
    void Click() {
        engine::ScriptedInput::MouseDown(0, {3, 3});
        Step();
        engine::ScriptedInput::MouseUp(0, {3, 3});
        Step();
    }
    OptionsLevel* level = nullptr;
    UITutorial* boxes = nullptr;
};

TEST_F(UITutorialTest, OneBoxAtATimeWithTheTitleAsARedLineBeforeTheText) {
    // Nothing closes this box by hand; opening the middle one below has to do it.
    boxes->ShowTextHigh("First");
    EXPECT_TRUE(boxes->textHigh->isActivated());
    boxes->ShowTextMid("Walk to the light.", "Move");
    EXPECT_FALSE(boxes->textHigh->isActivated());
    EXPECT_TRUE(boxes->textMid->isActivated());
    // The title "Move" is wrapped in a colour tag, opaque red as RGBA, and a line break sets it
    // apart from the text.
    EXPECT_EQ(boxes->shownText(UITutorial::TextPosition::Mid),
              "<color=#FF0000FF>Move</color>\nWalk to the light.");
    // The cast makes a place outside the ones the boxes know, which must still end in a visible
    // box and not in a lost message.
    boxes->ShowText(static_cast<UITutorial::TextPosition>(9), "Odd", "", {}, false);
    EXPECT_TRUE(boxes->textHigh->isActivated()) << "an unknown place falls back to the top box";
    boxes->HideAll();
    for (const auto& box : boxes->allChildren) EXPECT_FALSE(box->isActivated());
}

TEST_F(UITutorialTest, AFingerDownAtTheOpeningMustLiftAndTheNextTapRunsTheActionOnce) {
    // The finger is already down when the box opens, so this press belongs to whatever came before
    // the box.
    engine::ScriptedInput::MouseDown(0, {3, 3});
    Step();
    int actions = 0;
    boxes->ShowTextLow(
        "Tap to go on", "", [&] { ++actions; }, true);
    Step(3);
    engine::ScriptedInput::MouseUp(0, {3, 3});
    Step(3);
    EXPECT_TRUE(boxes->textLow->isActivated()) << "lifting the finger does not dismiss";
    EXPECT_EQ(actions, 0);
    Click();
    Step(2);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(boxes->textLow->isActivated());
    // The box is closed by now. Another tap must find no action left over, so the count stays at
    // 1.
    Click();
    Step(2);
    EXPECT_EQ(actions, 1);

    // A box the action opens stays open; a box replaced without its click never runs its action.
    int second = 0;
    // The action opens the middle box while the top one is being dismissed. The dismissal may
    // close only the box that was tapped; hiding everything after the action would take the new
    // box away too.
    boxes->ShowTextHigh(
        "One", "", [&] { boxes->ShowTextMid("Two"); }, true);
    Step();
    Click();
    Step(2);
    EXPECT_TRUE(boxes->textMid->isActivated());
    boxes->ShowTextHigh(
        "Three", "", [&] { ++second; }, true);
    // "Four" takes the place of "Three" before any tap. The tap that follows lands on a box
    // without an action, so second stays 0: a replaced box must drop its action, not hand it on.
    boxes->ShowTextLow("Four");
    Step();
    Click();
    Step(2);
    EXPECT_EQ(second, 0);
}

TEST_F(UITutorialTest, TheOptionsButtonAndTheOpenOptionsNeverDismissAndTheBoxComesBack) {
    engine::SceneObject* button = engine::SceneObject::Create("Options");
    auto* raw = button->AddComponent<UIButtonSimpleRaw>();
    button->AddComponent<UIOpenOptions>();
    Step();
    int actions = 0;
    boxes->ShowTextMidLeft(
        "Careful", "", [&] { ++actions; }, true);
    Step();
    // The flag is set by hand to stand for a pointer over the options button; the tap itself still
    // goes to the same point as in the other tests.
    raw->pointerInsideRaw = true;
    Click();
    Step(2);
    EXPECT_EQ(actions, 0) << "a tap on the options button";
    raw->pointerInsideRaw = false;

    level->opened.Invoke();
    // Checked without a step: the box steps aside within the event call. Its action must outlive
    // that, because the later tap still has to run it.
    EXPECT_FALSE(boxes->textMidLeft->isActivated());
    Click();
    Step(2);
    EXPECT_EQ(actions, 0) << "a tap in the options";
    level->closed.Invoke();
    EXPECT_TRUE(boxes->textMidLeft->isActivated()) << "the same box returns";
    // A frame passes between the box's return and the tap, as it does after the openings above.
    Step();
    Click();
    Step(2);
    EXPECT_EQ(actions, 1);
}

// The switch and the saved flag run in opposite directions: the switch on means tips are wanted,
// while the save stores that they are disabled.
TEST_F(UITutorialTest, TheGameTipShowsTheSavedSwitchAndTurningItOffSavesAtOnce) {
    engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/GameTip"));
    ASSERT_TRUE(made);
    auto* tip = made->GetComponent<TutorialGameTip>();
    ASSERT_TRUE(tip && tip->toggle && tip->buttonOK);
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    int closed = 0;
    tip->Activate("Stay in cover.", [&] { ++closed; });
    EXPECT_EQ(tip->messageText->text(), "Stay in cover.");
    EXPECT_TRUE(tip->toggle->isOn);
    tip->toggle->SetIsOn(false);
    EXPECT_TRUE(save->GetGameTipsDisabled());
    // The stored string is read straight from the preferences, not through SaveControl, so a
    // change held only in memory would not pass. The entry has the form name, exclamation mark,
    // value, tilde.
    EXPECT_NE(ZQPlayerPrefs::GetString(SaveControl::masterBoolKey(), "").find("GameTipsDisabled!1~"),
              std::string::npos)
        << "saved at once";
    tip->buttonOK->clickEvents.Invoke();
    // The second press comes with the callback already used, and closed must stay at 1.
    tip->buttonOK->clickEvents.Invoke();
    EXPECT_EQ(closed, 1);
    // Opening the tip again reads the saved choice, so the switch now starts off. The empty
    // callback is allowed here.
    tip->Activate("Again", {});
    EXPECT_FALSE(tip->toggle->isOn);
}

}  // namespace

namespace {

TEST_F(UITutorialTest, TheTextScreenShowsItsTextAndTheEnemyHelpLineFitsThePress) {
    // The terms are loaded only when absent, since another test in the same process may have
    // loaded them already.
    if (!engine::Localization::HasTerm(EnemyStatusTutorialControl::kLongPressTerm))
        engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
    engine::SceneObject* screenObject = engine::SceneObject::Create("Screen");
    // The screen is switched off while it is put together and on again once its Text child exists,
    // so anything that runs on activation can find the child.
    screenObject->SetActive(false);
    auto* screen = screenObject->AddComponent<UITransitionTutorial>();
    auto* text = engine::SceneObject::Create("Text", screenObject)->AddComponent<engine::Text>();
    screenObject->SetActive(true);
    screen->ShowText("Hello");
    EXPECT_EQ(text->text(), "Hello");
    EXPECT_TRUE(screen->isActivated());

    // A mouse opens the panel by a right click or a held button; a finger by a long press (a touch screen
    // here feels no strong press).
    for (const bool touch : {false, true}) {
        // The override lasts for one pass of the loop and ends with its scope, so the touch
        // setting does not leak into later tests.
        engine::PlatformFlagsOverride platform(touch, touch);
        auto* help = engine::SceneObject::Create("Help")->AddComponent<EnemyStatusTutorialControl>();
        // The text is assigned before the first step, because the help line is filled in during
        // that step.
        help->tutorialText =
            engine::SceneObject::Create("Line", help->gameObject())->AddComponent<engine::Text>();
        Step();
        EXPECT_EQ(help->tutorialText->text(),
                  engine::Localization::Get(touch ? EnemyStatusTutorialControl::kLongPressTerm
                                                  : EnemyStatusTutorialControl::kPointerTerm))
            << (touch ? "touch" : "mouse");
    }
}

}  // namespace
