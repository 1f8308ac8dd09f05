// Tests of the swallowed loot: gems swallowed in order come back as stolen chips around the dead enemy, many
// swallowed coins give back one, the health bar's marks follow, and no cure takes either effect away.
#include "combat/GobbledGemEffect.h"

#include <gtest/gtest.h>

#include "combat/EffectBoard.h"
#include "combat/GobbledJusticeCoinEffect.h"
#include "items/PickupEvilGem.h"
#include "items/PickupJusticeCoin.h"

namespace effect_tests {
namespace {

// Lets an enemy swallow gems and coins, kills it, and looks through the spawner's active pickups
// for what came back. SetUp registers small gem and coin templates and points the spawner at them,
// so swallowed and returned loot is built from these. The enemy has to die by a real hit, since
// its death is what releases the loot, and the steps after the hit give the drops time to appear.
class GobbledGemEffectTest : public EffectBoard {
protected:
    void SetUp() override {
        EffectBoard::SetUp();
        // The enemy goes to the centre of the 5 x 5 board, on the dot, so there are tiles on every
        // side to take the drops.
        Draw({"HMRWH", "MRWHM", "RW.HR", "WHMRW", "HMRWH"});
        enemy = Foe("Gobbler", 2, 2);
        engine::TemplateBuilder gem("PickupEvilGem");
        gem.root()->AddComponent<PickupEvilGem>()->pickupType = PickupType::EvilGem;
        gem.Register("Prefabs/Test/PickupEvilGem");
        control->evilGemResource = "Prefabs/Test/PickupEvilGem";
        engine::TemplateBuilder coin("PickupJusticeCoin");
        coin.root()->AddComponent<PickupJusticeCoin>()->pickupType = PickupType::JusticeCoin;
        coin.Register("Prefabs/Test/PickupJusticeCoin");
        control->justiceCoinResource = "Prefabs/Test/PickupJusticeCoin";
    }
    // A gem of that colour swallowed by the enemy the way a walk over it would.
    void Swallow(GemColour colour, GemSize size) {
        PickupEvilGem* gem = control->CreateEvilGem(size, colour);
        ASSERT_TRUE(gem);
        // Calls the pickup directly with the enemy as collector, so no movement is needed.
        gem->PickedUp(enemy);
    }
};

TEST_F(GobbledGemEffectTest, ARedThenABlueGemComeBackAsTwoStolenChipsWithinTwoTiles) {
    Swallow(GemColour::Red, GemSize::Crystal);
    Swallow(GemColour::Blue, GemSize::Shard);
    auto* belly = Effect<GobbledGemEffect>(enemy, Type::Gobbled_Gem);
    ASSERT_TRUE(belly);
    ASSERT_EQ(belly->gobbledGems.size(), 2u);
    EXPECT_TRUE(EnemyView(enemy)->gemMark);

    // Kept before the kill, so that the distances are measured from where the enemy stood.
    FieldElement* tile = enemy->characterFieldElement.get();
    // With 1 health left, the hit of 5 is sure to be deadly.
    enemy->currHealth = 1;
    Hit(enemy, 5);
    Step(64);
    std::vector<GemColour> colours;
    for (const auto& p : control->activePickups) {
        auto* gem = dynamic_cast<PickupEvilGem*>(p.get());
        if (!gem) continue;
        colours.push_back(gem->gemInfo.gemColour);
        // Size is lost and colour kept: the Crystal and the Shard both come back as Chips.
        EXPECT_EQ(gem->gemInfo.gemSize, GemSize::Chip);
        EXPECT_TRUE(gem->isStolen);
        EXPECT_TRUE(Near(gem->fieldElement.get(), tile, 2));
    }
    // Compares a list and not a set, so the drops must also appear in the order they were
    // swallowed.
    EXPECT_EQ(colours, (std::vector<GemColour>{GemColour::Red, GemColour::Blue}));
    EXPECT_FALSE(EnemyView(enemy)->gemMark);
    EXPECT_TRUE(belly->gobbledGems.empty());
}

TEST_F(GobbledGemEffectTest, TwoSwallowedCoinsGiveBackOneAndNoCureTakesEitherEffect) {
    enemy->JusticeCoinCollected();
    enemy->JusticeCoinCollected();
    Swallow(GemColour::Green, GemSize::Chip);
    EXPECT_TRUE(EnemyView(enemy)->coinMark);
    // Both coins share one effect, each as an endless entry of its own. Even so, a single coin
    // comes back at death.
    EXPECT_EQ(Holder(enemy)->GetEffect(Type::Gobbled_Justice)->GetDurations(), (std::vector<int>{-1, -1}));
    // The two cures are called one after the other, and both effects must outlast the pair.
    Holder(enemy)->RemoveNegativeEffects();
    Holder(enemy)->RemoveAllStatusEffects();
    EXPECT_TRUE(Holder(enemy)->HasEffect(Type::Gobbled_Justice));
    EXPECT_TRUE(Holder(enemy)->HasEffect(Type::Gobbled_Gem));

    FieldElement* tile = enemy->characterFieldElement.get();
    enemy->currHealth = 1;
    Hit(enemy, 5);
    Step(64);
    // The swallowed green gem drops too, so only pickups of the coin type are counted.
    int coins = 0;
    for (const auto& p : control->activePickups)
        if (p && p->pickupType == PickupType::JusticeCoin) {
            ++coins;
            EXPECT_TRUE(p->isStolen);
            EXPECT_TRUE(Near(p->fieldElement.get(), tile, 1));
        }
    EXPECT_EQ(coins, 1);
    EXPECT_FALSE(EnemyView(enemy)->coinMark);
}

}  // namespace
}  // namespace effect_tests
