// The mortar bot turn by turn: nothing fired in its first turn, an aim at the nearest hostile's tile (the far
// side of its square when it stands beside the bot, the earlier of two at one distance) fired at the start
// of the next turn; the shield at the first evaluate and after each shot, never under Invulnerable; a
// stunned bot drops its stored aim instead of firing it.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "avatars/Bots.h"
#include "board/triggers/TriggerStandard.h"
#include "combat/MortarStatic.h"
#include "enemies/MortarBotStateControl.h"
#include "powers/SpecialPower.h"
#include "support/RecordingTarget.h"

namespace enemy_tests {
namespace {

class MortarBotTest : public EnemyBoard {
protected:
    MortarBotStateControl* bot = nullptr;
    MortarStaticBot* mortar = nullptr;
    TriggerStandard* marker = nullptr;

    void Bot(int col, int row, bool shield = false) {
        bot = PlaceEnemy<EnemyPathFinder, MortarBotStateControl, MortarBot>("MortarBot", col, row, 20,
                                                                            CharacterRace::CYBER, 4);
        engine::SceneObject* launcher =
            engine::SceneObject::Create("Launcher", bot->characterModelRef->gameObject());
        mortar = launcher->AddComponent<MortarStaticBot>();
        marker = engine::SceneObject::Create("Marker", launcher)->AddComponent<TriggerStandard>();
        mortar->targetIndicator = marker;
        auto* shown =
            engine::SceneObject::Create("Shown", launcher)->AddComponent<testing_support::RecordingTarget>();
        shown->held = true;  // a marker stays up until it is taken down
        marker->targets.emplace_back(shown);
        static_cast<MortarBot*>(bot->characterModelRef.get())->mortarStatic = mortar;
        if (shield) {
            bot->doesShieldAtTurnStart = true;
            bot->shieldPower =
                engine::SceneObject::Create("Shield", bot->gameObject())->AddComponent<SpecialPower>();
        }
        bot->didPreloadCharacterModel = true;  // keeps the avatar made here, standing
        bot->preSpawned = true;
        bot->Init(Tile(col, row));
        NewTurn();
    }
    void NewTurn() {
        bot->numActionsRemainThisTurn = 1;
        bot->evaluatedMovement = false;
        bot->turnEnded = false;
    }
    void Pass() {
        bot->movementPath.clear();
        engine::RoutineHandle pass = bot->StartRoutine(bot->EvaluateTurnPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 10));
    }
    void Turn() {
        NewTurn();
        for (int i = 0; i < 4 && !bot->turnEnded; ++i) Pass();
    }
    static std::string At(const FieldElement* t) {
        return t ? std::to_string(t->FieldElementCol()) + "," + std::to_string(t->FieldElementRow()) : "none";
    }
};

TEST_F(MortarBotTest, FirstTurnFiresNothingAndAimsThenTheNextTurnFiresAtTheStoredTile) {
    Draw({"MMMMMMM", "MMMMMMM", "MMMMMMM", "MMMMMMM", "MMMMMMM"});
    Bot(0, 4);
    PlayerStateControl* hero = PlacePlayer("Hero", 6, 0);
    Turn();
    EXPECT_EQ(bot->shotsFired(), 0);
    EXPECT_TRUE(bot->isSetupToFire());
    EXPECT_EQ(At(bot->targetFieldElement.get()), "6,0");
    EXPECT_TRUE(marker->isActivated) << "the aimed tile is marked";

    // The hero walks off; the shell still goes to the stored tile at the start of the next turn.
    StandOn(hero, Tile(5, 2));
    NewTurn();
    Pass();
    EXPECT_EQ(bot->shotsFired(), 1);
    EXPECT_FALSE(bot->isSetupToFire());
    EXPECT_FALSE(marker->isActivated);
}

TEST_F(MortarBotTest, TargetTileIsTheNearestHostilesOrTheFarSideOfItsSquareWhenItStandsBeside) {
    struct Case {
        std::vector<std::pair<int, int>> heroes;
        const char* aimed;
    };
    const Case cases[] = {
        {{{4, 1}}, "4,1"},
        {{{2, 2}}, "3,3"},          // beside the bot: the far corner of the hero's square
        {{{4, 1}, {1, 4}}, "4,1"},  // same distance: the earlier in the turn list
        {{{1, 4}, {4, 1}}, "1,4"},
    };
    for (const Case& c : cases) {
        Draw({"MMMMM", "MMMMM", "MMMMM", "MMMMM", "MMMMM"});
        Bot(1, 1);
        for (auto [col, row] : c.heroes) PlacePlayer("Hero", col, row);
        bot->SetTarget();
        EXPECT_EQ(At(bot->targetFieldElement.get()), c.aimed) << c.heroes.size() << " heroes";
    }
}

TEST_F(MortarBotTest, ShieldRisesAtTheFirstEvaluateOnceAndAfterEachShotButNeverUnderInvulnerable) {
    Draw({"MMMMM", "MMMMM", "MMMMp"});
    Bot(0, 2, true);
    Turn();
    EXPECT_EQ(bot->shieldsRaised(), 1);
    Turn();  // fires, shields again, aims again
    EXPECT_EQ(bot->shotsFired(), 1);
    EXPECT_EQ(bot->shieldsRaised(), 2);

    bot->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Invulnerable, 3, false);
    Turn();
    EXPECT_EQ(bot->shotsFired(), 2);
    EXPECT_EQ(bot->shieldsRaised(), 2) << "no shield over an invulnerable bot";
}

TEST_F(MortarBotTest, AStunnedBotDropsItsStoredAimInsteadOfFiringIt) {
    Draw({"MMMMM", "MMMMM", "MMMMp"});
    Bot(0, 2);
    Turn();
    ASSERT_TRUE(bot->isSetupToFire());
    ASSERT_TRUE(marker->isActivated);
    bot->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Stun, 2, false);
    Turn();
    EXPECT_EQ(bot->shotsFired(), 0);
    EXPECT_FALSE(bot->isSetupToFire());
    EXPECT_FALSE(marker->isActivated) << "the arc and marker of a shot that will not come are taken down";
}

}  // namespace
}  // namespace enemy_tests
