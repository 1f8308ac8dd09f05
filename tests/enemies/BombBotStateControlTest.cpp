// The bomb bots: a walk stops short of any character; a bot that ends a walk with a hostile in reach arms,
// its reach becomes 3, and with turnsTillExplode 2 it shows 2, then 1, and explodes on the third turn for 50
// (5 to machines), friend or foe; the dirty bot's gas hurts everyone 50 and poisons them for 5 turns; a bot
// killed first hurts nobody.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "board/triggers/TriggerStandard.h"
#include "combat/PersistentTargetedEffect.h"
#include "enemies/BombBotStateControl.h"
#include "support/RecordingTarget.h"

namespace enemy_tests {
namespace {

// Runs a bomb bot's turns by hand and checks its countdown, its blast and its death. Bomb has to
// be called before Turn, as it creates the bot that Turn drives and starts recording the numbers
// it shows. One test goes through the whole countdown; the gas and early death tests set the
// explode mode and the counter directly to start at the stage they need. Blasts and effects take
// frames, so tests step on before they read health.
class BombBotTest : public EnemyBoard {
protected:
    BombBotStateControl* bomb = nullptr;
    std::vector<int> shown;

    // The Logic type must derive from BombBotStateControl, since the result is kept in the base
    // pointer. The dirty bot gets the same setup this way.
    template <typename Logic = BombBotStateControl>
    void Bomb(int col, int row) {
        bomb = PlaceEnemy<EnemyPathFinder, Logic>("Bomb", col, row, 20, CharacterRace::CYBER, 1.5f);
        Arm(bomb, 1);
        bomb->turnsTillExplode = 2;
        bomb->didPreloadCharacterModel = true;  // keeps the avatar made here, standing
        bomb->preSpawned = true;
        bomb->Init(Tile(col, row));
        bomb->countDownEvents.Add([this](BombBotStateControl*, int n) { shown.push_back(n); });
    }
    // One turn: the start's resets, then passes until the turn ends.
    void Turn() {
        bomb->numActionsRemainThisTurn = 1;
        bomb->evaluatedMovement = false;
        bomb->turnEnded = false;
        // Four passes at most, so a bot that does not end its turn cannot keep the test running.
        // An exploding bot dies during a pass, which also ends the loop.
        for (int i = 0; i < 4 && !bomb->turnEnded && bomb->IsAlive(); ++i) {
            bomb->movementPath.clear();
            engine::RoutineHandle pass = bomb->StartRoutine(bomb->EvaluateTurnPhaseCoroutine());
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 10));
        }
        Step(32);
    }
};

TEST_F(BombBotTest, AWalkEndingOnACharacterStopsOneTileShort) {
    Draw({"MMMMp"});
    Bomb(0, 0);
    bomb->CreateMovementPath();
    // Must be a fatal check, because back() on an empty path is undefined.
    ASSERT_FALSE(bomb->movementPath.empty());
    EXPECT_EQ(bomb->movementPath.back()->GetCharacterStateControl(), nullptr);
}

TEST_F(BombBotTest, ArmsWithAHostileInReachCountsTwoThenOneAndExplodesOnTheThirdTurn) {
    Draw({"MMMMM", "MMMMM", "MMMMM"});
    Bomb(2, 1);
    PlayerStateControl* hero = PlacePlayer("Hero", 3, 1, 80);
    EnemyStateControl* machine = PlaceEnemy<EnemyPathFinder>("Machine", 1, 1, 30, CharacterRace::CYBER);
    // Hero, machine and organic ally each stand one tile from the bot at (2, 1), so distance
    // cannot explain a difference in damage.
    EnemyStateControl* organic = PlaceEnemy<EnemyPathFinder>("Organic", 2, 2, 80, CharacterRace::ORGANIC);
    Turn();
    EXPECT_TRUE(bomb->isInExplodeMode());
    EXPECT_EQ(bomb->weapon->weaponRange, 3.0f);
    EXPECT_EQ(shown, std::vector<int>{2});
    Turn();
    EXPECT_EQ(shown, (std::vector<int>{2, 1}));
    EXPECT_TRUE(bomb->IsAlive());
    // Read after the second turn, so only the explosion's share is compared. Full health of 80
    // lets the hero and the organic survive the 50.
    const int heroBefore = hero->currHealth, machineBefore = machine->currHealth,
              organicBefore = organic->currHealth;
    Turn();
    EXPECT_EQ(shown.size(), 2u) << "the third turn explodes instead of counting";
    EXPECT_FALSE(bomb->IsAlive());
    EXPECT_EQ(hero->currHealth, heroBefore - 50);
    EXPECT_EQ(organic->currHealth, organicBefore - 50) << "allies in the blast are hit as well";
    EXPECT_EQ(machine->currHealth, machineBefore - 5);
}

TEST_F(BombBotTest, TheDirtyBotsGasHurtsEveryoneFullyAndPoisons) {
    Draw({"MMMMM", "MMMMM", "MMMMM"});
    Bomb<BombBotDirtyStateControl>(2, 1);
    // The machine gets 80 health here because the gas costs it the full 50, where the plain blast
    // costs a machine 5. Both end at 80 - 50 = 30.
    EnemyStateControl* machine = PlaceEnemy<EnemyPathFinder>("Machine", 1, 1, 80, CharacterRace::CYBER);
    PlayerStateControl* hero = PlacePlayer("Hero", 3, 1, 80);
    bomb->setIsInExplodeMode(true);
    // With the mode on and the counter at 0, the next turn explodes without any countdown.
    bomb->turnsTillExplodeCounter = 0;
    bomb->characterVision->lockedViewDistance = 3.0f;
    bomb->characterVision->ResetViewDistance();
    Turn();
    Step(64 * 2);
    EXPECT_FALSE(bomb->IsAlive());
    // The vector's type is spelled out because the two pointers have different types, and a bare
    // list could not deduce a common one.
    for (CharacterStateControl* c : std::vector<CharacterStateControl*>{machine, hero}) {
        EXPECT_EQ(c->currHealth, 30) << c->gameObject()->name;
        PersistentTargetedEffect* poison = c->persistentStateControl->GetEffect(PersistentEffectType::Poison);
        ASSERT_NE(poison, nullptr) << c->gameObject()->name;
        // A single entry of 5 also shows that the poison was applied once.
        EXPECT_EQ(poison->GetDurations(), std::vector<int>{5}) << c->gameObject()->name;
    }
}

TEST_F(BombBotTest, ABotKilledBeforeItExplodesHurtsNobodyAndShowsItsPlainDeath) {
    Draw({"MMMMM", "MMMMM"});
    Bomb(2, 1);
    PlayerStateControl* hero = PlacePlayer("Hero", 3, 1, 80);
    auto* plainDeath = engine::SceneObject::Create("PlainDeath")->AddComponent<TriggerStandard>();
    auto* seen = engine::SceneObject::Create("Seen", plainDeath->gameObject())
                     ->AddComponent<testing_support::RecordingTarget>();
    // The recording target counts how often the plain death effect activates it.
    plainDeath->targets.emplace_back(seen);
    bomb->deathFXNonExplosive = plainDeath;
    bomb->setIsInExplodeMode(true);
    // The bot is killed while armed and one count from exploding, with the hero on the next tile,
    // so a blast set off by the death would show in the hero's health.
    bomb->turnsTillExplodeCounter = 1;
    bomb->KillCharacter(nullptr, {}, SpecialDeathType::None, true);
    Step(64);
    EXPECT_EQ(seen->activations, 1);
    EXPECT_EQ(hero->currHealth, 80);
}

}  // namespace
}  // namespace enemy_tests
