// Tests of the justice coin: a player is credited, Servitor and Prime pass the coin to the nearest other
// player character within 0.6 s, and with nobody to pass it to the coin is spent without credit.
#include "items/PickupJusticeCoin.h"

#include <gtest/gtest.h>

#include "characters/PlayerStateControl.h"
#include "engine/core/Log.h"
#include "items/PickupBoard.h"

namespace pickup_tests {
namespace {

using T = game::PickupType;

class PickupJusticeCoinTest : public PickupBoard {
protected:
    // Registers a one-component coin template, points the control at its path, and only then
    // creates the coin, since creation goes through that path. The coin returned has already
    // landed on (1,0).
    game::PickupJusticeCoin* Coin() {
        engine::TemplateBuilder b("Coin");
        b.root()->AddComponent<game::PickupJusticeCoin>()->pickupType = T::JusticeCoin;
        b.Register("Prefabs/Test/JusticeCoin");
        control->justiceCoinResource = "Prefabs/Test/JusticeCoin";
        auto* coin = dynamic_cast<game::PickupJusticeCoin*>(control->CreateJusticeCoin(false));
        coin->Spawn(Tile(1, 0), Tile(1, 0)->transform().position(), 0.0f, true);
        // At 64 steps a second the half-second arrival takes 32 steps, so 40 leave the coin lying
        // still.
        Step(40);
        return coin;
    }
};

TEST_F(PickupJusticeCoinTest, AServitorPassesTheCoinToTheNearestOtherPlayer) {
    // The players stand in columns 0, 2, 3 and 7. From players[1] in column 2 the others are 2, 1
    // and 5 tiles away, so players[2] must receive the coin.
    Draw({"pHppHHHp"});
    players[1]->playerType = game::PlayerType::Servitor;
    game::PickupJusticeCoin* coin = Coin();
    engine::LogCapture log(false);
    coin->PickedUp(players[1]);
    EXPECT_TRUE(log.Contains("Justice coin picked up by Servitor"));
    Step(30);
    EXPECT_EQ(players[2]->roundJusticeCoins, 0) << "still flying";
    // 30 steps are about 0.47 s; with these 12 it is about 0.66 s, just past the 0.6 s pass.
    Step(12);
    EXPECT_EQ(players[2]->roundJusticeCoins, 1) << "the nearer of the other players";
    EXPECT_EQ(players[0]->roundJusticeCoins + players[1]->roundJusticeCoins + players[3]->roundJusticeCoins,
              0);
    EXPECT_FALSE(coin->isActive());
}

TEST_F(PickupJusticeCoinTest, APrimeAloneSpendsTheCoinAndAnyOtherCollectorIsCredited) {
    // The only other character is an enemy, which does not count as a receiver.
    Draw({"pHe"});
    players[0]->playerType = game::PlayerType::Prime;
    game::PickupJusticeCoin* coin = Coin();
    engine::LogCapture log(false);
    coin->PickedUp(players[0]);
    EXPECT_TRUE(log.Contains("Servitor picked up J-coin but couldnt find another player to pass it to."));
    EXPECT_EQ(players[0]->roundJusticeCoins, 0);
    EXPECT_FALSE(coin->isActive());

    players[0]->playerType = game::PlayerType::Rose;
    coin = Coin();
    coin->PickedUp(players[0]);
    // No Step comes before this check: an ordinary collector is credited within PickedUp itself.
    EXPECT_EQ(players[0]->roundJusticeCoins, 1);
}

}  // namespace
}  // namespace pickup_tests
