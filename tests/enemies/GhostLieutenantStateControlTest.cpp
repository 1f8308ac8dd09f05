// The ghost lieutenant's volley and its thugs: the volley needs two thugs or more, each with a hostile in its
// range; the thugs fire a fifth of a second apart without spending actions; the countdown reloads to 3. The
// thug heals once at half health.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "enemies/GhostLieutenantStateControl.h"

namespace enemy_tests {
namespace {

// A thug whose weapon records the moment it fires.
class ClockedWeapon : public WeaponRanged {
public:
    // Game time of each shot, in seconds and in firing order.
    std::vector<double> shots;
    // It records the moment and does nothing else, so no thug's shot changes the board.
    void CharacterAttackInit(CharacterStateControl*, int, const std::string&) override {
        shots.push_back(engine::Time::time());
    }
};

// The tests place a lieutenant and its thugs and call its check, its volley or a thug's pass
// directly. The thugs list keeps the order in which they were made, which the volley test uses as
// the firing order.
class GhostLieutenantTest : public EnemyBoard {
protected:
    GhostLieutenantStateControl* lieutenant = nullptr;
    std::vector<GhostThugStateControl*> thugs;

    void Lieutenant(int col, int row) {
        lieutenant = PlaceEnemy<EnemyPathFinder, GhostLieutenantStateControl>("Lieutenant", col, row, 20,
                                                                              CharacterRace::CYBER, 3);
    }
    GhostThugStateControl* Thug(int col, int row, float reach) {
        auto* thug = PlaceEnemy<EnemyPathFinder, GhostThugStateControl>(
            "Thug" + std::to_string(thugs.size()), col, row, 20, CharacterRace::CYBER, reach);
        // The recording gun takes the place of the thug's weapon, so the volley's shots can be
        // timed.
        auto* w = engine::SceneObject::Create("Gun", thug->gameObject())->AddComponent<ClockedWeapon>();
        thug->weapon = w;
        thug->numActionsRemainThisTurn = 2;
        thugs.push_back(thug);
        return thug;
    }
};

TEST_F(GhostLieutenantTest, TheVolleyNeedsTwoThugsEachWithAHostileInRange) {
    struct Case {
        const char* name;
        std::vector<float> reaches;  // one thug per entry, standing in a row below the hero
        int counter;
        bool expected;
    } cases[] = {{"one thug", {3}, 0, false},
                 {"two in range", {3, 3}, 0, true},
                 {"one out of range", {3, 1}, 0, false},
                 {"countdown running", {3, 3}, 1, false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The list belongs to the fixture and TearDown does not know it, so it must be emptied by
        // hand. Otherwise it would keep pointers to the thugs of the previous case, and the
        // numbers in the names would run on.
        thugs.clear();
        Draw({"MMMMMMM", "MMMMMMM", "MpMMMMM", "MMMMMMM", "MMMMMMM"});
        Lieutenant(6, 4);
        // The thugs stand at 0,0 and 2,0, and the hero at 1,2 is one column and two rows from
        // each. A reach of 3 covers that and a reach of 1 does not.
        for (size_t i = 0; i < c.reaches.size(); ++i) Thug(static_cast<int>(i) * 2, 0, c.reaches[i]);
        lieutenant->turnsBeforeSpecialCounter = c.counter;
        EXPECT_EQ(lieutenant->CheckAndActivateSpecial(), c.expected) << c.name;
    }
}

TEST_F(GhostLieutenantTest, ThugsFireAFifthOfASecondApartWithoutActionsAndTheCountdownReloads) {
    Draw({"MMMMMMM", "MMMMMMM", "MpMMMMM", "MMMMMMM", "MMMMMMM"});
    Lieutenant(6, 4);
    Thug(0, 0, 3);
    Thug(2, 0, 3);
    // The volley is started directly, so neither the countdown nor the range check plays a part
    // here.
    engine::RoutineHandle volley = lieutenant->StartRoutine(lieutenant->SpecialPowerRoutine());
    ASSERT_TRUE(StepUntil([&] { return !volley.IsRunning(); }, 64 * 10));
    auto* first = dynamic_cast<ClockedWeapon*>(thugs[0]->weapon.get());
    auto* second = dynamic_cast<ClockedWeapon*>(thugs[1]->weapon.get());
    // These must stop the test on failure, because reading shots[0] from an empty list is
    // undefined.
    ASSERT_EQ(first->shots.size(), 1u);
    ASSERT_EQ(second->shots.size(), 1u);
    // Shots can fall only on whole time steps, so the gap need not be exactly 0.2. The tolerance
    // is 0.03125 seconds either way.
    EXPECT_NEAR(second->shots[0] - first->shots[0], 0.2, 1.0 / 32);
    EXPECT_EQ(thugs[0]->numActionsRemainThisTurn, 2);
    EXPECT_EQ(thugs[1]->numActionsRemainThisTurn, 2);
    EXPECT_EQ(lieutenant->turnsBeforeSpecialCounter, GhostLieutenantStateControl::turnsBeforeSpecial);
    // The line above ties the counter to the constant, and this one fixes the constant's value, so
    // changing it fails here.
    EXPECT_EQ(lieutenant->turnsBeforeSpecialCounter, 3);
}

TEST_F(GhostLieutenantTest, AThugHealsOnceAtHalfHealth) {
    Draw({"MMMM", "MMMM", "MMMp"});
    // No lieutenant is placed, since the thug heals by its own turn logic.
    GhostThugStateControl* thug = Thug(0, 0, 1);
    thug->currHealth = 10;  // exactly half of 20
    engine::RoutineHandle pass = thug->StartRoutine(thug->EvaluateTurnPhaseCoroutine());
    ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 5));
    EXPECT_TRUE(thug->hasRegen);
    EXPECT_TRUE(thug->persistentStateControl->HasEffect(PersistentEffectType::Regen));
    // Healing costs one action, 2 down to 1, which leaves one for the second pass.
    EXPECT_EQ(thug->numActionsRemainThisTurn, 1);
    pass = thug->StartRoutine(thug->EvaluateTurnPhaseCoroutine());
    ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 5));
    EXPECT_TRUE(thug->evaluatedMovement) << "the second pass walks instead of healing again";
}

}  // namespace
}  // namespace enemy_tests
