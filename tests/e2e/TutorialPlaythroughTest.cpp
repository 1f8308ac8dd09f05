// The first lesson played headless by scripted input from its first conversation to victory: the
// conversations are read, the lesson's boxes tapped away, each guided path dragged as lit, each chosen roach
// clicked, and once the lesson lets go the last roach is hunted down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "dialogue/DialogueController2.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LessonSteps.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "hud/UIActiveCharacter.h"
#include "hud/UIEnemyStatus.h"
#include "hud/UITransitionGame.h"
#include "hud/UITutorial.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "scripting/MissionObjectiveSpecialKinds.h"
#include "scripting/TutorialControl.h"
#include "support/GameWorldFixture.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

// Drives three tutorial levels through simulated input and checks what each lesson shows,
// withholds and finally releases. Each test starts its level, then repeats one cycle: look at the
// lesson's state, answer it with at most one kind of input, step the world. The first test runs
// that cycle itself because it records every path, target and conversation on the way; the other
// two hand it to PlayLessonUntil and judge the lesson by the number of boxes tapped. Completion
// flags live in the save, so a lesson finished once in a test is already known when its level is
// started again.
class TutorialPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    // Plays the level's lesson until the save holds its flag: boxes tapped, the guided path dragged as lit
    // (the steps the campaign's auto-player follows too).
    // The number of boxes tapped, or -1 when the flag never came.
    int PlayLessonUntil(const char* flag) {
        testing_support::BootIntroDriver pointer([this] { Step(); });
        LevelZeroDriver driver([this] { Step(); });
        // Fetched once for the whole loop; without a save the flag can't be seen, so the loop runs
        // out and the result is -1.
        SaveControl* save = SaveControl::instance();
        int taps = 0;
        // The bound counts passes, not frames: passes that read a conversation or tap a box go
        // round again without reaching the Step below.
        for (int frame = 0; frame < 64 * 120; ++frame) {
            // Checked before any input, so a flag that is already set returns 0 at once, and a box
            // whose tap sets the flag has been counted by the time the flag is seen.
            if (save && save->GetBool(flag)) return taps;
            if (driver.ReadConversation()) continue;
            const testing_support::LessonStep step =
                testing_support::FollowLesson(driver, pointer, LevelZeroDriver::WaitingPlayer());
            if (step == testing_support::LessonStep::Box) {
                ++taps;
                continue;
            }
            Step();
        }
        return -1;
    }
};

TEST_F(TutorialPlaythroughTest, TheFirstLessonIsPlayedFromItsFirstConversationToVictoryByDrags) {
    ASSERT_TRUE(testing_support::StartLevel("Prefabs/LevelData/Tutorial01", [this] { Step(); }));
    MasterControl* master = MasterControl::instance();
    LevelControl* level = master->currLevelControl.get();
    ASSERT_TRUE(level && level->gameObject()->name == "Tutorial01");
    TutorialControl* tutorial = TutorialControl::instance();
    ASSERT_TRUE(tutorial);

    LevelZeroDriver driver([this] { Step(); });
    testing_support::BootIntroDriver pointer([this] { Step(); });
    // Both kinds share one list because its length tells the free-play branch how far the lesson
    // has come.
    std::vector<std::string> lessons;  // the guided paths and the chosen targets, in order
    std::vector<std::string> conversations;
    std::vector<bool> callouts;  // whether the attack score's callout showed at each guided attack
    int taps = 0, idle = 0;
    for (int frame = 0; frame < 64 * 900 && !master->levelEnded(); ++frame) {
        // Has to run before ReadConversation, whose success skips the rest of the pass. Only a
        // change from the last entry is recorded: A seen on three passes and then B gives {A, B},
        // while A, B, A would give three entries.
        if (DialogueController2* dialogue = DialogueController2::instance();
            dialogue && dialogue->dialoguePlaying &&
            (conversations.empty() || conversations.back() != dialogue->currentDialogue()))
            conversations.push_back(dialogue->currentDialogue());
        if (driver.ReadConversation()) continue;
        // A box is answered before the hero is looked at, so it is tapped away even while no hero
        // waits for input.
        if (UITutorial* boxes = UITutorial::instance(); boxes && boxes->waitingForClick()) {
            ++taps;
            pointer.Click({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
            continue;
        }
        PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
        SelectionControl* selection = player ? player->GetComponent<SelectionControl>() : nullptr;
        // A hero can be waiting while the lesson still blocks its input; stepping on until the
        // block lifts keeps the drags and clicks below from being spent too early.
        if (!player || (selection && selection->disablePlayerInput)) {
            Step();
            continue;
        }
        if (tutorial->currentState == TutorialControl::TutorialState::AWAITING_PATH) {
            const auto* path = tutorial->GetTutorialPath(tutorial->currentTutorialPath);
            ASSERT_TRUE(path) << tutorial->currentTutorialPath;
            lessons.push_back(tutorial->currentTutorialPath);
            std::vector<FieldElement*> tiles;
            for (const auto& tile : *path) tiles.push_back(tile.get());
            ASSERT_EQ(tiles.front(), player->characterFieldElement.get())
                << "a guided path starts at the hero";
            driver.Drag(tiles);
            // Waiting for the state to change also keeps the list exact: were the path still
            // awaited on the next pass, its name would be recorded twice and the comparison of
            // paths at the end would fail.
            ASSERT_TRUE(StepUntil(
                [&] { return tutorial->currentState != TutorialControl::TutorialState::AWAITING_PATH; }, 64))
                << "the lit path was refused: " << lessons.back();
        } else if (tutorial->currentState == TutorialControl::TutorialState::AWAITING_ATTACK &&
                   !tutorial->canAdvanceTutorial && tutorial->currentTutorialTarget) {
            CharacterStateControl* target = tutorial->currentTutorialTarget.get();
            lessons.push_back(target->gameObject()->name);
            UITransitionGame* hud = UITransitionGame::instance();
            UIActiveCharacter* panel = hud ? hud->uiActiveCharacter.get() : nullptr;
            engine::SceneObject* callout = panel ? panel->attackScoreCallout.get() : nullptr;
            // Read before the click, since the question is what the player sees when asked to
            // attack. A missing HUD, panel or callout counts as not shown.
            callouts.push_back(callout && callout->activeInHierarchy());
            driver.Click(target->characterFieldElement.get());
            // Once canAdvanceTutorial is true this branch no longer matches, so the same target
            // isn't recorded and clicked again while the lesson moves on.
            ASSERT_TRUE(StepUntil([&] { return tutorial->canAdvanceTutorial; }, 64))
                << "the attack on the chosen roach was refused";
        } else if (tutorial->currentState == TutorialControl::TutorialState::DISABLED &&
                   lessons.size() >= 6) {
            // The lesson has let go after its second attack: the rest is the player's own fight.
            if (driver.Act(player)) {
                idle = 0;
            } else if (++idle == 1) {
                engine::ScriptedInput::KeyTap(engine::KeyCode::E);
            }
        }
        Step();
    }

    // Gathered only for the failure message: the lesson steps reached, then the driver's own
    // journal.
    std::string seen;
    for (const auto& l : lessons) seen += l + " ";
    for (const auto& l : driver.journal) seen += l + "; ";
    ASSERT_TRUE(master->levelEnded())
        << "the lesson never ended: " << seen << " state " << engine::EnumName(tutorial->currentState)
        << " completed " << tutorial->tutorialCompleted;
    EXPECT_EQ(tutorial->currentTutorial, "FirstTutorial");
    EXPECT_EQ(tutorial->customTurnOrder, TutorialControl::CustomTurnOrder::FirstTurnBiasPlayers);
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted);
    ASSERT_GE(conversations.size(), 2u);
    EXPECT_EQ(conversations[0], "Comic/Tutorial-RoseRemembers");
    EXPECT_EQ(conversations[1], "Comic/Tutorial-RoseSeesGrid");
    ASSERT_GE(lessons.size(), 4u);
    std::vector<std::string> paths;
    // rfind with position 0 can match only at the start, so this is a prefix test: "Tutorial3" is
    // kept, and a target's object name without that prefix is dropped.
    for (const auto& l : lessons)
        if (l.rfind("Tutorial", 0) == 0) paths.push_back(l);
    EXPECT_EQ(paths, (std::vector<std::string>{"Tutorial1", "Tutorial2", "Tutorial3", "Tutorial4"}));
    EXPECT_GE(taps, 1) << "the first box closes on a tap";
    // One entry per guided attack, so the comparison fixes their number at two as well as the
    // callout's state at each.
    EXPECT_EQ(callouts, (std::vector<bool>{false, true}))
        << "the callout points at the score for the second blow";
    EXPECT_TRUE(tutorial->GetTutorialCompleted());
    auto* basics = level->GetComponent<MissionObjectiveTutorial>();
    ASSERT_TRUE(basics) << "the lesson's own objective";
    EXPECT_TRUE(basics->CheckIsCompleted());
    int killed = 0;
    for (const auto& c : master->charactersKilled)
        if (c && dynamic_cast<EnemyStateControl*>(c.get())) ++killed;
    EXPECT_EQ(killed, 3);
}

TEST_F(TutorialPlaythroughTest, TheShootingLessonTeachesOnceAndAReplayLetsThePanelInAtOnce) {
    ASSERT_TRUE(testing_support::StartLevel("Prefabs/LevelData/Tutorial02", [this] { Step(); }));
    UITransitionGame* hud = UITransitionGame::instance();
    ASSERT_TRUE(hud);
    // The instance is looked up anew on each check because it may not exist yet when the level has
    // just started.
    ASSERT_TRUE(StepUntil(
        [] { return TutorialControl::instance() && TutorialControl::instance()->tutorialBegun(); }, 64 * 30));
    EXPECT_TRUE(hud->playerInfoHeldBack()) << "the lesson keeps the hero's panel for itself";
    // An exact count also rules out the -1 of a lesson that never set its flag.
    EXPECT_EQ(PlayLessonUntil("RangedTutorialComplete"), 2)
        << "two boxes to tap, the second after the guided walk";
    Step(2);
    EXPECT_FALSE(hud->playerInfoHeldBack());

    // Played again: no box, and the panel is let in as the lesson skips itself.
    ASSERT_TRUE(testing_support::StartLevel("Prefabs/LevelData/Tutorial02", [this] { Step(); }));
    // Looked up again rather than keeping the first run's pointer, as the level has been started
    // anew.
    hud = UITransitionGame::instance();
    ASSERT_TRUE(StepUntil(
        [] { return TutorialControl::instance() && TutorialControl::instance()->tutorialBegun(); }, 64 * 30));
    Step(2);
    EXPECT_FALSE(hud->playerInfoHeldBack());
    bool boxShown = false;
    // PlayLessonUntil can't serve here: the flag from the first run would make it return 0 before
    // looking for a box. Instead 320 frames are watched without any input, and one sighting is
    // enough to set boxShown for good.
    for (int frame = 0; frame < 64 * 5; ++frame) {
        if (UITutorial* boxes = UITutorial::instance(); boxes && boxes->waitingForClick()) boxShown = true;
        Step();
    }
    EXPECT_FALSE(boxShown);
}

TEST_F(TutorialPlaythroughTest, ThePowerLessonShowsItsFourBoxesAndLetsThePowersBePressed) {
    ASSERT_TRUE(testing_support::StartLevel("Prefabs/LevelData/Tutorial03", [this] { Step(); }));
    UITransitionGame* hud = UITransitionGame::instance();
    ASSERT_TRUE(hud);
    EXPECT_EQ(PlayLessonUntil("PowerTutorialComplete"), 4);
    Step(2);
    EXPECT_FALSE(hud->playerInfoHeldBack());
    EXPECT_FALSE(hud->activationDisabled());
    // The enemy-status panel's help line is up for the hero's first move.
    UIEnemyStatus* status = UIEnemyStatus::instance();
    ASSERT_TRUE(status && status->tutorialGroup);
    engine::SceneObject* box = status->tutorialGroup->gameObject()->FindChild("Box");
    ASSERT_TRUE(box);
    // The line counts as up only when the panel reports it, its group is active in the hierarchy
    // and the box image is enabled, all on the same frame within 320.
    EXPECT_TRUE(StepUntil(
        [&] {
            return status->tutorialShowing() && status->tutorialGroup->gameObject()->activeInHierarchy() &&
                   box->GetComponent<engine::Image>()->enabled();
        },
        64 * 5));
}

}  // namespace
