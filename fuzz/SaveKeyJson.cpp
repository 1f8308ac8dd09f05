// Fuzz target for the JSON kept under save keys (map state, inventory, party chat, character records,
// achievement counts): any text under any of those keys is read into a record or refused without a crash,
// and a map state that reads writes back to one that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"

namespace {

using game::CharacterKeys;
using game::InventoryKeys;
using game::PlayerType;

const char* const kKeys[] = {
    "MapState",           "BulletinData",  "MapConversations",       "NewConversationData",
    "ACHIEVEMENT_COUNTS", "Rose_STATS",    "WEAPONS-Rose",           "Rose-POWERS",
    "AVAIL_WEAPS",        "GEM_INVENTORY", "CRAFTED_ITEM_INVENTORY", "RECIPES",
    "LEVEL_SHARD_BUCKETS"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    static game::SaveControl* save = new game::SaveControl();
    std::string text(fuzz_support::Text(data, size));
    for (const char* key : kKeys) save->SetString(key, text);

    if (auto state = save->LoadMapState()) {
        save->SaveMapState(*state);
        auto again = save->LoadMapState();
        if (!again || game::SaveJson::Dump(again->ToJson()) != game::SaveJson::Dump(state->ToJson()))
            std::abort();
    }
    save->LoadBulletinData();
    save->GetMapConversations();
    save->GetNewConversationData();
    save->GetPersistAchievementCounts();
    CharacterKeys::LoadPlayerStats(*save, PlayerType::Rose);
    CharacterKeys::GetWeapons(*save, PlayerType::Rose);
    CharacterKeys::GetPurchasedSpecialPowers(*save, PlayerType::Rose);
    CharacterKeys::GetAllAvailableWeapons(*save);
    InventoryKeys::GetAllGems(*save);
    InventoryKeys::GetCraftedItemsInInventory(*save);
    InventoryKeys::GetUnlockedRecipes(*save);
    InventoryKeys::GetAllLevelControlShardBuckets(*save);
    return 0;
}
