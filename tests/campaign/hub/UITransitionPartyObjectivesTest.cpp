// The party objectives screen from its template: the instruction line as the party fills, the numbered
// borders, the fixed and mandatory members, launch a second before the level scene, and the instance.
#include "campaign/hub/UITransitionPartyObjectives.h"

#include <gtest/gtest.h>

#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/LevelControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "support/GameWorldFixture.h"
#include "ui/screens/UIButtonRectAnim.h"

using namespace game;

namespace {

// Builds the objectives screen from its template and plays it through ShowScreenFor, the toggle
// buttons and the launch button. What the player would see is read from the instruction line and
// the border numbers, and what the game gets from the party, the save and the level load's
// requests. Levels come by resource path, either the shipped ones or changed copies of Level1 that
// are registered under their own path. Toggle and border indices stand for the same characters: 0
// is Rose, 1 is Wolf and 3 is Doc.
class UITransitionPartyObjectivesTest : public testing_support::GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        // Done before the screen is built, so a read of the save during its start already finds
        // the default stats.
        SaveControl::instance()->SetupDefaultCharacterStatsIfNecessary();
        root = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/PartyObjectives"));
        screen = root ? root->GetComponent<UITransitionPartyObjectives>() : nullptr;
        // A fatal failure here makes the framework skip the test body, so the tests can use the
        // screen without checking it again.
        ASSERT_TRUE(screen);
        Step();
    }
    // Level1 (Rose, Wolf or Doc, two at most) with the mandatory member taken away, or changed.
    static std::string Variant(const char* name, PlayerType mandatory, int maxSize) {
        const std::string path = std::string("Prefabs/LevelData/Test") + name;
        // The first call for a name decides what it holds. A later call with the same name gets
        // the registered copy back and its other arguments are ignored, so different settings need
        // a different name.
        if (!engine::TemplateLoader::Exists(path)) {
            auto copy = engine::TemplateLoader::Clone(
                *engine::TemplateLoader::Load("Prefabs/LevelData/Level1"), true);
            auto* level = copy->GetComponent<LevelControl>();
            // Only the clone is changed, so tests that open Level1 itself still find Rose
            // mandatory.
            level->mandatoryCharacter = mandatory;
            level->partyMaxSize = maxSize;
            // The loader owns the copy from here on.
            engine::TemplateLoader::Register(path, std::move(copy));
        }
        return path;
    }
    std::string Line() const { return screen->teamSize->text(); }
    std::string Number(int index) const { return screen->borderTexts[static_cast<size_t>(index)]->text(); }

    engine::SceneObject* root = nullptr;
    UITransitionPartyObjectives* screen = nullptr;
};

TEST_F(UITransitionPartyObjectivesTest, TheInstructionLineFollowsThePicks) {
    screen->ShowScreenFor(Variant("Open", PlayerType::Undefined, 2));
    EXPECT_EQ(Line(), "Select 2 more team members");
    EXPECT_FALSE(screen->launchButton->interactable());
    // One of two seats is enough to launch: the second pick is optional, so the button is already
    // enabled.
    screen->TogglePlayerButton(1);  // Wolf
    EXPECT_EQ(Line(), "Select 1 more team member (optional)");
    EXPECT_TRUE(screen->launchButton->interactable());
    screen->TogglePlayerButton(3);  // Doc
    EXPECT_EQ(Line(), "Ready to launch");
    // A pick over the limit is refused; it does not push out an earlier member.
    screen->TogglePlayerButton(0);  // Rose: the party is full
    EXPECT_EQ(screen->party().size(), 2u);
    screen->ShowScreenFor(Variant("Single", PlayerType::Undefined, 1));
    EXPECT_EQ(Line(), "Select 1 more team member") << "no (optional) with a limit of one";
    screen->ShowScreenFor("Prefabs/LevelData/Level0");  // a fixed party
    EXPECT_EQ(Line(), "Ready to launch");
    screen->TogglePlayerButton(1);
    EXPECT_EQ(screen->party().size(), 2u) << "a fixed party cannot be changed";
}

TEST_F(UITransitionPartyObjectivesTest, BordersNumberTheMembersAndReuseTheLowestFreeNumber) {
    screen->ShowScreenFor(Variant("Open", PlayerType::Undefined, 2));
    screen->TogglePlayerButton(1);
    screen->TogglePlayerButton(3);
    EXPECT_EQ(Number(1), "1");
    EXPECT_EQ(Number(3), "2");
    // Wolf gives back number 1 while Doc keeps 2, so Rose, picked next, gets 1 and not 3.
    screen->TogglePlayerButton(1);
    screen->TogglePlayerButton(0);
    EXPECT_EQ(Number(0), "1");
    screen->ShowScreenFor("Prefabs/LevelData/Level1");  // Rose mandatory
    // Toggling a member would normally take them out, but for the mandatory Rose it does nothing.
    screen->TogglePlayerButton(0);
    EXPECT_EQ(screen->party(), std::vector<PlayerType>{PlayerType::Rose}) << "the mandatory member stays";
    auto* border = screen->borders[0]->GetComponentInChildren<engine::Image>();
    EXPECT_EQ(border->color(), screen->colBorderMandatory);
}

TEST_F(UITransitionPartyObjectivesTest, LaunchSavesThePartyAndLoadsTheLevelSceneASecondLater) {
    // The launch goes through the level load's instance, so one has to exist, and have had a frame
    // to start, before the button is clicked.
    auto* fade = engine::Instantiate(engine::TemplateLoader::Load(UITransitionLevelLoad::kInstanceTemplate));
    ASSERT_TRUE(fade);
    Step();
    screen->ShowScreenFor("Prefabs/LevelData/Level1");
    screen->TogglePlayerButton(1);
    Step(20);
    screen->LaunchButtonClicked();
    // The level and the roster are in the save as soon as the click returns, before another frame
    // runs; only the scene waits.
    EXPECT_EQ(SaveControl::instance()->currentLevelControlResource(), "Prefabs/LevelData/Level1");
    EXPECT_EQ(SaveControl::instance()->currentLevelRoster(),
              (std::vector<PlayerType>{PlayerType::Rose, PlayerType::Wolf}));
    // Comparing with the count from before the wait shows that nothing is requested in the first
    // 60 frames. The request falls within the next eight.
    const int before = UITransitionLevelLoad::instance()->requestCount();
    Step(60);
    EXPECT_EQ(UITransitionLevelLoad::instance()->requestCount(), before) << "not before the second is up";
    Step(8);
    EXPECT_EQ(UITransitionLevelLoad::instance()->requestedScene(), "Puzzle");
}

TEST_F(UITransitionPartyObjectivesTest, AMissingLevelLogsAndTheInstanceIsClearedOnDisable) {
    engine::LogCapture log;
    screen->ShowScreenFor("Prefabs/LevelData/NoSuchLevel");
    // Only the start of the message is compared, as the path that was not found may follow it.
    EXPECT_TRUE(
        log.ContainsSubstring("UITransitionPartyObjectives could not find Level Data resource at : "));
    EXPECT_FALSE(screen->isActivated());
    EXPECT_EQ(UITransitionPartyObjectives::instance(), screen);
    root->SetActive(false);
    EXPECT_EQ(UITransitionPartyObjectives::instance(), nullptr)
        << "a disabled screen does not stay the instance";
    // The first screen is active again, yet the one created after it becomes the instance, and it
    // does so on creation, before a frame has run.
    root->SetActive(true);
    auto* second = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/PartyObjectives"));
    EXPECT_EQ(UITransitionPartyObjectives::instance(), second->GetComponent<UITransitionPartyObjectives>());
}

}  // namespace
