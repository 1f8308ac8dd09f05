// WeaponRecord: a weapon's saved record from its object and its socketed gems.
#include "combat/WeaponRecord.h"

#include "combat/Weapon.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "items/CraftedGem.h"

namespace game {

// Builds the saved record by walking the weapon's sockets in order and keeping the names of the
// gems that fit. With 2 slots, a gem at index 2 is dropped and logged.
WeaponInfo WeaponInfoFrom(const Weapon& weapon) {
    WeaponInfo info;
    info.weaponName = engine::WithoutCloneSuffix(weapon.gameObject()->name);
    info.numItemSlots = weapon.numItemSlots;
    for (size_t i = 0; i < weapon.craftedItems.size(); ++i) {
        CraftedGem* gem = weapon.craftedItems[i].get();
        // Empty sockets leave no placeholder: gems A, none, B in 3 slots are saved as A, B, so a
        // gem's place in the list need not match its socket.
        if (!gem) continue;
        if (static_cast<int>(i) < info.numItemSlots) {
            info.itemIDs.push_back(engine::WithoutCloneSuffix(gem->gameObject()->name));
        } else {
            engine::Log::Warning(
                "Created WeaponInfo {} has more Items than Item Slots, extra items will be lost!",
                info.weaponName);
        }
    }
    return info;
}

}  // namespace game
