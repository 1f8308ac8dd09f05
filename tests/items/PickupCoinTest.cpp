// Tests of the coin pickups: a player walking onto one sees its worth and the running level counts it.
#include <gtest/gtest.h>

#include "engine/content/Reflection.h"
#include "items/PickupBoard.h"
#include "items/PickupCoin.h"
#include "level/LevelControl.h"

// A player avatar that keeps the texts shown over it.
class CoinTextPlayer : public game::Player {
public:
    std::vector<std::string> shown;
    void DisplayUIInfo(const std::string& info, bool) override { shown.push_back(info); }
};
VQZ_COMPONENT(CoinTextPlayer, game::Player) {}

namespace pickup_tests {
namespace {

using T = game::PickupType;

class PickupCoinTest : public PickupBoard {};

TEST_F(PickupCoinTest, EachCoinSizeShowsAndCountsItsWorthWhenAPlayerWalksOntoIt) {
    Draw({"...."});
    auto* level = engine::SceneObject::Create("LevelDefinition")->AddComponent<game::LevelControl>();
    loop->currLevelControl = level;
    auto* walker = Place<PlayerStateControl, CoinTextPlayer>("Hero", 0, 0, 10);
    const T sizes[] = {T::Coin, T::Coin_Med, T::Coin_Large};
    for (int i = 0; i < 3; ++i) control->SpawnPickup(sizes[i], Tile(i + 1, 0));

    walker->numActionsRemainThisTurn = 1;
    walker->movementPath = {Tile(1, 0), Tile(2, 0), Tile(3, 0)};
    engine::RoutineHandle walk = walker->StartRoutine(walker->MovementPhaseCoroutine());
    ASSERT_TRUE(StepUntil([&] { return !walk.IsRunning(); }, 3000));

    auto* avatar = static_cast<CoinTextPlayer*>(walker->characterModelRef.get());
    EXPECT_EQ(avatar->shown, (std::vector<std::string>{"+1 Coins", "+5 Coins", "+10 Coins"}));
    EXPECT_EQ(level->coinsPickedUpThisLevel, 16);
    EXPECT_TRUE(control->activePickups.empty());
}

}  // namespace
}  // namespace pickup_tests
