// SpecialPowerResourceControl: the catalogue of power templates: their folder, the powers each player
// character may own, the powers locked at the start, the schools' display colours and the prices by cost
// level. One per scene, found or made from its template.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/SpecialType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class SpecialPower;

class SpecialPowerResourceControl : public engine::Component,
                                    public engine::SceneSingleton<SpecialPowerResourceControl> {
public:
    static constexpr const char* kDefaultResourcePath = "Prefabs/SpecialPower/";
    static constexpr const char* kInstanceTemplate = "Prefabs/SpecialPower/SpecialPowerResourceControl";

    // Resource folder of the power templates; names below are relative to it.
    std::string specialResourcePath = kDefaultResourcePath;
    std::vector<std::string> roseSpecialPowers;
    std::vector<std::string> wolfSpecialPowers;
    std::vector<std::string> docSpecialPowers;
    std::vector<std::string> sevenSpecialPowers;
    std::vector<std::string> thesePowersLockedFromStart;
    engine::Color colMelee, colRanged, colHeart, colWill, colJustice;
    // Debug switches and lists of the template; nothing reads them.
    bool debugUnlockAllPowers = false;
    bool debugGivePowers = false;
    std::vector<std::string> debugRosePowers, debugWolfPowers, debugSevenPowers, debugDocPowers;
    // Price of a power by its cost level, 0 to 4.
    std::vector<int> specialPowerCostsPerLevel = {200, 500, 1000, 1500, 2500};

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    // Writes the save once, when the catalogue starts.
    void Start() override;

    std::vector<std::string> GetRoseSpecialPowers(bool appendPath) const;
    std::vector<std::string> GetWolfSpecialPowers(bool appendPath) const;
    std::vector<std::string> GetDocSpecialPowers(bool appendPath) const;
    std::vector<std::string> GetSevenSpecialPowers(bool appendPath) const;
    // The list of Rose, Wolf, Doc or Seven; empty for anyone else.
    std::vector<std::string> GetPowerResourcePaths(PlayerType who, bool appendPath) const;
    // The templates' powers of the character's list, in list order (names that do not load are left out).
    std::vector<SpecialPower*> GetPowerResourceReferences(PlayerType who) const;
    // The resource folder followed by the name; empty for an empty name.
    std::string GetFullResourcePath(const std::string& name) const;
    static std::string FullResourcePath(const std::string& folder, const std::string& name);
    // The power of the template of that name, or none.
    SpecialPower* GetSpecialPowerResource(const std::string& name) const;
    bool KeepPowerLocked(const std::string& name) const;
    static int SortPowersByCostLevel(const SpecialPower* a, const SpecialPower* b);
    static int SortPowersByGroup(const SpecialPower* a, const SpecialPower* b);
    engine::Color GetColForPowerType(SpecialType type) const;
    int SpecialPowerLevelToCost(int level) const;

private:
    std::vector<std::string> WithPath(const std::vector<std::string>& names, bool appendPath) const;
};

}  // namespace game
