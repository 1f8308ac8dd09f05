// Tests of a floor tile's footer commands: a pickup, a bucket gem and the no-walk mark at the first
// placement only, the first collectible's colour on init, and values that name nothing.
#include "items/InitCommandHandlerBasicTile.h"

#include <gtest/gtest.h>

#include "items/PickupBoard.h"

namespace pickup_tests {
namespace {

using game::GameFieldCommand;
using K = game::TileCommandKey;

class InitCommandHandlerBasicTileTest : public PickupBoard {};

TEST_F(InitCommandHandlerBasicTileTest, TheFirstPlacementLaysThePickupAndTheBucketGemAndMarksTheTile) {
    Draw({"HH"});
    // One red and one green shard. The index in this list is used below to see which of them was
    // spent.
    control->currentShardBucket = {{game::GemColour::Red, 1}, {game::GemColour::Green, 1}};
    FieldElement* tile = Tile(0, 0);
    auto* handler = tile->gameObject()->AddComponent<game::InitCommandHandlerBasicTile>();
    // The list mixes good values with two that name nothing, Mauve and Plaid, to show that a bad
    // command does not stop the others.
    handler->AddCommands({GameFieldCommand(K::ITEM, "HealthHeart"), GameFieldCommand(K::NO_AI_WALK, ""),
                          GameFieldCommand(K::GEM_SINGLE, "Green"), GameFieldCommand(K::GEM_SINGLE, "Mauve"),
                          GameFieldCommand(K::INIT_STATE, "Zeridid"),
                          GameFieldCommand(K::INIT_STATE, "Plaid")});
    // Capturing starts before both the init and the placement call, so a warning is seen whichever
    // of them gives it.
    engine::LogCapture log;
    handler->ActivateCommandsOnInit(tile);
    // Once means that the colour is forced for a single spawn. Plaid comes after Zeridid in the
    // list and must not overwrite it.
    EXPECT_EQ(tile->forceCollectibleType, FieldElement::ForceCollectible::Once);
    EXPECT_EQ(tile->forcedCollectibleType, game::CollectibleType::Zeridid);

    // The last argument marks the first placement; the same call with false further down has to
    // lay nothing.
    handler->ActivateCommandsOnPlacement(tile, nullptr, true);
    Step(80);
    EXPECT_TRUE(tile->noAIWalk);
    ASSERT_EQ(tile->pickups.size(), 1u) << "the heart";
    // Index 1 is the green shard. It leaves the bucket even though the tile, already holding the
    // heart, ends with a single pickup.
    EXPECT_EQ(control->currentShardBucket[1].amount, 0)
        << "the tile's heart leaves no room: the shard is spent";
    EXPECT_TRUE(log.ContainsSubstring("GEM_SINGLE value 'Mauve' names nothing"));
    EXPECT_TRUE(log.ContainsSubstring("INIT_STATE value 'Plaid' names nothing"));

    handler->ActivateCommandsOnPlacement(tile, nullptr, false);
    Step(80);
    EXPECT_EQ(tile->pickups.size(), 1u) << "later placements lay nothing more";

    // A second tile without an item command shows the other outcome: the shard finds room, so the
    // bucket falls to 0 and the pickup is really there.
    FieldElement* other = Tile(1, 0);
    auto* second = other->gameObject()->AddComponent<game::InitCommandHandlerBasicTile>();
    second->AddCommands({GameFieldCommand(K::GEM_SINGLE, "Red")});
    second->ActivateCommandsOnPlacement(other, nullptr, true);
    Step(80);
    EXPECT_EQ(other->pickups.size(), 1u) << "the red chip";
    EXPECT_EQ(control->currentShardBucket[0].amount, 0) << "taken from the bucket";
}

}  // namespace
}  // namespace pickup_tests
