// SpecialRepulsion: the throw along the line to the last free tile, the bounce off a character that hurts
// it, the double blow at the board's edge, heavy targets that never move, and diagonal throws.
#include "powers/SpecialRepulsion.h"

#include <gtest/gtest.h>

#include "enemies/DestructibleBarrierStateControl.h"
#include "items/Collectible.h"
#include "powers/TargetedPowerFixture.h"

using namespace game;
using Race = CharacterRace;

namespace {

// Runs the push on a board built by each test and reads the outcome from health lost and from the
// tile that holds the target. Ready must come first, because it creates the hero that the power is
// loaded for; foes and free tiles follow, then Act plays the power. The tiles behind the target
// decide the outcome: collectibles let it slide, a character bounces it, and the edge doubles the
// blow.
class SpecialRepulsionTest : public testing_support::TargetedPowerFixture {
protected:
    void SetUp() override {
        TargetedPowerFixture::SetUp();
        push = nullptr;
    }
    void Ready(int col, int row) {
        hero = Hero(col, row);
        push = Load<SpecialRepulsion>(hero, "SpecialRepulsion");
    }
    // Free tiles hold a collectible.
    Collectible* Free(int col, int row) {
        auto* collectible = engine::SceneObject::Create("Collectible")->AddComponent<Collectible>();
        // PlaceObject is a routine, so the tile has to run it; calling it without StartRoutine
        // would not carry the placement through.
        FieldElement* tile = board->GetElement(col, row);
        tile->StartRoutine(tile->PlaceObject(engine::Ref<FieldElementObject>(collectible), true, true));
        return collectible;
    }
    FieldElement* TileOf(CharacterStateControl* c) { return c->characterFieldElement.get(); }
    PlayerStateControl* hero = nullptr;
    SpecialRepulsion* push = nullptr;
};

TEST_F(SpecialRepulsionTest, AThrownTargetSlidesToTheLastFreeTileAndLandsThere) {
    Ready(0, 2);
    EnemyStateControl* target = Foe("Target", 1, 2, Race::CYBER);
    for (int col = 2; col <= 4; ++col) Free(col, 2);  // (5, 2) holds nothing: the throw stops before it
    Act(push, target);
    EXPECT_EQ(Lost(target), 35) << "2 × 10 × 1.75";
    EXPECT_EQ(TileOf(target), board->GetElement(4, 2));
    // The model has to arrive along with the logic: the view found on (4, 2) must be the target's
    // own.
    EXPECT_EQ(CharacterView::On(board->GetElement(4, 2)), target->characterModelRef.get());
    EXPECT_EQ(board->GetElement(1, 2)->GetObject(), nullptr) << "the old tile is cleared";
}

TEST_F(SpecialRepulsionTest, ACharacterBehindStopsTheThrowAndTakesTheOwnersStrength) {
    Ready(0, 2);
    EnemyStateControl* target = Foe("Target", 1, 2);
    EnemyStateControl* behind = Foe("Behind", 2, 2);
    // Taken before the push, since the model moves during it and must end where it began.
    const engine::Vec3 home = target->characterModelRef->transform().position();
    Act(push, target);
    EXPECT_EQ(Lost(target), 30);
    EXPECT_EQ(Lost(behind), 10);
    EXPECT_EQ(TileOf(target), board->GetElement(1, 2));
    EXPECT_LT(engine::Vec3::Distance(target->characterModelRef->transform().position(), home), 1e-3f)
        << "bounced back to where it stood";
}

TEST_F(SpecialRepulsionTest, AtTheEdgeTheBlowIsDoubledAndHeavyTargetsNeverMove) {
    Ready(5, 2);
    EnemyStateControl* pinned = Foe("Pinned", 6, 2, Race::CYBER);
    Act(push, pinned);
    EXPECT_EQ(Lost(pinned), 70);
    EXPECT_EQ(TileOf(pinned), board->GetElement(6, 2));

    // Seen from the hero at (5, 2), the line runs on to (3, 2) and (2, 2). Both are free, so
    // nothing but the Turret type can hold the target back. It loses 30, the plain blow: the
    // doubling at the edge, 2 × 35 = 70 for the pinned CYBER foe, does not apply to a target that
    // merely refuses to move.
    auto* turret = Foe("Turret", 4, 2);
    turret->characterType = CharacterType::Turret;
    Free(3, 2);
    Free(2, 2);
    Act(push, turret);
    EXPECT_EQ(Lost(turret), 30);
    EXPECT_EQ(TileOf(turret), board->GetElement(4, 2));
}

// The step from (0, 0) to (1, 1) is one column and one row, so the throw goes on over (2, 2) to
// (3, 3), the last tile with a collectible.
TEST_F(SpecialRepulsionTest, ADiagonalNeighbourIsThrownDiagonally) {
    Ready(0, 0);
    EnemyStateControl* target = Foe("Target", 1, 1);
    Free(2, 2);
    Free(3, 3);
    Act(push, target);
    EXPECT_EQ(TileOf(target), board->GetElement(3, 3));
}

}  // namespace
