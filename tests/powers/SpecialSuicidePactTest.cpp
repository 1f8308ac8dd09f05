// The suicide pact: the owner's goal (a quarter off, never below 1), the kill through the damage routine,
// a victim that outlasts the owner's payment, and the end when the last point cannot land.
#include "powers/SpecialSuicidePact.h"

#include <gtest/gtest.h>

#include "powers/AbilityFixture.h"

using namespace game;

namespace {

// The owner and the victim are set up afresh for each test and the pact hangs under the owner, so
// a test sets two health values and calls Run. The pact pays the owner down to GoalHealth while
// the victim drains; the victim's last point goes through the damage routine, and damagedBy
// records who dealt it.
class SpecialSuicidePactTest : public testing_support::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        owner = Stand<PlayerStateControl>("Owner", 0, 0);
        victim = Stand<EnemyStateControl>("Victim", 3, 2);
        victim->receiveDamageEvents.Add(
            [this](CharacterStateControl*, engine::Component* source, int) { damagedBy.push_back(source); });
        pact = engine::SceneObject::Create("Pact", owner->gameObject())->AddComponent<SpecialSuicidePact>();
        pact->target = SpecialPowerSelectUnit::Target::Hostile;
        pact->powerRange = 10;
        pact->Init(owner);
    }
    bool Run() {
        pact->SetTargetCharacter(victim);
        engine::RoutineHandle action = owner->StartRoutine(pact->PowerAction());
        // False means the action was still running at the limit of 3000, so a pact that never ends
        // fails the test instead of hanging it.
        return StepUntil([&] { return !action.IsRunning(); }, 3000);
    }

    PlayerStateControl* owner = nullptr;
    EnemyStateControl* victim = nullptr;
    SpecialSuicidePact* pact = nullptr;
    std::vector<engine::Component*> damagedBy;
};

TEST_F(SpecialSuicidePactTest, TheGoalTakesAQuarterRoundedToEvenAndNeverGoesBelowOne) {
    // Halves go to the even neighbour: 10 gives 7.5 and so 8, while 6 gives 4.5 and so 4. Zero
    // health still yields a goal of 1.
    for (auto [health, goal] : {std::pair{10, 8}, {100, 75}, {6, 4}, {2, 2}, {1, 1}, {0, 1}})
        EXPECT_EQ(SpecialSuicidePact::GoalHealth(health), goal) << health;
}

TEST_F(SpecialSuicidePactTest, OwnerTenOnTargetFiveKillsItThroughTheDamageRoutineAndKeepsEight) {
    owner->currHealth = 10;
    victim->currHealth = 5;
    ASSERT_TRUE(Run());
    EXPECT_LE(victim->currHealth, 0);
    EXPECT_EQ(owner->currHealth, 8);
    // Five points are lost but one damage event arrives, so the first four were drained without
    // raising it.
    EXPECT_EQ(damagedBy, std::vector<engine::Component*>{pact}) << "one hit: the last point, from the power";
}

TEST_F(SpecialSuicidePactTest, AnOwnerAtOneKeepsOneAndAStrongVictimDrainsOnPastTheGoal) {
    owner->currHealth = 1;
    victim->currHealth = 30;
    ASSERT_TRUE(Run());
    EXPECT_EQ(owner->currHealth, 1);
    EXPECT_LE(victim->currHealth, 0);
}

TEST_F(SpecialSuicidePactTest, ABlockedLastPointEndsThePactInsteadOfTickingForEver) {
    owner->currHealth = 40;
    victim->currHealth = 3;
    ASSERT_TRUE(
        victim->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Invulnerable, 2, false));
    ASSERT_TRUE(Run()) << "the pact must end";
    // Invulnerability stops the final hit but not the drain: the victim falls from 3 to 1 and
    // stays there, while the owner still pays from 40 down to the goal of 30.
    EXPECT_EQ(victim->currHealth, 1);
    EXPECT_EQ(owner->currHealth, 30);
}

}  // namespace
