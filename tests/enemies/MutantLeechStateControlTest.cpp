// The leech, the orderly and the test dummy: the leech drains every active hostile for 15 and never walks,
// with nobody left it still ends its turn; the orderly heals once at half health or less for one action,
// later if it may not use powers yet; the dummy ends its turn at once and reflects by its flag alone.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "combat/PersistentTargetedEffect.h"
#include "enemies/MutantLeechStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"

namespace enemy_tests {
namespace {

// Runs single turn passes of the leech, the orderly and the dummy and checks what each pass spent
// and changed. Kind() places one with two actions and Pass() runs one evaluation to its end, so a
// remaining count of 1 means the pass cost one action. Neither helper starts a new turn, so a test
// that runs several passes on one enemy resets evaluatedMovement and the action count itself. The
// last test makes the same three kinds from their templates.
class SmallKindsTest : public EnemyBoard {
protected:
    template <typename Logic>
    Logic* Kind(const char* name, int col, int row, int health = 20) {
        auto* k = PlaceEnemy<EnemyPathFinder, Logic>(name, col, row, health, CharacterRace::ORGANIC, 1.5f);
        k->numActionsRemainThisTurn = 2;
        return k;
    }
    // Clears the old path first, so a path found afterwards was made by this pass. A routine that
    // does not finish within the limit of 640 fails here, but the assertion leaves only this
    // helper and the test goes on.
    void Pass(EnemyStateControl* k) {
        k->movementPath.clear();
        engine::RoutineHandle pass = k->StartRoutine(k->EvaluateTurnPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 10));
    }
};

TEST_F(SmallKindsTest, TheLeechDrainsEveryActiveHostileAndNeverWalks) {
    Draw({"pMMMMp", "MMMMMM", "MMMMMM", "pMMMMM"});
    // Health is set directly, without a blow. The dead player must stay at 0 and not be drained to
    // a negative figure.
    players[2]->currHealth = 0;  // dead, no longer active
    auto* leech = Kind<MutantLeechStateControl>("Leech", 3, 1);
    // The two living players are compared with their own starting health, so the test does not
    // depend on what a drawn player begins with.
    const int before0 = players[0]->currHealth, before1 = players[1]->currHealth;
    Pass(leech);
    Step(16);
    EXPECT_EQ(players[0]->currHealth, before0 - 15);
    EXPECT_EQ(players[1]->currHealth, before1 - 15);
    EXPECT_EQ(players[2]->currHealth, 0);
    EXPECT_TRUE(leech->turnEnded);
    // One action pays for the whole drain, however many are hit: two players lose 15 each and the
    // count goes from 2 to 1.
    EXPECT_EQ(leech->numActionsRemainThisTurn, 1);
    EXPECT_TRUE(leech->movementPath.empty());
    EXPECT_FALSE(leech->evaluatedMovement);
}

TEST_F(SmallKindsTest, ALeechWithNobodyToDrainStillEndsItsTurn) {
    // The map has no player mark, so there is nobody to drain. A pass that waited for a hit would
    // never finish and would trip the limit in Pass().
    Draw({"MMMM", "MMMM"});
    auto* leech = Kind<MutantLeechStateControl>("Leech", 1, 1);
    Pass(leech);
    EXPECT_TRUE(leech->turnEnded);
    // The action is spent even though nothing was drained.
    EXPECT_EQ(leech->numActionsRemainThisTurn, 1);
}

TEST_F(SmallKindsTest, TheOrderlyHealsOnceAtHalfHealthOrLessForOneAction) {
    struct Case {
        int health;
        bool heals;
    } cases[] = {{11, false}, {10, true}, {3, true}};
    // Maximum health is 20, so 10 is exactly half and must heal while 11 must not. Each case gets
    // a rebuilt fixture, because the heal can be used only once by each orderly.
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Draw({"MMMM", "MMMM", "MMMp"});
        auto* orderly = Kind<KurtzOrderlyStateControl>("Orderly", 0, 0);
        // Changes only the current health; the maximum stays at 20, which is what half is measured
        // against.
        orderly->currHealth = c.health;
        Pass(orderly);
        EXPECT_EQ(orderly->hasRegen, c.heals) << c.health;
        EXPECT_EQ(orderly->persistentStateControl->HasEffect(PersistentEffectType::Regen), c.heals)
            << c.health;
        EXPECT_EQ(orderly->numActionsRemainThisTurn, c.heals ? 1 : 2) << c.health;
        // Exactly one of the two must happen: a pass that heals does not look for a move, and a
        // pass that does not heal does.
        EXPECT_NE(orderly->evaluatedMovement, c.heals) << c.health << ": the pass heals or walks";
    }
}

TEST_F(SmallKindsTest, AnOrderlyThatMayNotUsePowersHealsInALaterTurnOnceItMay) {
    Draw({"MMMM", "MMMM", "MMMp"});
    auto* orderly = Kind<KurtzOrderlyStateControl>("Orderly", 0, 0);
    orderly->currHealth = 8;
    orderly->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Stun, 1, false);
    // Confirms that the stun really blocks powers. At 8 of 20 the orderly is hurt enough to heal,
    // so the stun is the only thing holding it back in the next pass.
    ASSERT_FALSE(orderly->persistentStateControl->CanUsePower());
    Pass(orderly);
    EXPECT_FALSE(orderly->hasRegen);
    orderly->persistentStateControl->RemoveEffect(PersistentEffectType::Stun);
    // The blocked pass looked for a move instead, so the flag and the actions are reset by hand to
    // stand for a new turn.
    orderly->evaluatedMovement = false;
    orderly->numActionsRemainThisTurn = 2;
    Pass(orderly);
    EXPECT_TRUE(orderly->hasRegen);
    PersistentTargetedEffect* regen = orderly->persistentStateControl->GetEffect(PersistentEffectType::Regen);
    ASSERT_NE(regen, nullptr);
    // A single entry of 3 shows that the effect was added once and not stacked.
    EXPECT_EQ(regen->GetDurations(), std::vector<int>{3});
    orderly->numActionsRemainThisTurn = 2;
    orderly->evaluatedMovement = false;
    Pass(orderly);
    EXPECT_TRUE(orderly->evaluatedMovement) << "only once in its life";
}

TEST_F(SmallKindsTest, TheDummyEndsItsTurnAtOnceAndReflectsOnlyByItsFlag) {
    Draw({"MMM", "MMM"});
    auto* dummy = Kind<EnemyTestDummyControl>("Dummy", 1, 1);
    // Pass() is not used because it steps the board. The routine has to be over by the time
    // StartRoutine returns.
    engine::RoutineHandle pass = dummy->StartRoutine(dummy->EvaluateTurnPhaseCoroutine());
    EXPECT_FALSE(pass.IsRunning()) << "no frame's wait";
    EXPECT_TRUE(dummy->turnEnded);
    EXPECT_EQ(dummy->state, CharacterStateControl::State::EvaluateTurn);
    // The effect that would normally suggest reflecting is given first, while the flag is still
    // off, to show that it changes nothing. The projectile passed is null, so the answer cannot
    // depend on it.
    dummy->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Reflect, 2, false);
    EXPECT_FALSE(dummy->CheckProjectileReflection(nullptr)) << "a reflect effect plays no part";
    dummy->reflectProjectiles = true;
    EXPECT_TRUE(dummy->CheckProjectileReflection(nullptr));
}

TEST_F(SmallKindsTest, OurTemplatesMakeEachKindWithItsOwnFigure) {
    struct Case {
        const char* path;
        CharacterType type;
        const char* avatar;
    } cases[] = {
        {"Prefabs/Terrain/MutantLeechStateControl", CharacterType::ZombieLeech, "ZombieLeech"},
        {"Prefabs/EnemyControl/EnemyKurtzOrderlyControl", CharacterType::KurtzOrderly, "KurtzOrderly"},
        {"Prefabs/EnemyControl/EnemyTestDummyControl", CharacterType::TestDummy, "Enemy"}};
    for (const Case& c : cases) {
        // A new capture for each template, opened before loading, so errors and warnings from
        // loading, instantiating and creating the figure all count against that template alone.
        engine::LogCapture log;
        engine::SceneObject* tpl = engine::TemplateLoader::Load(c.path);
        ASSERT_NE(tpl, nullptr) << c.path;
        // Looked up by the base class so that one loop serves all three kinds; characterType then
        // tells which one came out.
        auto* logic = engine::Instantiate(tpl)->GetComponent<EnemyStateControl>();
        ASSERT_NE(logic, nullptr) << c.path;
        EXPECT_EQ(logic->characterType, c.type) << c.path;
        // The figure is created by this call, so the view is read only after it.
        logic->CreateCharacter();
        CharacterView* view = logic->characterModelRef.get();
        ASSERT_NE(view, nullptr) << c.path;
        EXPECT_EQ(view->Type()->name, c.avatar) << c.path;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.path;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << c.path;
    }
}

}  // namespace
}  // namespace enemy_tests
