// WeaponResourceControl: the stock lists and the loading of weapon templates.
#include "shops/weapons/WeaponResourceControl.h"

#include <algorithm>

#include "combat/Weapon.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"

namespace game {

// Holds the weapon names each character may be offered and turns a name into a loaded weapon. At
// start, names not locked are marked available in the save; GetWeapons hands out a list whatever
// its locks. GetWeaponResource puts the folder in front itself, so it needs the bare names, not
// those fetched with appendPath.
void WeaponResourceControl::Start() {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    // The lock list is shared by the four characters: a name on it is held back from whichever
    // list it stands in.
    for (const auto* list : {&roseWeapons, &wolfWeapons, &docWeapons, &sevenWeapons})
        for (const std::string& name : *list)
            if (!WeaponIsLocked(name)) CharacterKeys::MakeWeaponAvailable(*save, name);
}

std::vector<std::string> WeaponResourceControl::GetWeapons(PlayerType player, bool appendPath) const {
    const std::vector<std::string>* list = nullptr;
    switch (player) {
        case PlayerType::Rose:
            list = &roseWeapons;
            break;
        case PlayerType::Wolf:
            list = &wolfWeapons;
            break;
        case PlayerType::Doc:
            list = &docWeapons;
            break;
        case PlayerType::Seven:
            list = &sevenWeapons;
            break;
        default:
            return {};
    }
    // The result is a copy, so a caller may sort or trim it without disturbing the stock.
    std::vector<std::string> out;
    out.reserve(list->size());
    for (const std::string& name : *list) out.push_back(appendPath ? specialResourcePath + name : name);
    return out;
}

bool WeaponResourceControl::WeaponIsLocked(const std::string& name) const {
    return std::find(lockTheseWeapons.begin(), lockTheseWeapons.end(), name) != lockTheseWeapons.end();
}

std::string WeaponResourceControl::GetFullResourcePath(const std::string& name) const {
    // The two strings are simply joined, so specialResourcePath must keep its closing slash. An
    // empty name would otherwise yield the bare folder.
    return name.empty() ? std::string() : specialResourcePath + name;
}

Weapon* WeaponResourceControl::GetWeaponResource(const std::string& name) const {
    // A stock or save name is a template name, never a path of its own.
    if (!engine::IsPlainName(name)) return nullptr;
    engine::SceneObject* tpl = engine::TemplateLoader::Load(GetFullResourcePath(name));
    return tpl ? tpl->GetComponent<Weapon>() : nullptr;
}

VQZ_COMPONENT(WeaponResourceControl, engine::Component) {
    VQZ_FIELDS(r, roseWeapons, wolfWeapons, docWeapons, sevenWeapons, lockTheseWeapons, specialResourcePath);
}

}  // namespace game
