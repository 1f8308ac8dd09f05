// SpecialPowerResourceControl: the lists, paths, colours and prices of the catalogue.
#include "powers/SpecialPowerResourceControl.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "powers/SpecialPower.h"
#include "save/SaveControl.h"

namespace game {

namespace {
// Answers questions about powers from the lists and tables in the component's fields. A name from
// a character's list is joined to the folder, the template at that path is loaded and its
// SpecialPower component is handed out. The lookups change none of the fields, and input they
// cannot serve gives an empty list, an empty path, null, black or a price of 0. Only Start acts on
// something else, by having the save written.
int Compare(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}
}  // namespace

void SpecialPowerResourceControl::Start() {
    if (SaveControl* save = SaveControl::instance()) save->Save();
}

// Keeps order and length: an empty name stays in the result as an empty entry, with or without the
// path.
std::vector<std::string> SpecialPowerResourceControl::WithPath(const std::vector<std::string>& names,
                                                               bool appendPath) const {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const auto& n : names) out.push_back(appendPath ? GetFullResourcePath(n) : n);
    return out;
}

std::vector<std::string> SpecialPowerResourceControl::GetRoseSpecialPowers(bool appendPath) const {
    return WithPath(roseSpecialPowers, appendPath);
}
std::vector<std::string> SpecialPowerResourceControl::GetWolfSpecialPowers(bool appendPath) const {
    return WithPath(wolfSpecialPowers, appendPath);
}
std::vector<std::string> SpecialPowerResourceControl::GetDocSpecialPowers(bool appendPath) const {
    return WithPath(docSpecialPowers, appendPath);
}
std::vector<std::string> SpecialPowerResourceControl::GetSevenSpecialPowers(bool appendPath) const {
    return WithPath(sevenSpecialPowers, appendPath);
}

std::vector<std::string> SpecialPowerResourceControl::GetPowerResourcePaths(PlayerType who,
                                                                            bool appendPath) const {
    switch (who) {
        case PlayerType::Rose:
            return GetRoseSpecialPowers(appendPath);
        case PlayerType::Wolf:
            return GetWolfSpecialPowers(appendPath);
        case PlayerType::Doc:
            return GetDocSpecialPowers(appendPath);
        case PlayerType::Seven:
            return GetSevenSpecialPowers(appendPath);
        default:
            return {};
    }
}

std::vector<SpecialPower*> SpecialPowerResourceControl::GetPowerResourceReferences(PlayerType who) const {
    std::vector<SpecialPower*> powers;
    // Asks for bare names, because GetSpecialPowerResource adds the folder itself; full paths
    // would get it twice.
    for (const std::string& name : GetPowerResourcePaths(who, false))
        if (SpecialPower* power = GetSpecialPowerResource(name)) powers.push_back(power);
    return powers;
}

std::string SpecialPowerResourceControl::GetFullResourcePath(const std::string& name) const {
    return FullResourcePath(specialResourcePath, name);
}

std::string SpecialPowerResourceControl::FullResourcePath(const std::string& folder,
                                                          const std::string& name) {
    // An empty name must not yield the bare folder, which would look like a path worth loading.
    if (name.empty()) return "";
    // No separator is inserted, so the folder has to end with its own slash, as the default one
    // does.
    return folder + name;
}

SpecialPower* SpecialPowerResourceControl::GetSpecialPowerResource(const std::string& name) const {
    std::string path = GetFullResourcePath(name);
    engine::SceneObject* tpl = path.empty() ? nullptr : engine::TemplateLoader::Load(path);
    return tpl ? tpl->GetComponent<SpecialPower>() : nullptr;
}

bool SpecialPowerResourceControl::KeepPowerLocked(const std::string& name) const {
    // The whole name must match, case included, and without the folder if the list holds bare
    // names.
    return std::find(thesePowersLockedFromStart.begin(), thesePowersLockedFromStart.end(), name) !=
           thesePowersLockedFromStart.end();
}

// Three-way result: levels 1 and 3 give -1, 3 and 1 give 1, equal levels 0. A null power counts as
// level 0. It cannot serve directly as a std::sort predicate, since -1 and 1 both convert to true.
int SpecialPowerResourceControl::SortPowersByCostLevel(const SpecialPower* a, const SpecialPower* b) {
    return Compare(a ? a->costLevel : 0, b ? b->costLevel : 0);
}

int SpecialPowerResourceControl::SortPowersByGroup(const SpecialPower* a, const SpecialPower* b) {
    return Compare(a ? a->sortingGroup : 0, b ? b->sortingGroup : 0);
}

engine::Color SpecialPowerResourceControl::GetColForPowerType(SpecialType type) const {
    // Each case returns, so the warning below is reached only by a value without a case here. A
    // new school needs its own case.
    switch (type) {
        case SpecialType::Health:
            return colHeart;
        case SpecialType::Will:
            return colWill;
        case SpecialType::Melee:
            return colMelee;
        case SpecialType::Ranged:
            return colRanged;
        case SpecialType::Justice:
            return colJustice;
    }
    engine::Log::Warning("Unhandled colour type");
    return engine::Color::black();
}

int SpecialPowerResourceControl::SpecialPowerLevelToCost(int level) const {
    // Must come first: with an empty table the last index would be -1, an invalid upper bound for
    // the clamp.
    if (specialPowerCostsPerLevel.empty()) return 0;
    int last = static_cast<int>(specialPowerCostsPerLevel.size()) - 1;
    // Levels outside the table take the nearest end. With the default prices, level 2 costs 1000,
    // level 7 costs 2500 and level -1 costs 200.
    return specialPowerCostsPerLevel[std::clamp(level, 0, last)];
}

VQZ_COMPONENT(SpecialPowerResourceControl, engine::Component) {
    VQZ_FIELDS(r, specialResourcePath, roseSpecialPowers, wolfSpecialPowers, docSpecialPowers,
               sevenSpecialPowers, thesePowersLockedFromStart, colMelee, colRanged, colHeart, colWill,
               colJustice, debugUnlockAllPowers, debugGivePowers, debugRosePowers, debugWolfPowers,
               debugSevenPowers, debugDocPowers, specialPowerCostsPerLevel);
}

}  // namespace game
