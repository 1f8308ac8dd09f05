// Level0's cards and panels played by pointer input: a right click on a raider opens its status panel
// (the level paused, the player's input blocked) and its close button shuts it; the first win pays both
// objectives (proven in LevelZeroPlaythroughTest), and a replay pays no primary and shows no pop-up.
#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Assets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "hud/UIEnemyStatus.h"
#include "hud/UIGameBeginsObjective.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionRewards.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimpleRaw.h"

using namespace game;
using testing_support::BootIntroDriver;
using testing_support::LevelZeroDriver;

namespace {

// Plays the first level twice on one save and compares what the victory card pays each time. Each
// run goes through PassTheStartCard, which ends when the turn loop runs, and then PlayToTheEnd,
// which lets the driver fight until the level ends. The status panel is tried during the first
// run, before any move. Between the runs the level is named in the save again and its scene loaded
// directly, and the token count taken there is the measure for the end.
class LevelZeroCardsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        testing_support::UseFreshSave(saveFolder());
        if (!engine::Localization::HasTerm("UI/RoundX"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::Localization::SetLanguage("English");
        engine::EnsureMediaSystems(world());
    }
    void TearDown() override {
        testing_support::ForgetSave();
        WorldFixture::TearDown();
    }
    // Clicks the start card away once it takes clicks and waits for the first round.
    bool PassTheStartCard(BootIntroDriver& intro) {
        // The click waits until the card says it takes clicks; if that never happens, the caller
        // gets false and nothing is clicked.
        if (!StepUntil([] {
                auto* card = UITransitionGameBeginsTokens::instance();
                return card && card->acceptsClick();
            }))
            return false;
        intro.Click(
            BootIntroDriver::CentreOf(UITransitionGameBeginsTokens::instance()->continueButton.get()));
        return StepUntil(
            [] { return MasterControl::instance() && MasterControl::instance()->turnLoopRunning(); },
            64 * 60);
    }
    // Plays until the level ends, as the playthrough does.
    bool PlayToTheEnd(LevelZeroDriver& driver) {
        // Fetched once and used without a check, so the level must already be running when this is
        // called.
        MasterControl* master = MasterControl::instance();
        int idle = 0;
        // The limit is 38400 passes, ten minutes at 64 steps a second, so a fight that never ends
        // fails the test instead of hanging it.
        for (int frame = 0; frame < 64 * 600 && !master->levelEnded(); ++frame) {
            // Conversations come before moves: after one has been read the pass ends, and the
            // waiting player is looked up afresh.
            if (driver.ReadConversation()) continue;
            PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
            if (!player) {
                Step();
                continue;
            }
            // A successful action sets the count back to zero. When the driver finds nothing to
            // do, the first such pass ends the turn with E; a second in a row makes the count 2
            // and taps nothing.
            if (driver.Act(player))
                idle = 0;
            else if (++idle == 1)
                engine::ScriptedInput::KeyTap(engine::KeyCode::E);
            Step();
        }
        return master->levelEnded();
    }
};

TEST_F(LevelZeroCardsTest, ARightClickOpensARaidersPanelAndAReplayPaysNoPrimary) {
    ASSERT_TRUE(world().LoadScene("Map"));
    BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThrough());
    LevelZeroDriver driver([this] { Step(); });
    ASSERT_TRUE(PassTheStartCard(intro));

    // The panel is opened on a hero's turn, since the test also checks that this hero's input is
    // blocked and given back.
    ASSERT_TRUE(StepUntil([] { return LevelZeroDriver::WaitingPlayer() != nullptr; }, 64 * 60));
    PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
    std::vector<CharacterStateControl*> raiders = LevelZeroDriver::Hostiles(player);
    ASSERT_FALSE(raiders.empty());
    CharacterStateControl* raider = raiders.front();
    UIEnemyStatus* panel = UIEnemyStatus::instance();
    ASSERT_TRUE(panel);
    const engine::Vec2 at = LevelZeroDriver::ScreenPointOf(raider->characterFieldElement.get());
    // The pointer rests on the raider's tile for a step before the press, and press and release
    // get a step each, so that every change is seen in a frame of its own. Button 1 is the right
    // one.
    engine::ScriptedInput::MouseMove(at);
    Step();
    engine::ScriptedInput::MouseDown(1, at);
    Step();
    engine::ScriptedInput::MouseUp(1, at);
    Step();
    ASSERT_TRUE(panel->isActivated()) << "the right click opened the raider's panel";
    EXPECT_EQ(panel->shownCharacter(), raider);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level is paused";
    EXPECT_TRUE(player->selectionControlRef->disablePlayerInput) << "the player's input is blocked";
    EXPECT_FALSE(UITransitionGame::instance()->isActivated()) << "the HUD is closed";
    // Steps go on while the time scale is 0, which gives the panel time to settle before its close
    // button is clicked.
    Step(20);
    intro.Click(BootIntroDriver::CentreOf(panel->closeButton->gameObject()));
    EXPECT_FALSE(panel->isActivated());
    // Closing must undo both effects of opening, the pause and the input block.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(player->selectionControlRef->disablePlayerInput);

    ASSERT_TRUE(PlayToTheEnd(driver));
    auto* victory = engine::World::Current().FindObjectOfType<UITransitionGameCompleteTokens>();
    ASSERT_TRUE(victory);
    // The amounts are read only once the card waits for a click.
    ASSERT_TRUE(StepUntil([victory] { return victory->waitingForClick(); }, 64 * 10));
    EXPECT_EQ(victory->numberOfCreditsToAward(), 150) << "the first win";

    // The same level again, with the save of the first win.
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    // Taken after the first win and before the replay, so any token paid by the second run would
    // show as a difference.
    const int tokensBefore = CharacterKeys::GetTokenCount(*save, PlayerType::Rose);
    // The scene is loaded without going through the map, so the save must name the level before
    // the load.
    save->SetCurrentLevelControlResource("Prefabs/LevelData/Level0");
    save->Save();
    ASSERT_TRUE(world().LoadScene("Puzzle"));
    ASSERT_TRUE(PassTheStartCard(intro));
    // Looked up again after the scene load, as are the victory card and the save control further
    // down, instead of reusing pointers from the first run.
    UITransitionGameBeginsTokens* start = UITransitionGameBeginsTokens::instance();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->objectives[0]->showsComplete()) << "the start card knows the level was won";
    ASSERT_TRUE(PlayToTheEnd(driver));
    victory = engine::World::Current().FindObjectOfType<UITransitionGameCompleteTokens>();
    ASSERT_TRUE(StepUntil([victory] { return victory->waitingForClick(); }, 64 * 10));
    using Result = UITransitionGameCompleteTokens::ObjectiveResultType;
    // The results stand in the card's order. Three objectives were met by the first win and count
    // as already completed; the third was not met, so it is still reported as not completed.
    EXPECT_EQ(victory->objectiveResultStatus(),
              (std::vector<Result>{Result::AlreadyCompleted, Result::AlreadyCompleted, Result::DidNotComplete,
                                   Result::AlreadyCompleted}));
    EXPECT_EQ(victory->numberOfTokensToAward(), 0);
    // The card's zero is checked against the save itself, which must hold as many tokens as before
    // the replay.
    EXPECT_EQ(CharacterKeys::GetTokenCount(*SaveControl::instance(), PlayerType::Rose), tokensBefore);
    intro.Click(BootIntroDriver::CentreOf(victory->continueButton.get()));
    EXPECT_FALSE(victory->rewardCreditsTransition->isActivated()) << "nothing new to pay";
    // With no reward pop-up in between, one second is enough for the card to close.
    ASSERT_TRUE(StepUntil([victory] { return !victory->isActivated(); }, 64)) << "no pop-up holds the card";
}

}  // namespace
