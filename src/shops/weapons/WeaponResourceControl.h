// WeaponResourceControl: the armoury's stock, per character the weapon templates that may be offered, and the
// names kept back until a chapter makes them available.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"

namespace game {

class Weapon;

class WeaponResourceControl : public engine::Component {
public:
    std::vector<std::string> roseWeapons, wolfWeapons, docWeapons, sevenWeapons;
    std::vector<std::string> lockTheseWeapons;
    std::string specialResourcePath = "Prefabs/WeaponObjects/";

    // Makes every listed name that is not locked available in the save (without saving the file).
    void Start() override;

    // The character's stock in list order, each with the folder when asked; empty for other types.
    std::vector<std::string> GetWeapons(PlayerType player, bool appendPath) const;
    std::vector<std::string> GetRoseWeapons(bool appendPath) const {
        return GetWeapons(PlayerType::Rose, appendPath);
    }
    std::vector<std::string> GetWolfWeapons(bool appendPath) const {
        return GetWeapons(PlayerType::Wolf, appendPath);
    }
    std::vector<std::string> GetDocWeapons(bool appendPath) const {
        return GetWeapons(PlayerType::Doc, appendPath);
    }
    std::vector<std::string> GetSevenWeapons(bool appendPath) const {
        return GetWeapons(PlayerType::Seven, appendPath);
    }
    bool WeaponIsLocked(const std::string& name) const;
    // Empty for an empty name.
    std::string GetFullResourcePath(const std::string& name) const;
    // The template's weapon, or none when the name is not a plain template name or it does not load.
    Weapon* GetWeaponResource(const std::string& name) const;
};

}  // namespace game
