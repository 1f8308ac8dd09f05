// The frozen yard and the air plant played headless from their own start scenes by scripted pointer input:
// hold out in the cold until the gate thaws and leave by it; stop the breach, hold the hall while the air
// runs out, then sweep up after the switch of objectives. Also a level lost because a hero fell where every
// hero must survive.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/LevelFailReason.h"
#include "dialogue/DialogueController2.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Enum.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionNewPrimary.h"
#include "level/LevelControl.h"
#include "level/LevelControlManageEnemies.h"
#include "level/MasterControl.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "scripting/LevelActivitySwitches.h"
#include "scripting/MissionObjectiveCountedKinds.h"
#include "scripting/MissionObjectiveExitKinds.h"
#include "scripting/MissionObjectiveKillEnemies.h"
#include "scripting/MissionObjectiveSurvivalKinds.h"
#include "support/GameWorldFixture.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

// Each test follows the same road: Start brings up a scene, Play runs it with a small policy that
// moves whichever hero is waiting, and the checks then read the level, the save and the cards. The
// driver belongs to the test, so its journal also holds what the policy wrote, and Play returns
// the end of it as text for the assertion messages.
class ObjectiveLevelsPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    // Loads the scene and clicks the start card's Continue; the turn loop runs afterwards.
    MasterControl* Start(const std::string& scene) {
        // The scene name is completed here, so "Escape" loads "Prefabs/LevelData/Escape01". Step
        // is a fixture member, which is why the free function gets it wrapped in a lambda. Callers
        // check the result for null before using it.
        return testing_support::StartLevel("Prefabs/LevelData/" + scene + "01", [this] { Step(); });
    }

    // A path the player may walk, up to `maxLength` tiles, that ends on the unlocked exit or as near it as
    // the colours allow.
    static std::vector<FieldElement*> PathToExit(PlayerStateControl* player, ExitPoint* exit, int maxLength) {
        // The goal is found by comparing object pointers tile by tile, so it must be the very exit
        // passed in and not just one of its kind. It stays null when there is no board or no tile
        // holds that exit, and is handed on to PathToTile like that.
        FieldElement* goal = nullptr;
        GameField* board = GameField::instance();
        for (int col = 0; board && col < board->GameFieldCols(); ++col)
            for (int row = 0; row < board->GameFieldRows(); ++row)
                if (FieldElement* tile = board->GetElement(col, row); tile && tile->GetObject() == exit)
                    goal = tile;
        return LevelZeroDriver::PathToTile(player, goal, maxLength);
    }

    // Plays until the level ends; `act` makes the waiting player's move and answers false when it has none
    // (the turn is then ended with the end-turn key).
    std::string Play(MasterControl* master, LevelZeroDriver& driver,
                     const std::function<bool(PlayerStateControl*)>& act, int seconds = 1200) {
        // Counts the frames on which a hero was waiting but the policy had no move. Frames with
        // nobody waiting leave it unchanged, and a move sets it back to zero.
        int idleFrames = 0;
        // The limit keeps a stuck level from hanging the test run. At 64 frames to the second, the
        // default 1200 allows 76,800 passes, and a pass spent on reading a conversation uses up
        // one of them too.
        for (int frame = 0; frame < 64 * seconds && !master->levelEnded(); ++frame) {
            if (driver.ReadConversation()) continue;
            PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
            if (!player) {
                Step();
                continue;
            }
            // A refusal presses the end-turn key on the 1st, 129th, 257th refused frame and so on,
            // about two seconds apart, which gives the game time to hand over the turn before the
            // key comes again. After a move the count restarts, so the next refusal presses the
            // key at once.
            if (act(player)) {
                idleFrames = 0;
            } else if (++idleFrames % 128 == 1) {
                driver.journal.push_back("end turn");
                engine::ScriptedInput::KeyTap(engine::KeyCode::E);
            }
            Step();
        }
        std::string journal;
        // Only a run that hit the limit gets this prefix. It tells a stall apart from a lost level
        // and names whose turn it hung on.
        if (!master->levelEnded()) {
            CharacterStateControl* current = master->currCharacter();
            journal += "stalled at round " + std::to_string(master->roundCount) + " with " +
                       (current ? current->gameObject()->name + " in state " +
                                      std::string(engine::EnumName(current->state))
                                : std::string("nobody")) +
                       "; ";
        }
        // Keeps the last 30 entries: with 45 in the journal it starts at 15, with 12 at 0. The
        // size is compared before subtracting because size_t is unsigned and 12 - 30 would wrap to
        // a huge index.
        for (size_t i = driver.journal.size() > 30 ? driver.journal.size() - 30 : 0;
             i < driver.journal.size(); ++i)
            journal += driver.journal[i] + "; ";
        return journal;
    }

    // Waits for the victory card to pay out; true when it did.
    bool VictoryCardPaid() {
        auto* victory = engine::World::Current().FindObjectOfType<UITransitionGameCompleteTokens>();
        // A missing card gives false before the lambda can touch the pointer; otherwise the card
        // has 15 seconds, or 960 frames, to get there.
        return victory && StepUntil([victory] { return victory->waitingForClick(); }, 64 * 15);
    }
};

TEST_F(ObjectiveLevelsPlaythroughTest, TheFrozenYardIsWonByHoldingOutThenLeavingByTheThawedGate) {
    MasterControl* master = Start("Escape");
    ASSERT_TRUE(master) << "the level never started";
    LevelControl* level = master->currLevelControl.get();
    ASSERT_TRUE(level);
    auto* escape = dynamic_cast<MissionObjectiveGetToExit*>(level->GetPrimaryObjective());
    ASSERT_TRUE(escape);
    ExitPoint* gate = GameField::instance()->GetFirstExitInLevel();
    ASSERT_TRUE(gate && gate->IsLocked());
    SaveControl* save = SaveControl::instance();
    // Taken before play so that the check at the end measures what this level added, whatever the
    // save already held.
    const int tokensBefore = CharacterKeys::GetTokenCount(*save, PlayerType::Rose);

    LevelZeroDriver driver([this] { Step(); });
    int roundGateOpened = -1;
    std::string journal = Play(master, driver, [&](PlayerStateControl* player) {
        // The lock is read again on every call, so the policy turns from holding the line to
        // leaving as soon as a hero waits with the gate open.
        if (gate->IsLocked()) {
            // Hold the line where the heroes stand: strike what comes close, else wait.
            for (CharacterStateControl* h : LevelZeroDriver::Hostiles(player))
                if (h->characterFieldElement->IsShowingTargetIndicator()) {
                    driver.journal.push_back("strike");
                    driver.Click(h->characterFieldElement.get());
                    return true;
                }
            // Answering false makes Play end the turn. That is how the rounds go by while no enemy
            // is in reach, and the gate needs them to pass before it thaws.
            return false;
        }
        // -1 means not seen open yet. Only the first hero to wait after the thaw writes the round;
        // later turns leave it alone.
        if (roundGateOpened < 0) roundGateOpened = master->roundCount;
        std::vector<FieldElement*> path = PathToExit(player, gate, 7);
        // A drag needs a tile to start from and one to end on. With a shorter path there is
        // nothing to draw, so the driver picks its ordinary move instead.
        if (path.size() < 2) return driver.Act(player);
        driver.journal.push_back("to the gate " + std::to_string(path.size()));
        driver.Drag(path);
        return true;
    });
    ASSERT_TRUE(master->levelEnded()) << journal;
    // levelEnded() is also true after a defeat, so the win has to be checked separately.
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;
    EXPECT_EQ(roundGateOpened, 3) << "the gate thawed at the end of round 3";
    auto* dialogue = DialogueController2::instance();
    ASSERT_TRUE(dialogue);
    const auto& played = dialogue->playedDialogues();
    auto playedOnce = [&](const std::string& name) {
        // rfind with position 0 matches only at the start of the string, so a played name may
        // carry more text after the given one. Exactly one match is wanted: a dialogue that never
        // played and one that played twice both fail.
        return std::count_if(played.begin(), played.end(),
                             [&](const std::string& p) { return p.rfind(name, 0) == 0; }) == 1;
    };
    EXPECT_TRUE(playedOnce("Comic/Escape01/ColdBites")) << journal;
    EXPECT_TRUE(playedOnce("Comic/Escape01/FirstWound")) << journal;
    EXPECT_TRUE(playedOnce("Comic/Escape01/GateThaws")) << journal;

    // The missions and tokens below are read only once the card has paid out.
    ASSERT_TRUE(VictoryCardPaid());
    const std::string name = level->gameObject()->name;
    EXPECT_TRUE(save->GetMissionComplete(name, "Escape01-ThroughTheGate"));
    EXPECT_TRUE(save->GetMissionComplete(name, "Escape01-StayWarm")) << "the hero by the vent kept warm";
    EXPECT_GE(CharacterKeys::GetTokenCount(*save, PlayerType::Rose), tokensBefore + 2);
}

TEST_F(ObjectiveLevelsPlaythroughTest, TheAirPlantSwitchesFromBreachToHoldoutToSweepAndIsWon) {
    MasterControl* master = Start("Holdout");
    ASSERT_TRUE(master) << "the level never started";
    LevelControl* level = master->currLevelControl.get();
    ASSERT_TRUE(level);
    auto* breach = dynamic_cast<MissionObjectiveKillEnemies*>(level->GetPrimaryObjective());
    ASSERT_TRUE(breach);
    auto* hold = level->GetComponentInChildren<MissionObjectiveSurviveNTurns>(true);
    auto* sweepSwitch = level->GetComponentInChildren<LevelActivitySwitchObjectiveKillRemaining>(true);
    ASSERT_TRUE(hold && sweepSwitch && sweepSwitch->newPrimaryObjective);
    // Fetched before play starts, so that the check after the switch can compare the new primary
    // objective with this same object.
    MissionObjectiveKillEnemies* sweep = sweepSwitch->newPrimaryObjective.get();
    SaveControl* save = SaveControl::instance();
    const int moneyBefore = InventoryKeys::GetMoney(*save);
    // The justice servitor holds the hall beside Rose and Wolf with the level's loadout: no ranged power and
    // no justice power.
    PlayerStateControl* servitor = LevelZeroDriver::PartyMember(master, PlayerType::Servitor);
    ASSERT_TRUE(servitor && LevelZeroDriver::PartyMember(master, PlayerType::Rose) &&
                LevelZeroDriver::PartyMember(master, PlayerType::Wolf));
    // The list is compared slot by slot, so the right power in the wrong slot fails as well.
    EXPECT_EQ(
        LevelZeroDriver::SlotPowers(servitor),
        (std::vector<std::string>{"SpecialGroundPunch", "", "SpecialHealMyself", "SpecialBarrier", ""}));
    bool servitorActed = false;

    LevelZeroDriver driver([this] { Step(); });
    std::vector<std::string> primaries;
    std::vector<std::string> banners;
    int heroHealthBefore = 0;
    // The turn list holds enemies too; the cast lets only the heroes into the sum. The same sum is
    // taken again after the level.
    for (const auto& c : master->characterTurnList)
        if (dynamic_cast<PlayerStateControl*>(c.get())) heroHealthBefore += c->currHealth;
    std::string journal = Play(master, driver, [&](PlayerStateControl* player) {
        MissionObjective* primary = level->GetPrimaryObjective();
        std::string id = primary ? primary->missionID : "none";
        // Only changes are recorded: breach, breach, hold, sweep becomes three entries. The
        // primary is fetched anew on each call because the level replaces it during play.
        if (primaries.empty() || primaries.back() != id) primaries.push_back(id);
        if (auto* banner = UITransitionNewPrimary::instance(); banner && banner->isActivated())
            if (banners.empty() || banners.back() != banner->shownTitle())
                banners.push_back(banner->shownTitle());
        servitorActed = servitorActed || player == servitor;
        return driver.Act(player);
    });
    ASSERT_TRUE(master->levelEnded()) << journal;
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;
    EXPECT_EQ(primaries.front(), "Holdout01-StopTheBreach");
    // The first and last entries pin the two ends of the sequence, and this search shows that the
    // holdout came in between.
    EXPECT_NE(std::find(primaries.begin(), primaries.end(), "Holdout01-HoldTheHall"), primaries.end())
        << journal;
    EXPECT_EQ(primaries.back(), "Holdout01-Sweep") << journal;
    EXPECT_TRUE(servitorActed) << "the servitor took turns of its own";
    EXPECT_EQ(level->GetPrimaryObjective(), sweep);
    // Without a target above zero the next check would prove nothing, since 0 kills of 0 would
    // pass it.
    EXPECT_GT(sweep->targetKillCount, 0) << "asked for the enemies then left";
    EXPECT_GE(sweep->currentKillCount, sweep->targetKillCount);
    auto* enemies = level->GetComponent<LevelControlManageEnemies>();
    ASSERT_TRUE(enemies);
    for (const auto& kind : enemies->levelEnemyTypes) EXPECT_EQ(kind.totalToSpawn, 0) << "spawning stopped";
    int heroHealthAfter = 0;
    for (const auto& c : master->characterTurnList)
        if (dynamic_cast<PlayerStateControl*>(c.get())) heroHealthAfter += c->currHealth;
    EXPECT_LT(heroHealthAfter, heroHealthBefore) << "the thin air hurt the heroes";

    ASSERT_TRUE(VictoryCardPaid());
    const std::string name = level->gameObject()->name;
    EXPECT_TRUE(save->GetMissionComplete(name, "Holdout01-Sweep"));
    EXPECT_TRUE(save->GetMissionComplete(name, "Holdout01-CoverWolf"));
    EXPECT_FALSE(save->GetMissionComplete(name, "Holdout01-StopTheBreach")) << "swapped out, never saved";
    EXPECT_GE(InventoryKeys::GetMoney(*save), moneyBefore + 120) << "the protect objective paid its credits";
}

TEST_F(ObjectiveLevelsPlaythroughTest, AFallenHeroLosesALevelWhereEveryHeroMustSurvive) {
    MasterControl* master = Start("Holdout");
    ASSERT_TRUE(master);
    LevelControl* level = master->currLevelControl.get();
    // Set on the running level before the blow lands, so that the hero's fall is judged under this
    // rule.
    level->allPlayersMustSurvive = true;
    PlayerStateControl* wolf = nullptr;
    for (const auto& c : master->characterTurnList)
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->playerType == PlayerType::Wolf)
            wolf = p;
    ASSERT_TRUE(wolf);
    // The damage is a routine started on the hero himself, and it is the frames stepped inside
    // Play that let the level react and end.
    wolf->StartRoutine(wolf->ReceiveDamage(nullptr, wolf->transform().position(), 1000));
    LevelZeroDriver driver([this] { Step(); });
    // This policy never moves, so every hero's turn is simply ended. The limit is cut to 300
    // seconds, or 19,200 passes, as no fight has to be won here.
    std::string journal = Play(
        master, driver, [&](PlayerStateControl*) { return false; }, 300);
    ASSERT_TRUE(master->levelEnded()) << journal;
    // The reason is checked along with the status because a level can be lost in other ways, and
    // only this one shows that the rule did it.
    EXPECT_EQ(level->levelFailedReason, LevelFailReason::PLAYER_KILLED);
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelFailed);
}

}  // namespace
