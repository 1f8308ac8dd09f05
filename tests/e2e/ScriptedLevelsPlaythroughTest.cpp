// The reactor hall and the sniper's street played headless from their start cards by scripted pointer
// input: break the couplings, expose and blow the core until the level is won and falls silent; on the
// street, let the sniper shoot a hero who stays put and slip its sights with a move on the last action.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "avatars/Character.h"
#include "avatars/SFXHelper.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/audio/Audio.h"
#include "engine/content/Enum.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "hud/TutorialGameTip.h"
#include "items/PickupControl.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "level/scripted/LevelActivityOffscreenSniper.h"
#include "level/scripted/MissionObjectivePowerCorePrimary.h"
#include "scripting/MissionObjectiveCountedKinds.h"
#include "support/GameWorldFixture.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

// Two tests share one play loop and differ in the callbacks they hand it. The loop clears
// conversations and game tips before it offers the waiting player to the test's own move, and ends
// the turn when that move declines. It hands back a journal that the tests attach to their failure
// messages. The count of tips is kept on the fixture, so a test can check it after the loop has
// returned.
class ScriptedLevelsPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    MasterControl* Start(const std::string& level) {
        return testing_support::StartLevel("Prefabs/LevelData/" + level, [this] { Step(); });
    }

    // Plays until `done` holds or the level ends; `act` makes the waiting player's move and answers false
    // when it has none (the turn is then ended with the end-turn key).
    std::string Play(MasterControl* master, LevelZeroDriver& driver, const std::function<bool()>& done,
                     const std::function<bool(PlayerStateControl*)>& act, int seconds = 600) {
        int idleFrames = 0;
        testing_support::BootIntroDriver pointer([this] { Step(); });
        // The cap is 64 * 600 = 38400 passes by default. The test's `done` runs once per pass,
        // before anything else happens in it, and is not asked once the level has ended; it may
        // therefore keep state of its own.
        for (int frame = 0; frame < 64 * seconds && !master->levelEnded() && !done(); ++frame) {
            if (driver.ReadConversation()) continue;
            // A game tip waits for its OK.
            if (TutorialGameTip* tip = TutorialGameTip::instance();
                tip && tip->transition && tip->transition->currentState() == UITransition::State::On &&
                tip->buttonOK) {
                // Counts clicks rather than distinct tips: a tip still fully on at the next pass
                // is clicked and counted again.
                ++tipsShown;
                pointer.Click(testing_support::BootIntroDriver::CentreOf(tip->buttonOK->gameObject()));
                continue;
            }
            PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
            if (!player) {
                Step();
                continue;
            }
            if (act(player)) {
                // A move made resets the count, so the first refusal after it brings it to 1 and
                // taps the key at once. Further refusals tap again only at 129, 257 and so on,
                // which leaves the turn time to pass.
                idleFrames = 0;
            } else if (++idleFrames % 128 == 1) {
                driver.journal.push_back("end turn");
                engine::ScriptedInput::KeyTap(engine::KeyCode::E);
            }
            Step();
        }
        std::string journal = "round " + std::to_string(master->roundCount) +
                              (master->levelEnded() ? " ended" : "") + ", tips " + std::to_string(tipsShown) +
                              "; ";
        if (CharacterStateControl* current = master->currCharacter())
            journal += "current " + current->gameObject()->name + " in state " +
                       std::string(engine::EnumName(current->state)) + "; ";
        for (const auto& c : master->characterTurnList)
            if (c)
                journal += c->gameObject()->name + " " + std::to_string(c->currHealth) +
                           (c->isSpawned ? "" : " unspawned") + "; ";
        // Only the last 30 lines are kept: with 42 entries the loop starts at 12. The size is
        // tested first because it is unsigned, and 10 - 30 would wrap to a huge index.
        for (size_t i = driver.journal.size() > 30 ? driver.journal.size() - 30 : 0;
             i < driver.journal.size(); ++i)
            journal += driver.journal[i] + "; ";
        return journal;
    }
    int tipsShown = 0;
};

TEST_F(ScriptedLevelsPlaythroughTest, TheReactorHallIsWonByExposingAndBlowingTheCore) {
    MasterControl* master = Start("Core01");
    ASSERT_TRUE(master) << "the level never started";
    LevelControl* level = master->currLevelControl.get();
    ASSERT_TRUE(level);
    auto* core = dynamic_cast<MissionObjectivePowerCorePrimary*>(level->GetPrimaryObjective());
    ASSERT_TRUE(core);
    EXPECT_EQ(core->GetUIMissionName(), "Expose the Core");

    LevelZeroDriver driver([this] { Step(); });
    int roundExposed = -1;
    // With `done` always false, only the level's end or the pass cap stops this play.
    std::string journal = Play(
        master, driver, [] { return false; },
        [&](PlayerStateControl* player) {
            // Keeps the first round in which the phase was seen. It is looked at only when a
            // player is waiting to move, so the exposure has to last until such a moment to be
            // noted; -1 means it never was.
            if (roundExposed < 0 &&
                core->missionPhase == MissionObjectivePowerCorePrimary::MissionPhase::DestroyMainCore)
                roundExposed = master->roundCount;
            return driver.Act(player);
        });
    ASSERT_TRUE(master->levelEnded()) << journal;
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;
    EXPECT_GE(roundExposed, 0) << "the core was exposed before it fell";
    EXPECT_GE(core->numWeakSpotsDestroyed, 4);

    PickupControl* pickups = level->GetComponent<PickupControl>();
    ASSERT_TRUE(pickups);
    EXPECT_TRUE(pickups->lockPickupSpawning);
    EXPECT_TRUE(pickups->activePickups.empty());
    for (const char* group : MissionObjectivePowerCorePrimary::kStoppedSoundGroups)
        EXPECT_FALSE(engine::Audio::IsSoundGroupPlaying(group)) << group;
    // Entries that are null or whose model is not a Character are passed over. For the rest, a
    // missing sound helper counts as silent, but every renderer found below the avatar must be
    // off.
    for (const auto& c : master->characterTurnList) {
        auto* avatar = c ? dynamic_cast<Character*>(c->characterModelRef.get()) : nullptr;
        if (!avatar) continue;
        EXPECT_TRUE(avatar->sfxHelper == nullptr || avatar->sfxHelper->supressAllSounds)
            << c->gameObject()->name;
        for (engine::Renderer* r : avatar->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            EXPECT_FALSE(r->enabled()) << c->gameObject()->name << " still shows " << r->gameObject()->name;
    }
}

TEST_F(ScriptedLevelsPlaythroughTest, TheSnipersStreetShootsAStillHeroAndMissesOneThatMovedLast) {
    MasterControl* master = Start("Street01");
    ASSERT_TRUE(master) << "the level never started";
    LevelControl* level = master->currLevelControl.get();
    ASSERT_TRUE(level);
    auto* sniper = level->GetComponentInChildren<LevelActivityOffscreenSniper>(true);
    auto* evade = level->GetComponentInChildren<MissionObjectiveEvadeSniper>(true);
    ASSERT_TRUE(sniper && evade);

    LevelZeroDriver driver([this] { Step(); });
    bool shot = false;
    int healthBeforeShot = -1;
    engine::Ref<PlayerStateControl> shotAt;
    auto done = [&] {
        // Latches: once the marked hero's health has dropped below the stored value, for example
        // from 12 to 9, `shot` stays true even if the health rises later.
        if (shotAt && shotAt->currHealth < healthBeforeShot) shot = true;
        // Play stops only after a hit, then at least one evasion, and with no hero marked at that
        // moment.
        return shot && evade->currentCount >= 1 && !sniper->currentTarget;
    };
    std::string journal = Play(master, driver, done, [&](PlayerStateControl* player) {
        const bool marked = sniper->currentTarget.get() == player;
        // While more than one action is left the marked hero falls through to the driver's
        // ordinary move. At exactly one it refuses, and the loop then ends the turn with that
        // action unspent.
        if (marked && !shot && player->numActionsRemainThisTurn == 1) {
            // Stay put: the sniper takes its shot once the turn is over.
            if (!shotAt) {
                // Stored only once, as this branch is reached again on each pass until the turn is
                // over.
                shotAt = player;
                healthBeforeShot = player->currHealth;
            }
            return false;
        }
        // Starts only after the shot has landed, so the two halves of the test cannot mix, and
        // stops with the first evasion counted.
        if (marked && shot && evade->currentCount == 0) {
            // Walk with every action, the last one included: that one slips the sights. Towards a foe while
            // one stands, else to some other tile of the lane.
            std::vector<FieldElement*> path =
                LevelZeroDriver::PathTowards(player, LevelZeroDriver::NearestHostile(player), 4);
            GameField* board = GameField::instance();
            // Runs only if the path towards a foe has fewer than two tiles. Both loop conditions
            // test the path, so the search ends at the first tile that can be walked towards. The
            // outermost columns and rows are left out: on a board 10 wide, columns 1 to 8 are
            // tried.
            for (int col = 1; path.size() < 2 && board && col < board->GameFieldCols() - 1; ++col)
                for (int row = 1; path.size() < 2 && row < board->GameFieldRows() - 1; ++row)
                    path = LevelZeroDriver::PathToTile(player, board->GetElement(col, row), 4);
            if (path.size() >= 2) {
                driver.journal.push_back("walk while marked with " +
                                         std::to_string(player->numActionsRemainThisTurn) + " left");
                driver.Drag(path);
                return true;
            }
        }
        // Reached by unmarked heroes, by a marked one with actions to spare before the shot, and
        // when no walk was found.
        return driver.Act(player);
    });
    EXPECT_TRUE(shot) << "the hero who stayed put was hit; " << journal;
    EXPECT_GE(evade->currentCount, 1) << "the move with the last action slipped the sights; " << journal;
    ASSERT_TRUE(shotAt);
    EXPECT_GE(tipsShown, 1) << "the sniper tip opened in the first round";
}

}  // namespace
