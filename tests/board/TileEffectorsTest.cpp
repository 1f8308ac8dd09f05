// Tests of the tile effectors: the electrified tile, the void rift, the persistent-effect tile's immunity
// rule, the tile's null-safe persistent effect, and the round hook's last-to-first order.
#include <gtest/gtest.h>

#include "board/FieldElementEffectorElectrocute.h"
#include "board/FieldElementEffectorPersistentEffect.h"
#include "board/FieldElementEffectorVoid.h"
#include "enemies/EnemyBoard.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace enemy_tests {
namespace {

// Places effectors on the tiles of small drawn boards, lets the game step and then reads the
// health and effects of the characters standing there. A test draws the board first, since Tile
// needs it, then calls Init on an effector with its tile before registering it there. Effects
// reach a character by its arrival, by CharacterTurnBegins, which is a routine that must be run,
// or by the effector's own course, while RoundComplete counts down an effector's life. Results are
// read after a few steps because they need not be there when the call returns.
class TileEffectorsTest : public EnemyBoard {
protected:
    // Init binds the effector to its tile before the tile lists it, and Activate comes last. With
    // active false it is registered but left switched off.
    FieldElementEffectorElectrocute* Electrify(int col, int row, bool active) {
        auto* fx = engine::Instantiate(
                       engine::TemplateLoader::Load("Prefabs/FieldElementEffectors/EffectorElectrocute"))
                       ->GetComponent<FieldElementEffectorElectrocute>();
        fx->Init(Tile(col, row));
        Tile(col, row)->RegisterFieldElementEffector(fx);
        if (active) fx->Activate();
        return fx;
    }
    // The base value is written before ResetModStats, so the reset already sees the new armour.
    static void Armour(CharacterStateControl* c, int armour) {
        c->baseVIT = armour;
        c->ResetModStats();
    }
};

TEST_F(TileEffectorsTest,
       AnActiveElectrifiedTileShocksANewcomerForThirtyWithArmourAndAnInactiveOneDoesNothing) {
    Draw({"..."});
    // Both tiles are ready before the players are placed, so each placement counts as stepping
    // onto a tile with its effector.
    Electrify(0, 0, true);
    Electrify(2, 0, false);
    PlayerStateControl* onLive = PlacePlayer("Live", 0, 0, 60);
    PlayerStateControl* onDead = PlacePlayer("Dead", 2, 0, 60);
    Step(8);
    EXPECT_EQ(onDead->currHealth, 60);
    EXPECT_LT(onLive->currHealth, 60);
    // The full shock is 30, so 60 may drop to 30 at the lowest. The exact loss is left open, which
    // keeps the test valid when armour changes.
    EXPECT_GE(onLive->currHealth, 30) << "armour may soften the shock, never worsen it";
}

TEST_F(TileEffectorsTest, ATurnBegunOnAnElectrifiedOrVoidTileGoesOnAfterOneSecond) {
    Draw({"...", "..."});
    PlayerStateControl* hero = PlacePlayer("Hero", 0, 0, 200);
    FieldElementEffectorElectrocute* shock = Electrify(0, 0, false);
    shock->Activate();
    auto* rift = FieldElementEffectorVoid::GetVoid();
    ASSERT_TRUE(rift);
    rift->Init(Tile(0, 0));
    Tile(0, 0)->RegisterFieldElementEffector(rift);
    Step(8);
    // Health is read after eight steps, so that harm done by setting up the effectors is not taken
    // for harm done at the start of the turn.
    const int before = hero->currHealth;
    bool done = false;
    auto* tile = Tile(0, 0);
    // Awaiting the tile's routine here makes the flag mean that both effectors have finished. The
    // flag is a pointer to a local of the test, so that local must outlive the routine.
    struct Runner : engine::Component {
        engine::Routine Run(FieldElement* t, bool* flag) {
            co_await t->CharacterTurnBegins();
            *flag = true;
        }
    };
    auto* runner = engine::SceneObject::Create("Runner")->AddComponent<Runner>();
    // The clock is read before StartRoutine, because a routine may run up to its first wait inside
    // that call.
    const double start = engine::Time::time();
    runner->StartRoutine(runner->Run(tile, &done));
    StepUntil([&] { return done; }, 64 * 5);
    EXPECT_TRUE(done);
    // The waits follow one another: side by side they would end after about 1 second instead of 2.
    EXPECT_NEAR(engine::Time::time() - start, 2.0, 0.1) << "one second for each of the two effectors";
    EXPECT_LT(hero->currHealth, before);
}

TEST_F(TileEffectorsTest, AVoidRiftHitsFiftyUnderItTwentyAroundItWithoutArmourAndClosesAfterThreeRounds) {
    Draw({"...", "...", "..."});
    EnemyStateControl* under = PlaceEnemy<EnemyPathFinder>("Under", 1, 1, 100);
    PlayerStateControl* beside = PlacePlayer("Beside", 0, 1, 100);
    EnemyStateControl* corner = PlaceEnemy<EnemyPathFinder>("Corner", 2, 2, 100);
    // With armour of 30 counted, the 20 of splash damage would shrink, so a loss of exactly 20 on
    // this diagonal neighbour shows that armour is left out.
    Armour(corner, 30);
    auto* rift = FieldElementEffectorVoid::GetVoid();
    ASSERT_TRUE(rift);
    rift->Init(Tile(1, 1));
    Tile(1, 1)->RegisterFieldElementEffector(rift);
    Step(64 * 3);
    EXPECT_EQ(under->currHealth, 50);
    EXPECT_EQ(beside->currHealth, 80);
    EXPECT_EQ(corner->currHealth, 80) << "splash damage ignores armour";
    EXPECT_STREQ(FieldElementEffectorVoid::damageString(), "VOID\n");
    // Two completed rounds must leave the rift in place; the third one closes it.
    for (int round = 0; round < 2; ++round) Tile(1, 1)->RoundComplete();
    EXPECT_EQ(Tile(1, 1)->fieldElementEffectors.size(), 1u);
    Tile(1, 1)->RoundComplete();
    // These steps give the closing rift time to leave the tile's list, which need not happen
    // inside RoundComplete.
    Step(4);
    EXPECT_TRUE(Tile(1, 1)->fieldElementEffectors.empty());
}

TEST_F(TileEffectorsTest, AnImmunePlayerSteppingOnIsSparedButNotOneBeginningItsTurnThere) {
    Draw({"..", ".."});
    auto* stun = FieldElementEffectorPersistentEffect::GetEffector(PersistentEffectType::Stun);
    ASSERT_TRUE(stun);
    // The flag is set before the hero arrives, since arrival is the case it guards. Starting a
    // turn on the tile takes another path that does not heed it, so the stun lands there.
    stun->playerCharactersImmune = true;
    stun->Init(Tile(0, 0));
    Tile(0, 0)->RegisterFieldElementEffector(stun);
    PlayerStateControl* hero = PlacePlayer("Hero", 0, 0, 30);
    Step(2);
    EXPECT_FALSE(hero->persistentStateControl->HasEffect(PersistentEffectType::Stun));
    Tile(0, 0)->StartRoutine(Tile(0, 0)->CharacterTurnBegins());
    Step(2);
    EXPECT_TRUE(hero->persistentStateControl->HasEffect(PersistentEffectType::Stun));
}

TEST_F(TileEffectorsTest, AnOutsiderGetsThePerRaceDurationAndATileWithoutATemplateCopes) {
    Draw({".."});
    auto* fire = FieldElementEffectorPersistentEffect::GetEffector(PersistentEffectType::Fire);
    ASSERT_TRUE(fire);
    fire->usePerRaceDurations = true;
    // OUTSIDER has no field of its own here: its duration comes from mutantDuration, so the 4 set
    // here is the 4 read back below.
    fire->mutantDuration = 4;
    fire->Init(Tile(0, 0));
    Tile(0, 0)->RegisterFieldElementEffector(fire);
    EnemyStateControl* outsider = PlaceEnemy<EnemyPathFinder>("Outsider", 0, 0, 30, CharacterRace::OUTSIDER);
    Step(2);
    ASSERT_TRUE(outsider->persistentStateControl->GetEffect(PersistentEffectType::Fire));
    EXPECT_EQ(fire->GetPerRaceDuration(CharacterRace::OUTSIDER), 4);
    engine::LogCapture log;
    // An effect the tile cannot build gives null and a message, and the tile's list stays empty.
    // Callers must therefore check the result before using it.
    EXPECT_EQ(Tile(1, 0)->AddPersistentEffectToTile(PersistentEffectType::Poison, 2), nullptr);
    EXPECT_TRUE(log.Contains(
        "You're trying to add a persistent effect to a tile that we haven't built support for!"));
    EXPECT_TRUE(Tile(1, 0)->fieldElementEffectors.empty());
}

}  // namespace
}  // namespace enemy_tests
