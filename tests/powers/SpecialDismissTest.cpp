// Dismiss: the immune types, the teleport to a far collectible tile (its collectible taken up), and a
// board with no such tile, where the target stays.
#include "powers/SpecialDismiss.h"

#include <gtest/gtest.h>

#include "items/Collectible.h"
#include "powers/AbilityFixture.h"

using namespace game;

namespace {

// Checks whom dismiss accepts and where it sends its target on a board with hand-placed
// collectibles. SetUp configures the power in code, without a template, and binds it to its owner
// with Init. Run hands it the foe, plays PowerAction on the owner and reports whether the routine
// ended within the step limit, so a routine that hangs fails the test.
class SpecialDismissTest : public testing_support::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        owner = Stand<PlayerStateControl>("Owner", 2, 1);
        foe = Stand<EnemyStateControl>("Foe", 0, 0);
        dismiss = engine::SceneObject::Create("Dismiss", owner->gameObject())->AddComponent<SpecialDismiss>();
        dismiss->target = SpecialPowerSelectUnit::Target::Hostile;
        dismiss->powerRange = 10;
        dismiss->Init(owner);
    }
    bool Run() {
        dismiss->SetTargetCharacter(foe);
        engine::RoutineHandle action = owner->StartRoutine(dismiss->PowerAction());
        return StepUntil([&] { return !action.IsRunning(); }, 1000);
    }

    PlayerStateControl* owner = nullptr;
    EnemyStateControl* foe = nullptr;
    SpecialDismiss* dismiss = nullptr;
};

TEST_F(SpecialDismissTest, ImmuneTypesAreRefused) {
    foe->characterType = CharacterType::Turret;
    // The turret is valid while the list is empty, so the refusal below comes from the list alone.
    EXPECT_TRUE(dismiss->IsValidTarget(foe));
    dismiss->immuneCharacterTypes = {CharacterType::Generator, CharacterType::Turret};
    EXPECT_FALSE(dismiss->IsValidTarget(foe));
}

TEST_F(SpecialDismissTest, TheTargetGoesToAFarCollectibleTileWhichLosesItsCollectible) {
    AddCollectible(board->GetElement(1, 0));  // too near
    // This is the single collectible tile far enough away, so the destination is certain however
    // the power chooses.
    FieldElement* far = board->GetElement(4, 2);
    AddCollectible(far);
    FieldElement* from = foe->characterFieldElement.get();
    ASSERT_TRUE(Run());
    EXPECT_EQ(foe->characterFieldElement.get(), far);
    EXPECT_EQ(far->GetCollectible(), nullptr);
    // The collectible is taken up, not swapped back to the tile the foe left.
    EXPECT_EQ(from->GetCollectible(), nullptr);
    EXPECT_NE(board->GetElement(1, 0)->GetCollectible(), nullptr);
}

TEST_F(SpecialDismissTest, WithoutAFarCollectibleTileTheTargetStays) {
    AddCollectible(board->GetElement(1, 0));
    FieldElement* from = foe->characterFieldElement.get();
    ASSERT_TRUE(Run());
    EXPECT_EQ(foe->characterFieldElement.get(), from);
}

}  // namespace
