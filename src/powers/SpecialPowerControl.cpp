// SpecialPowerControl: which power templates fill the slots, their creation under the holder, swaps and the
// lookups.
#include "powers/SpecialPowerControl.h"

#include <array>

#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "powers/LevelSpecificPowersForPlayer.h"
#include "powers/PowerHud.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerResourceControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"

namespace game {

namespace {
// The part of a resource path after its last "/": the power's id.
std::string LastComponent(const std::string& path) {
    // "A/B/Name" gives "Name", and a path without a slash is returned whole.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An empty result, from a missing save or player, passes through PowerPath as an empty path, which
// FillSlot ignores.
std::string SavedPowerName(PlayerStateControl* player, int slot) {
    SaveControl* save = SaveControl::instance();
    return save && player ? CharacterKeys::GetPlayerSpecialPower(*save, player->playerType, slot) : "";
}
}  // namespace

// Always builds on the default folder and does not consult the catalogue, unlike PowerPath.
std::string SpecialPowerControl::PowerIDToResource(const std::string& id) {
    return SpecialPowerResourceControl::FullResourcePath(SpecialPowerResourceControl::kDefaultResourcePath,
                                                         id);
}

// Turns a bare name into a loadable path. An empty return means the slot stays empty; the where
// text serves only the warning.
std::string SpecialPowerControl::PowerPath(const std::string& name, const char* where) const {
    if (name.empty()) return "";
    // Names come from saves and level data, so they are checked before becoming part of a path.
    if (!engine::IsPlainName(name)) {
        engine::Log::Warning(
            "{}: the power name '{}' of {} is not a plain template name; the slot stays empty",
            gameObject()->name, name, where);
        return "";
    }
    // The catalogue decides the path when one exists; the default folder is the fallback.
    if (SpecialPowerResourceControl* catalogue = SpecialPowerResourceControl::instance())
        return catalogue->GetFullResourcePath(name);
    return PowerIDToResource(name);
}

// Destroys only powers parented to this holder; a listed power that sits elsewhere is dropped from
// the list but left alive.
void SpecialPowerControl::ClearSlots() {
    // Powers made by an earlier set-up go, so a second one never leaves two copies under the holder.
    for (const auto& power : specialPowers)
        if (power && power->gameObject()->parent() == gameObject()) engine::Destroy(power->gameObject());
    // Leaves exactly kSlotCount null entries, which lets FillSlot index the list directly.
    specialPowers.assign(kSlotCount, nullptr);
}

// On an empty path or a failed load the slot keeps its previous content, so callers clear it
// first.
void SpecialPowerControl::FillSlot(int slot, const std::string& resourcePath) {
    if (slot < 0 || slot >= kSlotCount || resourcePath.empty()) return;
    if (SpecialPower* power = InstantiatePowerObject(resourcePath)) {
        // The id comes from the path, not from the object's name; GetPower and
        // CheckForSwappedPowers compare against it.
        power->SetPowerID(LastComponent(resourcePath));
        specialPowers[slot] = power;
    }
}

// Picks the source of the powers: the level's loadout or the template's defaults for a player on
// prefab stats, otherwise the save. Owners that are not players end up with empty slots. The
// powers still need Init afterwards.
void SpecialPowerControl::InstantiatePowers(CharacterStateControl* owner) {
    ClearSlots();
    auto* player = dynamic_cast<PlayerStateControl*>(owner);
    if (!player) return;
    LevelSession* session = LevelSession::instance();
    if (player->usePrefabStatsOnly) {
        LevelSpecificPowersForPlayer* loadout =
            session ? session->GetLevelSpecificPowersForPlayer(player->playerType) : nullptr;
        if (loadout)
            InstantiatePowers(player, loadout);
        else
            InstantiateDefaultPowers(player);
        return;
    }
    for (int slot = 0; slot < kJusticeSlot; ++slot) InstantiatePowerIndex(player, slot);
    // The level's justice power is already a full resource path, so it skips PowerPath and takes
    // precedence over the saved one.
    std::string levelJustice = session ? session->LevelJusticePowerPath() : "";
    FillSlot(kJusticeSlot, levelJustice.empty() ? PowerPath(SavedPowerName(player, kJusticeSlot), "the save")
                                                : levelJustice);
}

// Fills the slots from names the level gives. The justice slot stays empty unless the loadout
// enables it.
void SpecialPowerControl::InstantiatePowers(PlayerStateControl* player,
                                            LevelSpecificPowersForPlayer* loadout) {
    ClearSlots();
    if (!player || !loadout) return;
    // The array order is the slot order: 0 melee, 1 ranged, 2 health, 3 will.
    const std::array<const std::string*, kJusticeSlot> names = {&loadout->powerMelee, &loadout->powerRanged,
                                                                &loadout->powerHealth, &loadout->powerWill};
    for (int slot = 0; slot < kJusticeSlot; ++slot)
        FillSlot(slot, PowerPath(*names[slot], "the level's loadout"));
    if (!loadout->enableJusticePower) return;
    // A level that names its own justice power gives it to every player, loadout or not.
    LevelSession* session = LevelSession::instance();
    std::string levelJustice = session ? session->LevelJusticePowerPath() : "";
    FillSlot(kJusticeSlot,
             levelJustice.empty() ? PowerPath(player->defaultPowerJustice, "the template") : levelJustice);
}

// Includes the justice slot, and ignores both the save and any justice power the level names.
void SpecialPowerControl::InstantiateDefaultPowers(PlayerStateControl* player) {
    ClearSlots();
    if (!player) return;
    for (int slot = 0; slot < kSlotCount; ++slot)
        FillSlot(slot, PowerPath(player->DefaultPower(slot), "the template"));
}

void SpecialPowerControl::InstantiatePowerIndex(PlayerStateControl* player, int slot) {
    FillSlot(slot, PowerPath(SavedPowerName(player, slot), "the save"));
}

// Returns null when the template cannot be used, after a warning if a path was given; the template
// is checked before copying, so no useless object is left in the scene.
SpecialPower* SpecialPowerControl::InstantiatePowerObject(const std::string& resourcePath) {
    if (resourcePath.empty()) return nullptr;
    engine::SceneObject* tpl = engine::TemplateLoader::Load(resourcePath);
    if (!tpl || !tpl->GetComponent<SpecialPower>()) {
        engine::Log::Warning("{}: power template {} is missing or has no SpecialPower; the slot stays empty",
                             gameObject()->name, resourcePath);
        return nullptr;
    }
    engine::SceneObject* made = engine::Instantiate(tpl);
    if (!made) return nullptr;
    made->name = engine::WithoutCloneSuffix(made->name);
    // The scale is read before the reparenting and written back after it, so the copy keeps the
    // size its template gave it.
    engine::Vec3 scale = made->transform().localScale();
    made->transform().SetParent(gameObject(), false);
    made->transform().SetLocalScale(scale);
    return made->GetComponent<SpecialPower>();
}

// Must run after the slots are filled, since it reaches only the powers present at that moment;
// empty slots are skipped.
void SpecialPowerControl::Init(CharacterStateControl* owner) {
    for (const auto& power : specialPowers)
        if (power) power->Init(owner);
}

// Brings the four colour slots in line with the save, replacing only those that differ. The
// justice slot is left alone, and an empty saved name keeps the current power.
void SpecialPowerControl::CheckForSwappedPowers(PlayerStateControl* player) {
    if (!player) return;
    for (int slot = 0; slot < kJusticeSlot; ++slot) {
        std::string saved = SavedPowerName(player, slot);
        if (saved.empty()) continue;
        SpecialPower* current = specialPowers[slot].get();
        // The saved name is reduced the same way FillSlot derives an id, so an unchanged power is
        // recognised and keeps its charge.
        if (current && LastComponent(PowerIDToResource(saved)) == current->GetPowerID()) continue;
        if (current) engine::Destroy(current->gameObject());
        // Without this, a failed load would leave the slot referring to the power just destroyed.
        specialPowers[slot].Reset();
        InstantiatePowerIndex(player, slot);
        // The HUD is told before the new power's Init, so its owner and starting charge are not
        // set yet at that moment, and the slot may even be empty.
        if (PowerHud* hud = PowerHud::instance()) hud->SpecialPowerSwapped(player, slot);
        // A swapped-in power starts like any other; what the old one had collected is gone.
        if (SpecialPower* fresh = specialPowers[slot].get()) fresh->Init(player);
    }
}

// Justice powers are left out, as their charge comes from collected coins.
void SpecialPowerControl::ChargeAllPowers() {
    for (const auto& power : specialPowers)
        if (power && power->GetPowerType() != SpecialType::Justice) power->SetReadyInstantly();
}

bool SpecialPowerControl::HasPower(const std::string& powerID) const {
    return GetPower(powerID) != nullptr;
}

// Compares by identity, so another power with the same id does not count.
bool SpecialPowerControl::HasPower(const SpecialPower* specialPower) const {
    if (!specialPower) return false;
    for (const auto& power : specialPowers)
        if (power.get() == specialPower) return true;
    return false;
}

// Returns the first match in slot order, or null when no slot holds that id.
SpecialPower* SpecialPowerControl::GetPower(const std::string& powerID) const {
    for (const auto& power : specialPowers)
        if (power && power->GetPowerID() == powerID) return power.get();
    return nullptr;
}

// Swaps are paid from the justice power, and only while it is partly charged. The size check
// covers a list whose slots were never set up.
void SpecialPowerControl::PayHotswapCost() {
    if (SpecialPower* justice =
            specialPowers.size() > kJusticeSlot ? specialPowers[kJusticeSlot].get() : nullptr)
        justice->SubtractHotswapCostFromPower();
}

// False both when the power is not in a slot and when it is there but not armed.
bool SpecialPowerControl::IsBurningSoulActive() const {
    SpecialPower* power = GetPower(kBurningSoulPowerID);
    return power && power->IsActive();
}

VQZ_COMPONENT(SpecialPowerControl, engine::Component) {
    VQZ_FIELDS(r, specialPowers, debugSpecialPower0, debugSpecialPower1, debugSpecialPower2,
               debugSpecialPower3, debugSpecialPowerJustice);
}

}  // namespace game
