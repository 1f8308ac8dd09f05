// Tests of the party-wide save keys: shards and gems, crafted items, level shard pools, money and the
// token count of a level's objectives.
#include "save/InventoryKeys.h"

#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "board/CachedLevelInformation.h"
#include "engine/core/Log.h"

using game::GemColour;
using game::GemInfo;
using game::GemMode;
using game::GemSize;
using game::GemSpawn;
using game::InventoryKeys;

namespace {

// Checks the inventory calls by their results and, in several tests, by the exact JSON they store,
// so member order and enum numbers are part of what must not change. InventoryKeys is handed the
// save on each call, and the tests read the same save back. Gems come from Gem(), which sets both
// durabilities to one value; its defaults let a test spell out only what matters, and a gem made
// with other values differs just in durability and mode.
GemInfo Gem(GemColour colour, GemSize size, int durability = 3, GemMode mode = GemMode::Inactive) {
    GemInfo g;
    g.gemColour = colour;
    g.gemSize = size;
    g.maxDurability = durability;
    g.currDurability = durability;
    g.gemMode = mode;
    return g;
}

class InventoryKeysTest : public save_test::SaveFixture {};

// The red chip and crystal add up to 4 shards, the blue shard gives 2.
TEST_F(InventoryKeysTest, PickedUpGemsTurnIntoShardsBySize) {
    InventoryKeys::GemPickedUp(save(),
                               {Gem(GemColour::Red, GemSize::Chip), Gem(GemColour::Blue, GemSize::Shard),
                                Gem(GemColour::Red, GemSize::Crystal)});
    EXPECT_EQ(save().GetInt("SHARDS_Red"), 4);
    EXPECT_EQ(save().GetInt("SHARDS_Blue"), 2);
    InventoryKeys::AddGemShards(save(), GemColour::Green, 30, false);
    // 30 less 50 would be -20; the count stops at 0.
    InventoryKeys::AddGemShards(save(), GemColour::Green, -50, false);
    EXPECT_EQ(InventoryKeys::GetGemShards(save(), GemColour::Green), 0);
}

TEST_F(InventoryKeysTest, LooseRemovalIgnoresDurabilityAndModeButNeverTakesUnknownGems) {
    // One gem of unknown colour, one of unknown size, and one ordinary gem whose durability and
    // mode differ from the defaults of Gem().
    InventoryKeys::SetGems(save(),
                           {Gem(GemColour::Unknown, GemSize::Chip), Gem(GemColour::Red, GemSize::Unknown),
                            Gem(GemColour::Red, GemSize::Chip, 9, GemMode::Offensive)});
    // Colour and size match the first gem, yet it stays: an unknown colour never counts as a match
    // in loose removal.
    InventoryKeys::RemoveGem(save(), Gem(GemColour::Unknown, GemSize::Chip), false);
    EXPECT_EQ(InventoryKeys::GetAllGems(save()).size(), 3u);
    // The stored gem has durability 9 and is Offensive, the one asked for has 3 and is Inactive,
    // so exact removal finds nothing.
    InventoryKeys::RemoveGem(save(), Gem(GemColour::Red, GemSize::Chip), true);
    EXPECT_EQ(InventoryKeys::GetAllGems(save()).size(), 3u) << "exact needs all five members";
    InventoryKeys::RemoveGem(save(), Gem(GemColour::Red, GemSize::Chip), false);
    auto left = InventoryKeys::GetAllGems(save());
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1].gemSize, GemSize::Unknown);
    // Enums are stored as numbers, here 3 for Red and 1 for Chip. Renumbering them would change
    // the meaning of saves already written.
    EXPECT_EQ(save().GetString("GEM_INVENTORY"),
              R"([{"maxDurability":3,"currDurability":3,"gemMode":0,"gemColour":0,"gemSize":1},)"
              R"({"maxDurability":3,"currDurability":3,"gemMode":0,"gemColour":3,"gemSize":0}])");
}

TEST_F(InventoryKeysTest, CraftedItemsCountUpAndDownAndRefundTheirShards) {
    InventoryKeys::AddCraftedItem(save(), "Ember", false);
    InventoryKeys::AddCraftedItem(save(), "Ember", false);
    InventoryKeys::AddCraftedItem(save(), "Frost", false);
    std::vector<game::RecipeIngredient> recipe = {{GemColour::Red, 2}, {GemColour::Orange, 1}};
    // Ember goes from 2 to 1 and its ingredients come back, 2 red among them.
    InventoryKeys::RemoveCraftedItem(save(), "Ember", &recipe, true, false);
    InventoryKeys::RemoveCraftedItem(save(), "Frost", &recipe, false, false);
    // An item used up keeps its entry with a count of 0. Frost was removed without a refund, so
    // red stays at 2 and not 4.
    EXPECT_EQ(save().GetString("CRAFTED_ITEM_INVENTORY"), R"({"Ember":1,"Frost":0})");
    EXPECT_EQ(InventoryKeys::GetGemShards(save(), GemColour::Red), 2);

    engine::LogCapture log;
    // With a count of 0 nothing is taken and nothing refunded, even though a refund is asked for;
    // otherwise shards could be gained from items the player lacks.
    InventoryKeys::RemoveCraftedItem(save(), "Frost", &recipe, true, false);
    EXPECT_TRUE(
        log.Contains("Went to remove a Crafted Item: Frost, but player has none. How could this be?"));
    EXPECT_EQ(InventoryKeys::GetGemShards(save(), GemColour::Red), 2);
    // A null recipe is accepted, and a name never crafted does not gain an entry.
    InventoryKeys::RemoveCraftedItem(save(), "Unknown", nullptr, true, false);
    EXPECT_EQ(InventoryKeys::GetCraftedItemsInInventory(save()).size(), 2u);
}

TEST_F(InventoryKeysTest, PickedUpShardsLowerTheLevelsPoolAndAnEmptyPoolIsNotWritten) {
    InventoryKeys::SetLevelControlGemBucket(save(), "Level0", {{GemColour::Red, 1}, {GemColour::Blue, 3}},
                                            false);
    EXPECT_TRUE(InventoryKeys::GetShardBucketInitialised(save(), "Level0"));
    // Two red gems are picked up from a pool of 1. The pool stops at 0, its entry stays, and blue
    // is untouched.
    InventoryKeys::ShardsPickedUpAdjustBuckets(
        save(), "Level0", {Gem(GemColour::Red, GemSize::Shard), Gem(GemColour::Red, GemSize::Chip)}, false);
    auto bucket = InventoryKeys::GetLevelControlGemBucket(save(), "Level0");
    ASSERT_TRUE(bucket);
    EXPECT_EQ(*bucket, (std::vector<GemSpawn>{{GemColour::Red, 0}, {GemColour::Blue, 3}}));

    // The stored text is compared before and after, because even an empty entry for "Elsewhere"
    // would make that level count as initialised.
    std::string before = save().GetString("LEVEL_SHARD_BUCKETS");
    InventoryKeys::ShardsPickedUpAdjustBuckets(save(), "Elsewhere", {Gem(GemColour::Red, GemSize::Chip)},
                                               false);
    EXPECT_EQ(save().GetString("LEVEL_SHARD_BUCKETS"), before);
    EXPECT_FALSE(InventoryKeys::GetShardBucketInitialised(save(), "Elsewhere"));
    EXPECT_EQ(before, R"({"Level0":[{"colour":3,"amount":0},{"colour":7,"amount":3}]})");
}

// In an ordinary level the win counts 1 whatever its listed award: 1 + 3 for Quick is 4 of 1 + 2 +
// 3 = 6. In a Justice level the listed 5 counts, giving 5 + 3 = 8 of 10.
TEST_F(InventoryKeysTest, MissionTokensCountTheWinAndTheCompletedOptionalObjectives) {
    game::CachedLevelInformation info;
    info.levelName = "Ch1.02";
    info.uiMissionNames = {"Win", "NoDamage", "Quick"};
    info.missionTokensAwarded = {5, 2, 3};
    save().SetLevelComplete("Ch1.02", false);
    save().SetMissionComplete("Ch1.02", "Quick", true);
    // Starting at -1 shows whether the call really writes both outputs.
    int collected = -1, total = -1;
    InventoryKeys::CountMissionTokens(save(), &info, collected, total);
    EXPECT_EQ(collected, 4);
    EXPECT_EQ(total, 6);
    info.missionType = game::MissionType::Justice;
    InventoryKeys::CountMissionTokens(save(), &info, collected, total);
    EXPECT_EQ(collected, 8);
    EXPECT_EQ(total, 10);
    InventoryKeys::CountMissionTokens(save(), nullptr, collected, total);
    EXPECT_EQ(collected + total, 0);
}

// 40 less 100 stays at -60, unlike shards, which stop at 0.
TEST_F(InventoryKeysTest, MoneyHasNoLowerBound) {
    InventoryKeys::AddMoney(save(), 40);
    InventoryKeys::AddMoney(save(), -100);
    EXPECT_EQ(InventoryKeys::GetMoney(save()), -60);
    InventoryKeys::SetDefaultCash(save());
    EXPECT_EQ(InventoryKeys::GetMoney(save()), 0);
    InventoryKeys::UnlockRecipe(save(), "Ember");
    // Unlocking is idempotent: the second call for the same name leaves one entry.
    InventoryKeys::UnlockRecipe(save(), "Ember");
    EXPECT_EQ(InventoryKeys::GetUnlockedRecipes(save())->size(), 1u);
}

}  // namespace
