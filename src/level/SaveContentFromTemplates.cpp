// SaveContentFromTemplates: the save's reader of player, weapon and level templates, installed at start-up.
#include "characters/PlayerRecords.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "combat/WeaponRecord.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "level/SessionSettings.h"
#include "save/CharacterDefaults.h"
#include "save/SaveContent.h"

namespace game {

namespace {

// Answers the save's questions by loading templates and copying out the values it needs, so the
// save code does not touch the templates itself. A template that cannot be loaded gives an empty
// result.
class SaveContentFromTemplates : public SaveContent {
public:
    std::optional<PlayerDefaults> Player(PlayerType player) const override {
        PlayerStateControl* tpl = LoadPlayerTemplate(player);
        if (!tpl) return std::nullopt;
        PlayerDefaults defaults;
        defaults.playerType = tpl->playerType;
        defaults.info = tpl->GetCharacterInfo();
        defaults.baseMaxHealth = tpl->BaseMaxHealth;
        for (int slot = 0; slot < CharacterKeys::kPowerSlotCount; ++slot)
            defaults.defaultPowers[slot] = tpl->DefaultPower(slot);
        return defaults;
    }

    std::optional<WeaponDefaults> Weapon(std::string_view weaponName) const override {
        // Tested first, because an empty name would otherwise be looked up as the bare folder
        // path.
        if (weaponName.empty()) return std::nullopt;
        engine::SceneObject* tpl = engine::TemplateLoader::Load(
            std::string(CharacterDefaults::kWeaponFolder) + std::string(weaponName));
        const game::Weapon* weapon = tpl ? tpl->GetComponent<game::Weapon>() : nullptr;
        if (!weapon) return std::nullopt;
        return WeaponDefaults{WeaponInfoFrom(*weapon), weapon->cost};
    }

    // The record stays owned by the level cache, unlike the copies returned for players and
    // weapons.
    const CachedLevelInformation* Level(std::string_view levelName) const override {
        return SessionSettings::GetCachedLevelInformation(levelName, true);
    }
};

// Static and declared before the installation below, so the installed pointer refers to an object
// that lasts until the program ends.
const SaveContentFromTemplates reader;
[[maybe_unused]] const bool installed = (SaveContent::Install(&reader), true);

}  // namespace

}  // namespace game
