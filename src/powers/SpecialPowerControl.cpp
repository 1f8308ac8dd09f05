// SpecialPowerControl: which power templates fill the slots, and their creation under the holder.
#include "powers/SpecialPowerControl.h"

#include <array>

#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "powers/LevelSpecificPowersForPlayer.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerResourceControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"

namespace game {

namespace {
std::string FullPowerPath(const std::string& name) {
    if (name.empty()) return "";
    if (SpecialPowerResourceControl* rc = SpecialPowerResourceControl::instance())
        return rc->GetFullResourcePath(name);
    return SpecialPowerResourceControl::FullResourcePath(SpecialPowerResourceControl::kDefaultResourcePath,
                                                         name);
}
}  // namespace

void SpecialPowerControl::InstantiatePowers(CharacterStateControl* owner) {
    auto* player = dynamic_cast<PlayerStateControl*>(owner);
    if (!player) return;
    LevelSession* session = LevelSession::instance();
    std::string levelJustice = session ? session->LevelJusticePowerPath() : "";

    std::array<std::string, kSlotCount> paths;
    if (player->usePrefabStatsOnly) {
        LevelSpecificPowersForPlayer* loadout =
            session ? session->GetLevelSpecificPowersForPlayer(player->playerType) : nullptr;
        if (loadout) {
            paths = {FullPowerPath(loadout->powerMelee), FullPowerPath(loadout->powerRanged),
                     FullPowerPath(loadout->powerHealth), FullPowerPath(loadout->powerWill), ""};
            if (loadout->enableJusticePower)
                paths[kJusticeSlot] =
                    levelJustice.empty() ? FullPowerPath(player->defaultPowerJustice) : levelJustice;
        } else {
            for (int slot = 0; slot < kSlotCount; ++slot)
                paths[slot] = FullPowerPath(player->DefaultPower(slot));
        }
    } else if (SaveControl* save = SaveControl::instance()) {
        for (int slot = 0; slot < kSlotCount; ++slot)
            paths[slot] =
                FullPowerPath(CharacterKeys::GetPlayerSpecialPower(*save, player->playerType, slot));
        if (!levelJustice.empty()) paths[kJusticeSlot] = levelJustice;
    }

    // Powers made by an earlier call go, so a second set-up never leaves two copies under the holder.
    for (const auto& power : specialPowers)
        if (power && power->gameObject()->parent() == gameObject()) engine::Destroy(power->gameObject());
    specialPowers.assign(kSlotCount, nullptr);
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (!paths[slot].empty()) specialPowers[slot] = CreatePower(paths[slot]);
}

SpecialPower* SpecialPowerControl::CreatePower(const std::string& resourcePath) {
    engine::SceneObject* tpl = engine::TemplateLoader::Load(resourcePath);
    if (!tpl || !tpl->GetComponent<SpecialPower>()) {
        engine::Log::Warning("{}: power template {} is missing or has no SpecialPower; the slot stays empty",
                             gameObject()->name, resourcePath);
        return nullptr;
    }
    engine::SceneObject* made = engine::Instantiate(tpl, gameObject());
    return made ? made->GetComponent<SpecialPower>() : nullptr;
}

void SpecialPowerControl::Init(CharacterStateControl* owner) {
    for (const auto& power : specialPowers)
        if (power) power->Init(owner);
}

bool SpecialPowerControl::HasPower(const SpecialPower* specialPower) const {
    if (!specialPower) return false;
    for (const auto& power : specialPowers)
        if (power.get() == specialPower) return true;
    return false;
}

VQZ_COMPONENT(SpecialPowerControl, engine::Component) {
    VQZ_FIELDS(r, specialPowers);
}

}  // namespace game
