// Turrets: the 45° cone, firing at the first hostile in it or turning, the sweep to and fro, the flame
// turret's burn, and outsiders always counted hostile.
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyBoard.h"
#include "enemies/TurretStateControl.h"

namespace enemy_tests {
namespace {

// A turret whose shots are recorded instead of fired.
class SpyTurret : public TurretStateControl {
public:
    std::vector<std::string> shots;
    engine::Routine AttackActionCoroutine(engine::Ref<FieldElement> e,
                                          engine::Ref<CharacterView> model) override {
        shots.push_back(model ? model->gameObject()->name : "none");
        co_await TurretStateControl::AttackActionCoroutine(e, model);
    }
};

class TurretTest : public EnemyBoard {
protected:
    template <typename Kind = SpyTurret>
    Kind* Turret(int col, int row, float heading, float reach = 6.0f) {
        auto* t = PlaceEnemy<EnemyPathFinder, Kind>("Turret", col, row, 20, CharacterRace::CYBER, reach);
        t->startRotation = heading;
        t->Init(Tile(col, row));
        t->numActionsRemainThisTurn = 1;
        return t;
    }
    void Evaluate(TurretStateControl* t) {
        t->turnEnded = false;
        engine::RoutineHandle pass = t->StartRoutine(t->EvaluateTurnPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 20));
    }
    static float Relative(const TurretStateControl* t) {
        float d = TurretStateControl::HeadingOfAim(t->CurrentAim()) - t->startRotation;
        while (d > 180.0f) d -= 360.0f;
        while (d <= -180.0f) d += 360.0f;
        return std::round(d);
    }
};

TEST_F(TurretTest, TheConeIsFortyFiveDegreesWideAndTheEvaluateFiresAtTheFirstHostileInIt) {
    // Heading 0 aims east (+column). The hero two tiles east and two north sits 45° off: outside.
    Draw({"..p..", ".....", "...p.", "....."});
    SpyTurret* turret = Turret(0, 1, 0.0f);
    EXPECT_NEAR(turret->GetAngleToTarget(players[1]), 0.0f, 0.05f);
    EXPECT_GT(turret->GetAngleToTarget(players[0]), 22.5f);
    Evaluate(turret);
    EXPECT_EQ(turret->shots, std::vector<std::string>{"Player1Model"});
    EXPECT_EQ(turret->turnsTurned(), 0);
    EXPECT_NEAR(turret->GetAngleToTarget(players[1]), 0.0f, 0.1f) << "the head turned onto its target";
}

TEST_F(TurretTest, WithNothingInTheConeItTurnsAndWithActionsLeftFiresAtTheLastOneInTheCone) {
    Draw({"....", "..p.", ".p..", "...."});
    SpyTurret* turret = Turret(0, 0, 0.0f);
    Evaluate(turret);
    EXPECT_TRUE(turret->shots.empty()) << "one action, taken by the turn";
    EXPECT_EQ(turret->turnsTurned(), 1);
    EXPECT_EQ(Relative(turret), 45.0f);

    // Two actions, turning north-east across two heroes on one diagonal: they enter the cone together.
    TearDown();
    SetUp();
    Draw({"....", "..p.", ".p..", "...."});
    turret = Turret(0, 0, 0.0f);
    turret->rotationPerTurn = -90.0f;
    turret->numActionsRemainThisTurn = 2;
    std::vector<CharacterStateControl*> listed = turret->characterVision->AllTargetsInRange(Tile(0, 0), true);
    ASSERT_EQ(listed.size(), 2u);
    Evaluate(turret);
    ASSERT_EQ(turret->shots.size(), 1u);
    EXPECT_EQ(turret->shots[0], listed.back()->characterModelRef->gameObject()->name)
        << "the last of the range list inside the cone, not the first";
}

TEST_F(TurretTest, TheSweepGoesToAndFroOverHalfATurn) {
    Draw({"...", "...", "..."});
    SpyTurret* turret = Turret(1, 1, 0.0f, 0.5f);
    turret->locked180 = true;
    turret->ResetToStartAim();
    std::vector<float> headings;
    for (int i = 0; i < 12; ++i) {
        turret->numActionsRemainThisTurn = 1;
        Evaluate(turret);
        headings.push_back(Relative(turret));
    }
    EXPECT_EQ(headings, (std::vector<float>{45, 90, 45, 0, -45, -90, -45, 0, 45, 90, 135, 90}));
}

// An attack turns the head; the sweep counts the angle it swept, not the target's compass heading.
TEST_F(TurretTest, TheSweepCounterFollowsTheTurnTowardATargetRelatively) {
    Draw({"....p", ".....", "....."});
    SpyTurret* turret = Turret(0, 0, 0.0f);
    turret->locked180 = true;
    turret->ResetToStartAim();
    ASSERT_EQ(turret->accumulatedRotation, 90.0f);
    turret->numActionsRemainThisTurn = 1;
    engine::RoutineHandle shot = turret->StartRoutine(
        turret->AttackActionCoroutine(players[0]->characterFieldElement, players[0]->characterModelRef));
    ASSERT_TRUE(StepUntil([&] { return !shot.IsRunning(); }, 64 * 10));
    // The hero is 26.6° to the north of east: the head swept 26.6° the other way round the compass.
    EXPECT_NEAR(turret->accumulatedRotation, 90.0f - 26.565f, 0.5f);
}

TEST_F(TurretTest, TheFlameTurretBurnsEveryoneInItsConeFriendOrFoe) {
    Draw({"....", "....", "..f.", "...."});
    players.push_back(PlacePlayer("Hero", 3, 1));
    auto* flamer = Turret<TurretFlamerStateControl>(0, 1, 0.0f);
    Arm(flamer, 3);
    Evaluate(flamer);
    Step(8);
    EXPECT_TRUE(players[0]->persistentStateControl->HasEffect(PersistentEffectType::Fire));
    EXPECT_TRUE(others[0]->persistentStateControl->HasEffect(PersistentEffectType::Fire)) << "the ally too";
}

TEST_F(TurretTest, OutsidersAreAlwaysHostileToTurrets) {
    Draw({"...."});
    SpyTurret* turret = Turret(0, 0, 0.0f);
    auto* mutant = PlaceEnemy<EnemyPathFinder>("Mutant", 2, 0, 20, CharacterRace::OUTSIDER);
    auto* machine = PlaceEnemy<EnemyPathFinder>("Machine", 3, 0, 20, CharacterRace::CYBER);
    EXPECT_TRUE(turret->IsHostile(mutant));
    EXPECT_FALSE(turret->IsHostile(machine));
    turret->SetAttacksAnything();
    EXPECT_TRUE(turret->IsHostile(machine));
    EXPECT_FALSE(turret->IsHostile(turret));
}

}  // namespace
}  // namespace enemy_tests
