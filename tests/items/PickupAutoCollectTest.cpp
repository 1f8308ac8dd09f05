// Tests of the harvester: the tile thresholds of its levels, the player's switch, the staggered flights of
// the pulled pickups and the turn's wait, the "used" flag even with nothing in range, the count's restart,
// and a pickup in flight that is collected only once.
#include <gtest/gtest.h>

#include "characters/PlayerStateControl.h"
#include "items/PickupAutoCollect.h"
#include "items/PickupBoard.h"
#include "save/CharacterKeys.h"

namespace pickup_tests {
namespace {

using T = game::PickupType;

// Places a player with an enabled harvester at the left end of a row, lays coins at chosen columns
// and records the pickups reported by the spawner's event. A test sets the level, lays coins, lets
// 40 steps pass, feeds in tiles and starts the evaluation by hand. Level and tile count must be
// set before that start, since the evaluation begins at once. Outcomes are read from the recorded
// pickups, the harvester's count and the flag in the save.
class PickupAutoCollectTest : public PickupBoard {
protected:
    void SetUp() override {
        PickupBoard::SetUp();
        // The player stands in column 0, so a coin's column is also its distance in units.
        Draw({"pHHHHHHHHH"});
        UseTestKind(T::Coin);
        player = players.front();
        player->playerType = game::PlayerType::Wolf;
        harvester = player->gameObject()->AddComponent<game::PickupAutoCollect>();
        harvester->isEnabled = true;
        harvester->Init(player);
        control->pickupEvents.Add(this, &PickupAutoCollectTest::Collected);
    }
    void Collected(game::CharacterStateControl*, game::Pickup* p) { collected.push_back(p); }

    // A landed pickup on the tile of that column.
    game::Pickup* Lay(int col) {
        game::Pickup* p = control->CreatePickup(T::Coin, {}, false, nullptr);
        p->Spawn(Tile(col, 0), Tile(col, 0)->transform().position(), 0.0f, true);
        return p;
    }
    void Tiles(int n) {
        // Each call adds one to an enabled harvester's count, and the tile may be null: Tiles(10)
        // gives 10.
        for (int i = 0; i < n; ++i) harvester->TileCollected(nullptr);
    }
    // The routine runs up to its first wait inside StartRoutine, so effects that need no flight
    // can be checked without a Step.
    void Evaluate() { harvester->StartRoutine(harvester->EvaluateAndHoover(), "EvaluateAndHoover"); }
    bool UsedFlag() const {
        return game::CharacterKeys::GetEverUsedAutoHarvester(*game::SaveControl::instance());
    }

    game::PlayerStateControl* player = nullptr;
    game::PickupAutoCollect* harvester = nullptr;
    std::vector<game::Pickup*> collected;
};

struct ThresholdCase {
    int level;
    int tiles;
    bool pulls;
};

class PickupAutoCollectThresholdTest : public PickupAutoCollectTest,
                                       public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(PickupAutoCollectThresholdTest, PullsOnlyAtTheTileCountOfTheHarvesterLevel) {
    const ThresholdCase c = GetParam();
    player->harvestorLevel = c.level;
    Lay(2);
    Step(40);
    Tiles(c.tiles);
    Evaluate();
    // 80 steps of 1/64 s are 1.25 s: long enough for a flight of two units, but short of the
    // two-second wait. The 60 steps further down bring the total to 2.19 s, past it.
    Step(80);
    EXPECT_EQ(collected.size(), c.pulls ? 1u : 0u);
    EXPECT_EQ(UsedFlag(), c.pulls);
    EXPECT_EQ(harvester->tilesCollected, c.pulls ? c.tiles : 0) << "the count waits with the turn";
    Step(60);
    EXPECT_EQ(harvester->tilesCollected, 0);
}

// Thresholds are 1000, 10, 9 and 8 tiles for levels 0 to 3. Nine tiles fail at level 1 and pass at
// level 2, which tells those two apart.
INSTANTIATE_TEST_SUITE_P(Levels, PickupAutoCollectThresholdTest,
                         ::testing::Values(ThresholdCase{0, 999, false}, ThresholdCase{0, 1000, true},
                                           ThresholdCase{1, 9, false}, ThresholdCase{1, 10, true},
                                           ThresholdCase{2, 9, true}, ThresholdCase{3, 7, false},
                                           ThresholdCase{3, 8, true}));

TEST_F(PickupAutoCollectTest, PickupsInRangeFlyInOneAfterAnotherAndTheTurnWaitsTwoSeconds) {
    player->harvestorLevel = 1;
    game::Pickup* a = Lay(1);
    game::Pickup* b = Lay(2);
    game::Pickup* c = Lay(3);
    game::Pickup* far = Lay(9);  // nine units away, out of range 5
    Step(40);
    Tiles(10);
    Evaluate();
    Step(47);  // 0.734 s
    EXPECT_TRUE(collected.empty());
    Step(8);  // 0.859 s: the first has flown (0.03 s per unit)
    EXPECT_EQ(collected, (std::vector<game::Pickup*>{a}));
    Step(10);  // 1.016 s
    EXPECT_EQ(collected, (std::vector<game::Pickup*>{a, b}));
    Step(10);  // 1.172 s
    EXPECT_EQ(collected, (std::vector<game::Pickup*>{a, b, c}));
    EXPECT_TRUE(far->isActive());
    EXPECT_EQ(harvester->tilesCollected, 10);
    Step(55);  // 2.03 s
    EXPECT_EQ(harvester->tilesCollected, 0);
    EXPECT_TRUE(UsedFlag());
}

TEST_F(PickupAutoCollectTest, WithTheSwitchOffNothingIsPulledAndTheFlagStaysUnset) {
    player->harvestorLevel = 3;
    // The switch is stored per player type, so it must name Wolf, the type given in SetUp.
    game::CharacterKeys::SetPlayerHarvestEnabled(*game::SaveControl::instance(), game::PlayerType::Wolf,
                                                 false);
    Lay(1);
    Step(40);
    Tiles(20);
    Evaluate();
    Step(150);
    EXPECT_TRUE(collected.empty());
    EXPECT_FALSE(UsedFlag());
    // Twenty tiles exceed level 3's threshold of 8, so only the switch holds the coin back; the
    // count restarts all the same.
    EXPECT_EQ(harvester->tilesCollected, 0);
}

TEST_F(PickupAutoCollectTest, WithNothingInRangeTheFlagIsSetAndTheCountRestartsAtOnce) {
    player->harvestorLevel = 3;
    Lay(9);
    Step(40);
    Tiles(8);
    Evaluate();
    EXPECT_TRUE(UsedFlag());
    EXPECT_EQ(harvester->tilesCollected, 0) << "no wait without a flight";
    Step(150);
    EXPECT_TRUE(collected.empty());
}

TEST_F(PickupAutoCollectTest, APickupTakenDuringItsFlightIsCollectedOnce) {
    player->harvestorLevel = 3;
    game::Pickup* p = Lay(4);
    Step(40);
    Tiles(8);
    Evaluate();
    Step(49);  // in its flight
    // Collects the coin by hand in mid-flight. The 80 steps after it let the flight run out, which
    // must not raise a second event.
    p->PickedUp(player);
    Step(80);
    EXPECT_EQ(collected.size(), 1u);
}

TEST_F(PickupAutoCollectTest, ADisabledHarvesterCountsNothingAndADeadOwnerPullsNothing) {
    player->harvestorLevel = 3;
    harvester->isEnabled = false;
    Tiles(8);
    EXPECT_EQ(harvester->tilesCollected, 0);
    harvester->isEnabled = true;
    Lay(1);
    Step(40);
    Tiles(8);
    // Killed only after the eight tiles have counted, so the threshold is met and the owner's
    // state alone prevents the pull.
    player->state = game::CharacterStateControl::State::Killed;
    Evaluate();
    Step(150);
    EXPECT_TRUE(collected.empty());
}

}  // namespace
}  // namespace pickup_tests
