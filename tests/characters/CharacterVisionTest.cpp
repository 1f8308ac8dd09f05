// Tests of the weapon range area: its size for whole and fractional reaches, clipping at the board's edge,
// occlusion behind destructible obstacles by the angle rule, the range queries with their tie rules and
// sentinel distances, and the reach from weapon, lock and collected tiles.
#include "characters/CharacterVision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"
#include "support/BoardFixture.h"

using namespace game;

namespace {

// Places characters and obstacles on a small board and asks a CharacterVision which tiles and
// hostiles it reaches. Most tests set a reach, place characters, then query without stepping any
// frames; only the activation tests let time pass. The queries look for characters in the
// session's turn list, so placing one also enters it there. Expected results are worked out from
// tile coordinates, given as column then row.
std::string Board(int cols, int rows) {
    std::string text;
    for (int r = 0; r < rows; ++r) text += std::string(cols, '.') + "\n";
    return text;
}

// Puts the owner in the middle of a nine by nine board, four tiles from each edge, so that reaches
// up to 4 are not clipped around it. The vision here is a bare component without the prefab's quad
// or pieces.
class CharacterVisionTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard(Board(9, 9));
        // The board and the session have to exist before the first Place call, which looks up a
        // tile and adds to the turn list through these pointers.
        loop = engine::SceneObject::Create("Loop")->AddComponent<LevelSession>();
        owner = Place<EnemyStateControl, Enemy>("Owner", 4, 4);
        vision = engine::SceneObject::Create("Vision", owner->gameObject())->AddComponent<CharacterVision>();
        vision->InitForCharacter(owner);
    }

    FieldElement* Tile(int col, int row) { return board->GetElement(col, row); }

    template <typename Logic, typename Avatar>
    Logic* Place(const std::string& name, int col, int row) {
        Logic* logic = CreateCharacter<Logic, Avatar>(name);
        FieldElement* tile = Tile(col, row);
        // Placement is a routine that is started and not waited for. Tests query right after Place
        // without a Step, so they count on it having taken effect when StartRoutine returns.
        tile->StartRoutine(
            tile->PlaceObject(engine::Ref<FieldElementObject>(logic->characterModelRef.get()), true, false));
        // Set by hand, because the tests read the owner's position from this field and pass it to
        // the range queries as their centre.
        logic->characterFieldElement = tile;
        loop->characterTurnList.emplace_back(logic);
        return logic;
    }

    // A destructible obstacle: not plain floor, with a barrier standing on it.
    void Obstacle(int col, int row) {
        Tile(col, row)->terrain = FieldElement::TerrainType::Destructible;
        Place<DestructibleBarrierStateControl, Enemy>("Crate" + std::to_string(col) + std::to_string(row),
                                                      col, row);
    }

    static bool Holds(const std::vector<engine::Ref<FieldElement>>& list, FieldElement* tile) {
        return std::any_of(list.begin(), list.end(), [tile](const auto& t) { return t.get() == tile; });
    }

    GameField* board = nullptr;
    LevelSession* loop = nullptr;
    EnemyStateControl* owner = nullptr;
    CharacterVision* vision = nullptr;
};

TEST_F(CharacterVisionTest, AreaSizeFollowsTheReachAndIsClippedByTheBoard) {
    struct Case {
        // Visible counts the tiles within the whole part of the reach, ring the extra tiles a
        // fraction adds. From the corner with 2.5, columns and rows 0 to 2 give 9 tiles, and the
        // ring out to 3 gives 16 - 9 = 7. Whole reaches have no ring, and 0.5 leaves the centre
        // tile alone with its 8 neighbours as ring.
        int col, row;
        float reach;
        size_t visible, ring;
    } cases[] = {{4, 4, 2.5f, 25, 24}, {4, 4, 3.0f, 49, 0}, {4, 4, 1.0f, 9, 0},
                 {4, 4, 0.5f, 1, 8},   {0, 0, 1.0f, 4, 0},  {0, 0, 2.5f, 9, 7}};
    for (const auto& c : cases) {
        vision->BuildVisibleLists(Tile(c.col, c.row), c.reach);
        EXPECT_EQ(vision->visibleTiles.size(), c.visible) << c.reach << " at " << c.col << "," << c.row;
        EXPECT_EQ(vision->partiallyVisibleTiles.size(), c.ring) << c.reach << " at " << c.col << "," << c.row;
        // The fraction is cut off, not rounded: 2.5 gives 2 and 0.5 gives 0.
        EXPECT_EQ(vision->fullyVisibleDistance, static_cast<int>(c.reach));
    }
    // Square first, rows upwards, each row from the left.
    vision->BuildVisibleLists(Tile(4, 4), 1.0f);
    // The order matters beyond this test: tie-breaking by lower row and column matches it, and the
    // mesh tests find a tile's vertices by its place in the list.
    EXPECT_EQ(vision->visibleTiles.front().get(), Tile(3, 3));
    EXPECT_EQ(vision->visibleTiles[1].get(), Tile(4, 3));
    EXPECT_EQ(vision->visibleTiles.back().get(), Tile(5, 5));
}

TEST_F(CharacterVisionTest, ObstaclesHideTheTilesRightBehindThemByTheAngleRule) {
    // Centre (4,4); offsets as in the worked angles: an obstacle straight ahead at +1 column.
    Obstacle(5, 4);
    vision->BuildVisibleLists(Tile(4, 4), 3.0f);
    EXPECT_TRUE(Holds(vision->occludedTiles, Tile(6, 4)));   // 0 degrees
    // The angle lies between the line from the centre to the tile and the line from the obstacle
    // to the tile. For (6,5) the first rises 1 over 2 columns, 26.6 degrees, and the second 1 over
    // 1, 45 degrees; the difference is 18.4.
    EXPECT_TRUE(Holds(vision->occludedTiles, Tile(6, 5)));   // about 18.4 degrees
    // Its angle is 0 degrees as well, so the angle alone does not decide: only tiles next to the
    // obstacle can be hidden by it.
    EXPECT_FALSE(Holds(vision->occludedTiles, Tile(7, 4)));  // two steps behind stays visible
    EXPECT_TRUE(Holds(vision->visibleTiles, Tile(7, 4)));
    EXPECT_TRUE(Holds(vision->visibleTiles, Tile(5, 4)));  // the obstacle's own tile
    // The lookup also returns occluded tiles, so finding a tile in it does not mean that the tile
    // can be seen.
    EXPECT_TRUE(vision->allVisibleTiles(6, 4) == Tile(6, 4));

    // A diagonal obstacle at (+1,+1).
    Tile(5, 4)->terrain = FieldElement::TerrainType::FloorDefault;  // no longer blocks
    Obstacle(5, 5);
    vision->BuildVisibleLists(Tile(4, 4), 3.0f);
    // Seen from the centre this tile lies at 0 degrees, from the obstacle at 45 degrees downwards,
    // and that difference is too large to hide it. It was occluded in the first half, so this also
    // shows that the lists are rebuilt from nothing.
    EXPECT_FALSE(Holds(vision->occludedTiles, Tile(6, 4)));  // 45 degrees
    EXPECT_TRUE(Holds(vision->occludedTiles, Tile(6, 5)));   // about 26.6 degrees
    EXPECT_TRUE(Holds(vision->occludedTiles, Tile(6, 6)));   // 0 degrees
    // ObjectInRange takes no reach and goes by viewDistance, whereas BuildVisibleLists was handed
    // its reach directly.
    vision->viewDistance = 3.0f;
    EXPECT_FALSE(vision->ObjectInRange(Tile(6, 6)));
    EXPECT_TRUE(vision->ObjectInRange(Tile(6, 4)));
}

TEST_F(CharacterVisionTest, AHostileRightBehindAnObstacleIsNotFoundButOneTwoBehindIs) {
    vision->viewDistance = 3.0f;
    Obstacle(5, 4);
    auto* near = Place<PlayerStateControl, Player>("Near", 6, 4);
    EXPECT_EQ(vision->ClosestHostileInRange(), nullptr);
    EXPECT_FALSE(vision->AnyHostileInRange());
    // The first player stays on the board and in the turn list, so the search must pass over the
    // hidden nearer one and carry on to the visible one at distance 3.
    auto* far = Place<PlayerStateControl, Player>("Far", 7, 4);
    EXPECT_EQ(vision->ClosestHostileInRange(), far);
    EXPECT_TRUE(vision->AnyHostileInRange());
    (void)near;
}

TEST_F(CharacterVisionTest, ClosestHostilePrefersTheLowerRowThenTheLowerColumnOnTies) {
    vision->viewDistance = 2.5f;
    auto* up = Place<PlayerStateControl, Player>("Up", 4, 6);
    auto* down = Place<PlayerStateControl, Player>("Down", 4, 2);
    float distance = 0.0f;
    // Both players are two tiles away. Up was placed first, so the answer comes from the lower
    // row, 2 against 6, and not from the turn list's order.
    EXPECT_EQ(vision->ClosestHostileInRange(distance, owner->characterFieldElement.get()), down);
    EXPECT_FLOAT_EQ(distance, 2.0f);
    auto* left = Place<PlayerStateControl, Player>("Left", 3, 4);
    auto* right = Place<PlayerStateControl, Player>("Right", 5, 4);
    // Left and Right at distance 1 beat Down at 2. They share row 4, so the lower column decides,
    // 3 against 5.
    EXPECT_EQ(vision->ClosestHostileInRange(distance, owner->characterFieldElement.get()), left);
    EXPECT_FLOAT_EQ(distance, 1.0f);
    (void)up;
    (void)right;
}

TEST_F(CharacterVisionTest, ClosestHostileSentinelsAndTheQuickTestFromTheOwnersTile) {
    // Starts at a value that neither kind of miss reports, so the 0 expected below must have been
    // written by the call.
    float distance = -1.0f;
    vision->viewDistance = 1.0f;
    // No hostile at all: the quick test fails.
    EXPECT_EQ(vision->ClosestHostileInRange(distance, 1.0f, owner->characterFieldElement.get()), nullptr);
    EXPECT_EQ(distance, 0.0f);
    // A hostile on the owner's row, out of reach: the quick test passes, the area holds nobody.
    auto* sniper = Place<PlayerStateControl, Player>("Sniper", 8, 4);
    EXPECT_EQ(vision->ClosestHostileInRange(distance, 1.0f, owner->characterFieldElement.get()), nullptr);
    // Two misses can be told apart by the distance: 0 means that the quick test ended the search
    // early, the sentinel that the area was searched in vain.
    EXPECT_EQ(distance, CharacterVision::kNoHostileDistance);
    // A hostile in neither band of the owner's tile is not searched for, even from a tile beside it.
    loop->characterTurnList.clear();
    auto* corner = Place<PlayerStateControl, Player>("Corner", 8, 8);
    // The player is diagonally next to the search tile (7,7), yet the quick test measures from the
    // owner at (4,4), four rows and four columns away, and gives up first.
    EXPECT_EQ(vision->ClosestHostileInRange(distance, 1.0f, Tile(7, 7)), nullptr);
    EXPECT_EQ(distance, 0.0f);
    // With the band test passing through another hostile, the same search finds it.
    loop->characterTurnList.emplace_back(sniper);
    // The sniper shares row 4 with the owner and lets the quick test pass, but is itself outside
    // the area around (7,7). The search then finds the other player, one column and one row away.
    EXPECT_EQ(vision->ClosestHostileInRange(distance, 1.0f, Tile(7, 7)), corner);
    EXPECT_FLOAT_EQ(distance, std::sqrt(2.0f));
    // Reach plays no part here: from the owner the sniper is 4 away and the corner player about
    // 5.7, both beyond the reach of 1.
    EXPECT_EQ(vision->ClosestHostileAny(), sniper);
}

TEST_F(CharacterVisionTest, RingTilesCountForRangeButNotForTargets) {
    // The full square spans columns 3 to 5 and the half step adds columns 2 and 6 as ring, which
    // puts the player at (6,4) on the ring.
    vision->viewDistance = 1.5f;
    auto* ringHostile = Place<PlayerStateControl, Player>("Ring", 6, 4);
    EXPECT_TRUE(vision->ObjectInRange(Tile(6, 4)));
    EXPECT_TRUE(vision->AnyHostileInRange());
    EXPECT_EQ(vision->ClosestHostileInRange(), ringHostile);
    EXPECT_TRUE(vision->AllTargetsInRange(owner->characterFieldElement.get(), true).empty());
    EXPECT_FALSE(vision->IsTargetInRange(ringHostile, owner->characterFieldElement.get(), true));

    auto* ally = Place<EnemyStateControl, Enemy>("Ally", 5, 5);
    auto* hostile = Place<PlayerStateControl, Player>("Close", 3, 3);
    // Results follow the tile order, row 3 before row 5, although the ally was placed first. The
    // owner stands inside the square too and is left out of its own targets.
    EXPECT_EQ(vision->AllTargetsInRange(owner->characterFieldElement.get(), false),
              (std::vector<CharacterStateControl*>{hostile, ally}));
    EXPECT_EQ(vision->AllTargetsInRange(owner->characterFieldElement.get(), true),
              std::vector<CharacterStateControl*>{hostile});
}

TEST_F(CharacterVisionTest, ReachComesFromLockWeaponOrOneAndGrowsWithMatchingCollectibles) {
    vision->ResetViewDistance();
    EXPECT_FLOAT_EQ(vision->viewDistance, 1.0f);
    auto* weapon = engine::SceneObject::Create("Gun", owner->gameObject())->AddComponent<Weapon>();
    weapon->weaponRange = 3.5f;
    owner->weapon = weapon;
    vision->ResetViewDistance();
    EXPECT_FLOAT_EQ(vision->viewDistance, 3.5f);
    // Entries of the same type add up: one Ranged pickup gives 0.5 + 0.25, so 3.5 becomes 4.25.
    // Melee has no entry and leaves the reach as it is.
    vision->rangeBonus = {{CollectibleType::Ranged, 0.5f}, {CollectibleType::Ranged, 0.25f}};
    auto* collectible = engine::SceneObject::Create("Gem")->AddComponent<Collectible>();
    collectible->type = CollectibleType::Ranged;
    owner->collectiblePickedUpEvents.Invoke(collectible);
    EXPECT_FLOAT_EQ(vision->viewDistance, 4.25f);
    collectible->type = CollectibleType::Melee;
    owner->collectiblePickedUpEvents.Invoke(collectible);
    EXPECT_FLOAT_EQ(vision->viewDistance, 4.25f);
    vision->lockViewDistance = true;
    vision->lockedViewDistance = 2.0f;
    vision->ResetViewDistance();
    // The lock wins over both the weapon's 3.5 and the collected bonus.
    EXPECT_FLOAT_EQ(vision->viewDistance, 2.0f);
    EXPECT_FLOAT_EQ(vision->GetCharacterVisionDistance(true), 2.0f);
}

TEST_F(CharacterVisionTest, ADeactivationIsIgnoredWhilePinnedAndAShortPathResetsTheDisplay) {
    vision->Activate();
    EXPECT_TRUE(vision->isActive());
    vision->ForceKeepActive(true);
    vision->Deactivate(0.1f, false);
    EXPECT_TRUE(vision->isActive());
    vision->ForceKeepActive(false);
    // The earlier Deactivate was dropped while pinned; it is the unpinning itself that ends the
    // activity, at once and without a frame passing.
    EXPECT_FALSE(vision->isActive());
    Step(60);

    vision->Activate();
    vision->SetPositionAndUpdate(Tile(1, 1));
    // A path of a single tile brings the area back from (1,1) to (4,4), and the visible list is
    // rebuilt there along with the move.
    vision->SelectionUpdated({Tile(4, 4)});
    EXPECT_FLOAT_EQ(vision->transform().position().x, Tile(4, 4)->transform().position().x);
    EXPECT_TRUE(Holds(vision->visibleTiles, Tile(4, 4)));
}

// The shown area waits 0.1 s one unit above its place, then drops in and fades in: half a second in all.
TEST_F(CharacterVisionTest, TheFadeInStartsAfterItsShortDelay) {
    const float rest = Tile(4, 4)->transform().position().y + vision->positionOffset.y;
    vision->Activate();
    ASSERT_TRUE(vision->isActive());
    EXPECT_FLOAT_EQ(vision->transform().position().y, rest + 1.0f);
    int frames = 0;
    while (vision->activationProgress() == 0.0f && frames < 64) {
        Step();
        ++frames;
        // Checked again after the step, because the frame in which the fade-in begins may already
        // have lowered the area.
        if (vision->activationProgress() == 0.0f) {
            EXPECT_FLOAT_EQ(vision->transform().position().y, rest + 1.0f) << "held up during the delay";
        }
    }
    EXPECT_NEAR(frames / 64.0f, 0.1f, 2.0f / 64.0f) << "the fade-in starts after the delay";
    EXPECT_LT(vision->transform().position().y, rest + 1.0f);
    // The frame count carries on from the delay, so the total is measured from Activate: about 6
    // frames of delay within 32 in all.
    while (vision->activationProgress() < 1.0f && frames < 128) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 64.0f, 0.5f, 2.0f / 64.0f) << "half a second in all";
    EXPECT_NEAR(vision->transform().position().y, rest, 1e-4f);
    EXPECT_FLOAT_EQ(vision->transform().position().x, Tile(4, 4)->transform().position().x);
}

}  // namespace
