// The knockback punch: the slide over free tiles, the bump into a character behind, the edge and the heavy
// objects that only take the punch.
#include "powers/SpecialKnockbackPunch.h"

#include <gtest/gtest.h>

#include "enemies/DestructibleBarrierStateControl.h"
#include "powers/AbilityFixture.h"

using namespace game;

namespace {

// Six tiles in one row stand the owner on tile 0 and the target on tile 1, so a slide goes along
// rising column numbers. With modSTR 9 the punch costs the target 9, which is the 91 health the
// tests expect out of 100.
class SpecialKnockbackPunchTest : public testing_support::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        // One row of six tiles and a wall after it: the punch goes east.
        board->LoadLevelFile(WriteLevel("Row", "......\n"));
        owner = Stand<PlayerStateControl>("Owner", 0, 0);
        target = Stand<EnemyStateControl>("Target", 1, 0);
        punch =
            engine::SceneObject::Create("Punch", owner->gameObject())->AddComponent<SpecialKnockbackPunch>();
        punch->powerRange = 1;
        punch->Init(owner);
        owner->modSTR = 9;
    }
    // Both ends are included. A tile counts as free here because it holds a collectible.
    void FreeTiles(int fromCol, int toCol) {
        for (int col = fromCol; col <= toCol; ++col) AddCollectible(board->GetElement(col, 0));
    }
    // The target has to be set before the routine starts. A routine still running after 900 steps
    // fails the ASSERT, but that leaves only this helper, so the calling test still goes on to its
    // own checks.
    void Run() {
        punch->SetTargetCharacter(target);
        engine::RoutineHandle action = owner->StartRoutine(punch->PowerAction());
        ASSERT_TRUE(StepUntil([&] { return !action.IsRunning(); }, 900));
        Step(10);
    }

    PlayerStateControl* owner = nullptr;
    EnemyStateControl* target = nullptr;
    SpecialKnockbackPunch* punch = nullptr;
};

TEST_F(SpecialKnockbackPunchTest, ThreeFreeTilesThenAnOccupiedOneTheTargetStopsOnTheThird) {
    FreeTiles(2, 4);  // tile 5 holds nothing: it stops the slide like a wall
    Run();
    EXPECT_EQ(target->characterFieldElement.get(), board->GetElement(4, 0));
    EXPECT_EQ(target->currHealth, 91);
    EXPECT_EQ(board->GetElement(4, 0)->GetCharacterStateControl(), target);
    EXPECT_EQ(board->GetElement(1, 0)->GetObject(), nullptr) << "its old tile is left";
}

TEST_F(SpecialKnockbackPunchTest, AnEnemyRightBehindKeepsItInPlaceAndTakesHalf) {
    // Tiles 3 to 5 are free, so only the character on tile 2 can keep the target from sliding.
    EnemyStateControl* behind = Stand<EnemyStateControl>("Behind", 2, 0);
    FreeTiles(3, 5);
    Run();
    EXPECT_EQ(target->characterFieldElement.get(), board->GetElement(1, 0));
    EXPECT_EQ(target->currHealth, 91);
    EXPECT_EQ(behind->currHealth, 96) << "round(9 / 2) = 4, halves to even";
}

TEST_F(SpecialKnockbackPunchTest, AtTheEdgeOrOnAHeavyObjectOnlyTheDamage) {
    // The target at the east edge.
    board->GetElement(1, 0)->RemoveObject();
    // The move is done by hand in three steps: the old tile lets go of the object, the new tile
    // places it, and characterFieldElement is pointed at the new tile. The owner gets the same
    // treatment below, so both sides agree on where each one stands.
    FieldElement* edge = board->GetElement(5, 0);
    edge->StartRoutine(
        edge->PlaceObject(engine::Ref<FieldElementObject>(target->characterModelRef.get()), true, false));
    target->characterFieldElement = edge;
    owner->characterFieldElement->RemoveObject();
    FieldElement* beside = board->GetElement(4, 0);
    beside->StartRoutine(
        beside->PlaceObject(engine::Ref<FieldElementObject>(owner->characterModelRef.get()), true, false));
    owner->characterFieldElement = beside;
    // Free tiles lie only west of the pair, so a slide in the wrong direction would show as a
    // changed tile.
    FreeTiles(0, 3);
    Run();
    EXPECT_EQ(target->characterFieldElement.get(), edge);
    EXPECT_EQ(target->currHealth, 91);

    // The loop leaves the target as a ZombieLeech, its last value, and the IsValidTarget check
    // below relies on that.
    for (CharacterType heavy : {CharacterType::Turret, CharacterType::ZombieLeech}) {
        target->characterType = heavy;
        EXPECT_TRUE(SpecialKnockbackPunch::IsImmovable(target));
    }
    EXPECT_FALSE(punch->IsValidTarget(target)) << "a leech is never a target";
    auto* crate = Stand<DestructibleBarrierStateControl>("Crate", 2, 0);
    EXPECT_TRUE(SpecialKnockbackPunch::IsImmovable(crate));
}

}  // namespace
