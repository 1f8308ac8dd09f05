// MapChapterGroup: the chapter's set-up at every visit of the map; ChapterResourceUnlocker's weapons.
#include "campaign/graph/MapChapterGroup.h"

#include "campaign/MapMasterControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"

namespace game {

// Prepares the scene and the save for a chapter. Awake switches the listed objects, applies the
// camera settings and then records the chapter, Rose's powers, the open shops and the known
// characters; the unlocker's Start adds weapons and powers for the shop. Objects are disabled
// before others are enabled, so one that is in both lists ends up active. Each method leaves the
// save alone when there is no SaveControl, and otherwise writes it once, after its last change.
void MapChapterGroup::Awake() {
    for (const auto& ref : disableTheseOnAwake)
        if (engine::SceneObject* object = ref.get()) object->SetActive(false);
    for (const auto& ref : enableTheseOnAwake)
        if (engine::SceneObject* object = ref.get()) object->SetActive(true);
    if (setupCustomCameraSettings)
        if (MapMasterControl* map = MapMasterControl::instance())
            if (engine::Camera* camera = map->GetComponentInChildren<engine::Camera>(true)) {
                camera->orthographic = customCameraOrtho;
                camera->fieldOfView = customCameraFOV;
            }
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    save->SetChapterUnlocked(chapter);
    save->SetChapterAvailable(chapter);
    if (ensureRoseHasFourPowers) {
        for (int slot = 0; slot < 4; ++slot) {
            // Only empty slots are filled, so the player's own choice stays. If slots 0 and 2 are
            // taken, slots 1 and 3 receive SpecialShockDart and SpecialStrengthRush.
            if (!CharacterKeys::GetPlayerSpecialPower(*save, PlayerType::Rose, slot).empty()) continue;
            CharacterKeys::PurchaseSpecialPower(*save, PlayerType::Rose, kRosePowers[slot], false);
            CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, slot, kRosePowers[slot], false);
        }
        // The justice power has the slot after the loop's 0 to 3. It is set without a test for an
        // empty slot, so it replaces whatever was there.
        CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, 4, kRoseJusticePower, false);
    }
    for (ShopType shop : ensureTheseShopsAreOpen) save->UnlockShopLocation(shop, true);
    for (PlayerType player : ensureTheseCharactersAreKnown) save->SetPlayerIsKnownToUser(player, true, false);
    save->Save();
}

void ChapterResourceUnlocker::Start() {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    for (const std::string& weapon : weaponsAvailable) CharacterKeys::MakeWeaponAvailable(*save, weapon);
    // The chapter's powers show in the shop from here on, ready to buy.
    const std::pair<PlayerType, const std::vector<std::string>*> powers[] = {
        {PlayerType::Rose, &rosePowersToUnlock},
        {PlayerType::Wolf, &wolfPowersToUnlock},
        {PlayerType::Doc, &docPowersToUnlock},
        {PlayerType::Seven, &sevenPowersToUnlock}};
    // The table points at the component's lists instead of copying them. Blank names in a list are
    // skipped, so no power is unlocked under an empty key.
    for (const auto& [player, names] : powers)
        for (const std::string& power : *names)
            if (!power.empty()) CharacterKeys::SetPowerUnlocked(*save, player, power, true, false);
    save->Save();
}

VQZ_COMPONENT(MapChapterGroup, engine::Component) {
    VQZ_FIELDS(r, chapter, ensureRoseHasFourPowers, ensureTheseShopsAreOpen, ensureTheseCharactersAreKnown,
               setupCustomCameraSettings, customCameraOrtho, customCameraFOV, disableTheseOnAwake,
               enableTheseOnAwake);
}

VQZ_COMPONENT(ChapterResourceUnlocker, engine::Component) {
    VQZ_FIELDS(r, rosePowersToUnlock, wolfPowersToUnlock, docPowersToUnlock, sevenPowersToUnlock,
               weaponsAvailable, tempDisableTheseShops);
}

}  // namespace game
