// Tests of what a killed enemy leaves behind: its kill drops around its tile first, then its health heart on
// the tile itself; no heart when it is not marked to drop one; nothing while the level locks pickups.
#include <gtest/gtest.h>

#include "items/PickupBoard.h"
#include "items/PickupHealthHeart.h"

namespace pickup_tests {
namespace {

using T = game::PickupType;

class EnemyDeathDropsTest : public PickupBoard {
protected:
    void SetUp() override {
        PickupBoard::SetUp();
        Draw({"HHH", "HeH", "HHH"});
        centre = enemy->characterFieldElement.get();
        // The kill drops are plain coins; the heart is the game's own.
        control->coinResource = "Prefabs/Pickups/PickupCoin";
        Weights(1, 0, 0);
        AlwaysDrop(2);
    }
    void Kill() { enemy->KillCharacter(nullptr, {}, SpecialDeathType::None, true); }

    FieldElement* centre = nullptr;
};

TEST_F(EnemyDeathDropsTest, KillDropsComeFirstAroundTheTileAndTheHeartLastOnIt) {
    Kill();
    ASSERT_EQ(ActiveTypes(), (std::vector<T>{T::Coin, T::Coin, T::HealthHeart}));
    for (int i = 0; i < 2; ++i) {
        FieldElement* tile = control->activePickups[static_cast<size_t>(i)]->fieldElement.get();
        EXPECT_NE(tile, centre);
        EXPECT_TRUE(Near(tile, centre, 1));
    }
    game::Pickup* heart = control->activePickups.back().get();
    EXPECT_TRUE(dynamic_cast<game::PickupHealthHeart*>(heart));
    EXPECT_EQ(heart->fieldElement.get(), centre);
    ASSERT_EQ(centre->pickups.size(), 1u);
    EXPECT_EQ(centre->pickups.front().get(), heart);
    EXPECT_EQ(enemy->state, CharacterStateControl::State::Killed);
}

TEST_F(EnemyDeathDropsTest, AnEnemyNotMarkedForAHeartDropsOnlyItsKillDrops) {
    enemy->spawnHeartOnDeath = false;
    Kill();
    EXPECT_EQ(ActiveTypes(), (std::vector<T>{T::Coin, T::Coin}));
    EXPECT_TRUE(centre->pickups.empty());
}

TEST_F(EnemyDeathDropsTest, LockedPickupsLeaveNothingBehind) {
    control->lockPickupSpawning = true;
    Kill();
    EXPECT_TRUE(control->activePickups.empty());
    EXPECT_EQ(enemy->state, CharacterStateControl::State::Killed);
}

}  // namespace
}  // namespace pickup_tests
