// InventoryKeys: the party-wide save keys: money, gem shards and loose gems, crafted items and recipes, the
// per-level pools of shards still to be found, and the token count of a level's objectives.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/GemColour.h"
#include "board/RecipeIngredient.h"
#include "save/GemInfo.h"
#include "save/OrderedDictionary.h"

namespace game {

class SaveControl;
struct CachedLevelInformation;

class InventoryKeys {
public:
    // Crafted item name to the number held, in first-insertion order.
    using CraftedItemInventory = OrderedDictionary<int>;
    // Level id to its pool; entries in first-insertion order.
    using ShardBuckets = std::vector<std::pair<std::string, std::vector<GemSpawn>>>;

    static std::string ShardsKey(GemColour colour) { return "SHARDS_" + engine::EnumName(colour); }

    // ---- Money (plain integer arithmetic, no lower bound, no save) ----
    static int GetMoney(const SaveControl& save);
    static void SetMoney(SaveControl& save, int money);
    static void AddMoney(SaveControl& save, int amount);
    static void SetMoneyDisplayedInMap(SaveControl& save, int value, bool doSave);
    static int GetMoneyDisplayedInMap(const SaveControl& save);
    static void SetDefaultCash(SaveControl& save);

    // ---- Shards and loose gems ----
    static int GetGemShards(const SaveControl& save, GemColour colour);
    // The count becomes the larger of 0 and count + amount.
    static void AddGemShards(SaveControl& save, GemColour colour, int amount, bool doSave);
    // Shard values by size (shard 2, crystal 3, else 1), summed per colour, added to the shard counts.
    static void GemPickedUp(SaveControl& save, const std::vector<GemInfo>& gemsPickedUp);
    static std::vector<GemInfo> GetAllGems(const SaveControl& save);
    static void SetGems(SaveControl& save, const std::vector<GemInfo>& gems);
    static void RemoveGem(SaveControl& save, const GemInfo& gemToRemove, bool exact);

    // ---- Crafted items and recipes ----
    static CraftedItemInventory GetCraftedItemsInInventory(const SaveControl& save);
    static void SaveCraftedItems(SaveControl& save, const CraftedItemInventory& inventory, bool doSave);
    static void AddCraftedItem(SaveControl& save, std::string_view itemName, bool doSave);
    static void RemoveCraftedItem(SaveControl& save, std::string_view itemName,
                                  const std::vector<RecipeIngredient>* ingredients, bool refundShards,
                                  bool doSave);
    static void ClearCraftedItems(SaveControl& save);
    static void UnlockRecipe(SaveControl& save, std::string_view id);
    static std::optional<std::vector<std::string>> GetUnlockedRecipes(const SaveControl& save);
    static void SetGemMeltdownUnlocked(SaveControl& save, bool unlocked);
    static bool GetGemMeltdownUnlocked(const SaveControl& save);

    // ---- Per-level shard pools ----
    static ShardBuckets GetAllLevelControlShardBuckets(const SaveControl& save);
    static std::optional<std::vector<GemSpawn>> GetLevelControlGemBucket(const SaveControl& save,
                                                                         std::string_view levelID);
    static bool GetShardBucketInitialised(const SaveControl& save, std::string_view levelID);
    static void SetLevelControlGemBucket(SaveControl& save, std::string_view levelID,
                                         const std::vector<GemSpawn>& allowedGems, bool doSave);
    static void ShardsPickedUpAdjustBuckets(SaveControl& save, std::string_view levelID,
                                            const std::vector<GemInfo>& pickedUpShards, bool doSave);

    // ---- Tokens of a level's objectives ----
    static void CountMissionTokens(SaveControl& save, const CachedLevelInformation* levelInformation,
                                   int& tokensCollected, int& tokensTotal);
};

}  // namespace game
