// InventoryKeys: party-wide save keys over the save's typed accessors.
#include "save/InventoryKeys.h"

#include <algorithm>

#include "board/CachedLevelInformation.h"
#include "engine/core/Log.h"
#include "save/SaveControl.h"
#include "save/SaveJson.h"

namespace game {

namespace {

// Turns party-wide values into entries of a SaveControl and back. Plain numbers and flags go
// straight through its typed accessors, while loose gems, crafted items, recipes and shard pools
// are each packed as JSON text under one key. Nothing is cached between calls: a change to a
// packed value reads the whole text, alters the copy and writes it all back. Setters change the
// SaveControl at once, but save.Save() runs only where a doSave argument is true, so a caller can
// group several changes under one save.
constexpr const char* kMoney = "MONEY";
constexpr const char* kMoneyShown = "MONEY_DISPLAYED_ON_MAP";
constexpr const char* kGems = "GEM_INVENTORY";
constexpr const char* kCrafted = "CRAFTED_ITEM_INVENTORY";
constexpr const char* kRecipes = "RECIPES";
constexpr const char* kMeltdown = "GEM_MELTDOWN_UNLOCKED";
constexpr const char* kBuckets = "LEVEL_SHARD_BUCKETS";

// Any size other than Shard and Crystal counts 1, GemSize::Unknown included, so a gem of unknown
// size still adds to its colour.
int ShardValue(GemSize size) {
    switch (size) {
        case GemSize::Shard:
            return 2;
        case GemSize::Crystal:
            return 3;
        default:
            return 1;
    }
}

// Entries that GemSpawn::FromJson rejects are dropped and the others keep their order, so one bad
// record does not cost the level its pool. A value that is no list gives an empty pool.
std::vector<GemSpawn> BucketFrom(const SaveJson::Value& value, const std::string& context) {
    std::vector<GemSpawn> out;
    if (!value.is_array()) {
        engine::Log::Warning("{}: a shard pool is not a list", context);
        return out;
    }
    for (const auto& entry : value)
        if (auto spawn = GemSpawn::FromJson(entry, context)) out.push_back(*spawn);
    return out;
}

SaveJson::Value BucketTo(const std::vector<GemSpawn>& bucket) {
    SaveJson::Value list = SaveJson::Value::array();
    for (const auto& spawn : bucket) list.push_back(spawn.ToJson());
    return list;
}

}  // namespace

// ---- Money ----

int InventoryKeys::GetMoney(const SaveControl& save) {
    return save.GetInt(kMoney);
}
void InventoryKeys::SetMoney(SaveControl& save, int money) {
    save.SetInt(kMoney, money);
}
void InventoryKeys::AddMoney(SaveControl& save, int amount) {
    SetMoney(save, GetMoney(save) + amount);
}

// The shown amount has its own key, so changing it leaves the money the party holds as it is.
void InventoryKeys::SetMoneyDisplayedInMap(SaveControl& save, int value, bool doSave) {
    save.SetInt(kMoneyShown, value);
    if (doSave) save.Save();
}

int InventoryKeys::GetMoneyDisplayedInMap(const SaveControl& save) {
    return save.GetInt(kMoneyShown);
}

// Both amounts are reset together so that the map does not start with a figure different from the
// real one. The caller has to save.
void InventoryKeys::SetDefaultCash(SaveControl& save) {
    SetMoney(save, 0);
    save.SetInt(kMoneyShown, 0);
}

// ---- Shards and loose gems ----

int InventoryKeys::GetGemShards(const SaveControl& save, GemColour colour) {
    return save.GetInt(ShardsKey(colour));
}

void InventoryKeys::AddGemShards(SaveControl& save, GemColour colour, int amount, bool doSave) {
    // Clamped because amount may be negative: 3 held and an amount of -5 gives max(0, -2), so 0 is
    // stored.
    save.SetInt(ShardsKey(colour), std::max(0, GetGemShards(save, colour) + amount));
    if (doSave) save.Save();
}

void InventoryKeys::GemPickedUp(SaveControl& save, const std::vector<GemInfo>& gemsPickedUp) {
    std::vector<std::pair<GemColour, int>> sums;  // colours in order of first appearance
    // Summing first means one read and one write per colour, however many gems there are. A Shard
    // and a Crystal of the same colour add up to 2 + 3 = 5 and reach AddGemShards as a single
    // amount.
    for (const auto& gem : gemsPickedUp) {
        auto it =
            std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == gem.gemColour; });
        if (it == sums.end()) {
            sums.emplace_back(gem.gemColour, ShardValue(gem.gemSize));
        } else {
            it->second += ShardValue(gem.gemSize);
        }
    }
    for (const auto& [colour, amount] : sums) AddGemShards(save, colour, amount, false);
}

std::vector<GemInfo> InventoryKeys::GetAllGems(const SaveControl& save) {
    std::vector<GemInfo> out;
    auto doc = SaveJson::Parse(save.GetString(kGems), kGems);
    // A missing document or a JSON null means no gems and is not reported here; any other value
    // that is no list is logged first.
    if (!doc || doc->is_null()) return out;
    if (!doc->is_array()) {
        engine::Log::Warning("{}: expected a list of gem records", SaveJson::KeyContext(kGems));
        return out;
    }
    for (const auto& entry : *doc)
        if (auto gem = GemInfo::FromJson(entry, kGems)) out.push_back(*gem);
    return out;
}

// Replaces the whole stored list, so a caller changing one gem must pass the others too. It does
// not save.
void InventoryKeys::SetGems(SaveControl& save, const std::vector<GemInfo>& gems) {
    SaveJson::Value list = SaveJson::Value::array();
    for (const auto& gem : gems) list.push_back(gem.ToJson());
    save.SetString(kGems, SaveJson::Dump(list));
}

// Takes out at most one gem, the first that matches. With exact the decision is left to
// GemInfo::Compare, otherwise equal colour and size are enough. When nothing matches, the stored
// text is not rewritten.
void InventoryKeys::RemoveGem(SaveControl& save, const GemInfo& gemToRemove, bool exact) {
    auto gems = GetAllGems(save);
    for (auto it = gems.begin(); it != gems.end(); ++it) {
        // Records of unknown colour or size are passed over in both modes, so they stay in the
        // list even when gemToRemove is unknown in the same way.
        if (it->gemColour == GemColour::Unknown || it->gemSize == GemSize::Unknown) continue;
        bool match = exact ? it->Compare(gemToRemove)
                           : it->gemColour == gemToRemove.gemColour && it->gemSize == gemToRemove.gemSize;
        if (!match) continue;
        // Erasing invalidates the iterator, so the method must write and return here instead of
        // going on with the loop.
        gems.erase(it);
        SetGems(save, gems);
        return;
    }
}

// ---- Crafted items and recipes ----

InventoryKeys::CraftedItemInventory InventoryKeys::GetCraftedItemsInInventory(const SaveControl& save) {
    CraftedItemInventory inventory;
    auto doc = SaveJson::Parse(save.GetString(kCrafted), kCrafted);
    if (!doc || doc->is_null()) return inventory;
    if (!doc->is_object()) {
        engine::Log::Warning("{}: expected an object of item counts", SaveJson::KeyContext(kCrafted));
        return inventory;
    }
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        // A count such as 2.5 or a quoted number is left out with a warning while the other items
        // are kept. The next SaveCraftedItems rewrites the whole object, so a skipped item then
        // disappears from the save.
        if (it.value().is_number_integer()) {
            inventory.Set(it.key(), it.value().get<int>());
        } else {
            engine::Log::Warning("{}: item '{}' has no whole count", SaveJson::KeyContext(kCrafted),
                                 it.key());
        }
    }
    return inventory;
}

void InventoryKeys::SaveCraftedItems(SaveControl& save, const CraftedItemInventory& inventory, bool doSave) {
    SaveJson::Value object = SaveJson::Value::object();
    for (const auto& [name, count] : inventory) object[name] = count;
    save.SetString(kCrafted, SaveJson::Dump(object));
    if (doSave) save.Save();
}

void InventoryKeys::AddCraftedItem(SaveControl& save, std::string_view itemName, bool doSave) {
    auto inventory = GetCraftedItemsInInventory(save);
    const int* count = inventory.Find(itemName);
    // The new count is worked out before Set runs, so the pointer from Find is not used after the
    // entries may have moved. A name not yet present starts at 1.
    inventory.Set(itemName, count ? *count + 1 : 1);
    SaveCraftedItems(save, inventory, doSave);
}

void InventoryKeys::RemoveCraftedItem(SaveControl& save, std::string_view itemName,
                                      const std::vector<RecipeIngredient>* ingredients, bool refundShards,
                                      bool doSave) {
    // An item that has no entry ends the call silently, and one whose count is 0 or less ends it
    // with a warning. Neither case refunds shards or saves.
    auto inventory = GetCraftedItemsInInventory(save);
    const int* count = inventory.Find(itemName);
    if (!count) return;
    if (*count <= 0) {
        engine::Log::Warning("Went to remove a Crafted Item: {}, but player has none. How could this be?",
                             itemName);
        return;
    }
    // The entry stays at 0 instead of vanishing, because OrderedDictionary cannot remove a single
    // key. One held therefore becomes a stored 0, which the check above catches on the next call.
    inventory.Set(itemName, *count - 1);
    // The inner writes pass false so that the one Save at the end covers both the removed item and
    // its refund.
    SaveCraftedItems(save, inventory, false);
    if (refundShards && ingredients)
        for (const auto& ingredient : *ingredients)
            AddGemShards(save, ingredient.color, ingredient.amount, false);
    if (doSave) save.Save();
}

void InventoryKeys::ClearCraftedItems(SaveControl& save) {
    save.SetString(kCrafted, "");
}

void InventoryKeys::UnlockRecipe(SaveControl& save, std::string_view id) {
    auto recipes = SaveJson::ReadStringList(save.GetString(kRecipes), kRecipes);
    // An id already in the list leaves the stored text untouched, so unlocking twice is harmless
    // and adds no duplicate.
    if (std::find(recipes.begin(), recipes.end(), id) != recipes.end()) return;
    recipes.emplace_back(id);
    save.SetString(kRecipes, SaveJson::Dump(SaveJson::ToValue(recipes)));
}

// None means that no list is stored, which a caller can tell apart from a stored list without
// recipes.
std::optional<std::vector<std::string>> InventoryKeys::GetUnlockedRecipes(const SaveControl& save) {
    auto doc = SaveJson::Parse(save.GetString(kRecipes), kRecipes);
    if (!doc || doc->is_null()) return std::nullopt;
    return SaveJson::StringListFrom(*doc, kRecipes);
}

void InventoryKeys::SetGemMeltdownUnlocked(SaveControl& save, bool unlocked) {
    save.SetBool(kMeltdown, unlocked);
}

bool InventoryKeys::GetGemMeltdownUnlocked(const SaveControl& save) {
    return save.GetBool(kMeltdown);
}

// ---- Per-level shard pools ----

InventoryKeys::ShardBuckets InventoryKeys::GetAllLevelControlShardBuckets(const SaveControl& save) {
    ShardBuckets out;
    auto doc = SaveJson::Parse(save.GetString(kBuckets), kBuckets);
    if (!doc || doc->is_null()) return out;
    if (!doc->is_object()) {
        engine::Log::Warning("{}: expected an object of shard pools", SaveJson::KeyContext(kBuckets));
        return out;
    }
    // The level id goes into the context, so a warning names the pool at fault. A pool of the
    // wrong kind still gets an entry, with an empty list.
    for (auto it = doc->begin(); it != doc->end(); ++it)
        out.emplace_back(
            it.key(), BucketFrom(it.value(), SaveJson::KeyContext(std::string(kBuckets) + "." + it.key())));
    return out;
}

std::optional<std::vector<GemSpawn>> InventoryKeys::GetLevelControlGemBucket(const SaveControl& save,
                                                                             std::string_view levelID) {
    // Each lookup parses the pools of all levels, so fetch once and reuse the result when calling
    // in a loop. The returned pool is a copy; changes to it count only after
    // SetLevelControlGemBucket.
    for (auto& [id, bucket] : GetAllLevelControlShardBuckets(save))
        if (id == levelID) return bucket;
    return std::nullopt;
}

// Tells whether a pool is stored, not whether shards are left in it: an empty pool also answers
// true.
bool InventoryKeys::GetShardBucketInitialised(const SaveControl& save, std::string_view levelID) {
    return GetLevelControlGemBucket(save, levelID).has_value();
}

void InventoryKeys::SetLevelControlGemBucket(SaveControl& save, std::string_view levelID,
                                             const std::vector<GemSpawn>& allowedGems, bool doSave) {
    // ShardsPickedUpAdjustBuckets writes through this method as well, so the message also appears
    // when an existing pool is updated.
    engine::Log::Info("Initialising Gem Bucket for level: {}", levelID);
    // All levels share one key, so the other pools have to be read and written back along with
    // this one. A known level keeps its place and a new one goes to the end.
    auto buckets = GetAllLevelControlShardBuckets(save);
    auto it = std::find_if(buckets.begin(), buckets.end(), [&](const auto& b) { return b.first == levelID; });
    if (it == buckets.end()) {
        buckets.emplace_back(std::string(levelID), allowedGems);
    } else {
        it->second = allowedGems;
    }
    SaveJson::Value object = SaveJson::Value::object();
    for (const auto& [id, bucket] : buckets) object[id] = BucketTo(bucket);
    save.SetString(kBuckets, SaveJson::Dump(object));
    if (doSave) save.Save();
}

void InventoryKeys::ShardsPickedUpAdjustBuckets(SaveControl& save, std::string_view levelID,
                                                const std::vector<GemInfo>& pickedUpShards, bool doSave) {
    engine::Log::Info("{} shards were picked up this level", pickedUpShards.size());
    auto bucket = GetLevelControlGemBucket(save, levelID);
    // With no pool, an empty pool or no pickups, nothing is written, and nothing is saved even
    // when doSave is true.
    if (!bucket || bucket->empty() || pickedUpShards.empty()) return;
    // Each gem takes one piece, whatever its size, from every entry of its colour. Two pickups
    // turn an amount of 3 into 1, and an amount of 0 stays 0.
    for (const auto& gem : pickedUpShards)
        for (auto& entry : *bucket)
            if (entry.colour == gem.gemColour) entry.amount = std::max(0, entry.amount - 1);
    SetLevelControlGemBucket(save, levelID, *bucket, doSave);
}

// ---- Tokens of a level's objectives ----

void InventoryKeys::CountMissionTokens(SaveControl& save, const CachedLevelInformation* info,
                                       int& tokensCollected, int& tokensTotal) {
    // The totals are cleared before the null check, so a call without level information reports 0
    // of 0 and no stale values.
    tokensCollected = 0;
    tokensTotal = 0;
    if (!info) return;
    // Entry 0 is the award for winning, and later entries pair with the objective name at the same
    // index. On a won Story level with awards 5, 2, 3 and only objective 1 complete, the total is
    // 1 + 2 + 3 = 6 and 1 + 2 = 3 are collected; the 5 is not used.
    for (size_t i = 0; i < info->missionTokensAwarded.size(); ++i) {
        int award = info->missionTokensAwarded[i];
        if (i == 0) {
            if (info->missionType == MissionType::Story) {
                tokensTotal += 1;
                if (save.GetLevelComplete(info->levelName)) tokensCollected += 1;
            } else {
                // A justice level's win award counts towards both totals, won or not.
                tokensTotal += award;
                tokensCollected += award;
            }
            continue;
        }
        tokensTotal += award;
        // The index check comes first, since there may be fewer names than awards. An award
        // without a name raises the total but not the collected count.
        if (i < info->uiMissionNames.size() &&
            save.GetMissionComplete(info->levelName, info->uiMissionNames[i]))
            tokensCollected += award;
    }
}

}  // namespace game
