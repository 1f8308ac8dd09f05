// PerkControl: reading and writing the tree's purchases, its lock rules and its queries.
#include "items/PerkControl.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "save/CharacterDefaults.h"
#include "save/CharacterInfo.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"

namespace game {

std::vector<std::string> PerkControl::SavedNames() const {
    std::vector<std::string> names;
    SaveControl* save = SaveControl::instance();
    if (!save) return names;
    const std::string text = CharacterKeys::GetPlayerPurchasedPerks(*save, playerType);
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('*', start);
        const std::string piece =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) names.push_back(piece);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return names;
}

void PerkControl::Init() {
    m_hasInit = true;
    m_perks.clear();
    for (Perk* perk : gameObject()->GetComponentsInChildren<Perk>(false)) m_perks.emplace_back(perk);
    DeserializePerks();
    SetupPurchaseInformation();
    for (Perk* perk : GetPerks()) perk->Init(this);
}

void PerkControl::DeserializePerks() {
    for (Perk* perk : GetPerks()) {
        perk->purchased = false;
        perk->locked = true;
    }
    for (const std::string& name : SavedNames()) {
        for (Perk* perk : GetPerks()) {
            if (perk->PerkName() != name) continue;
            perk->purchased = true;
            perk->locked = false;
            break;
        }
    }
}

void PerkControl::SerializePerks() {
    std::string text;
    for (Perk* perk : GetPerks())
        if (perk->purchased) text += perk->PerkName() + "*";
    if (SaveControl* save = SaveControl::instance())
        CharacterKeys::SetPlayerPurchasedPerks(*save, playerType, text, true);
}

void PerkControl::SetupPurchaseInformation() {
    const std::vector<Perk*> perks = GetPerks();
    for (Perk* perk : perks) perk->locked = !perk->dependencies.empty() && !perk->purchased;
    for (Perk* perk : perks) {
        if (!perk->locked) continue;
        for (const auto& dep : perk->dependencies)
            if (dep && dep->purchased) perk->locked = false;
    }
    for (Perk* perk : perks) {
        if (!perk->purchased) continue;
        for (const auto& dep : perk->dependencies)
            if (dep) dep->locked = false;
    }
}

void PerkControl::SetCurrentPerkPurchased() {
    if (Perk* perk = m_current.get()) {
        perk->purchased = true;
        perk->locked = false;
        perk->ApplyPerkEffects(playerType, true);
        SerializePerks();
    }
    SetupPurchaseInformation();
}

void PerkControl::PerkClicked(Perk* perk) {
    m_current = perk;
    perkClickedEvents.Invoke(perk);
}

std::vector<std::vector<Perk*>> PerkControl::BuildPerkPathToTopFromPerk(Perk* from) const {
    std::vector<std::vector<Perk*>> paths;
    if (!from) return paths;
    paths.push_back({from});
    bool extended = true;
    while (extended) {
        extended = false;
        for (size_t p = 0; p < paths.size(); ++p) {
            Perk* last = paths[p].back();
            if (last->dependencies.empty()) continue;
            auto onPath = [&paths, p](Perk* node) {
                return std::find(paths[p].begin(), paths[p].end(), node) != paths[p].end();
            };
            for (size_t i = 1; i < last->dependencies.size(); ++i) {
                Perk* dep = last->dependencies[i].get();
                if (!dep || onPath(dep)) continue;
                std::vector<Perk*> fork = paths[p];
                fork.push_back(dep);
                paths.push_back(std::move(fork));
            }
            Perk* first = last->dependencies.front().get();
            if (first && !onPath(first)) {
                paths[p].push_back(first);
                extended = true;
            }
        }
    }
    return paths;
}

Perk* PerkControl::GetPerk(Perk::PerkType perkType, int level) const {
    for (Perk* perk : GetPerks())
        if (perk->perkType == perkType && perk->perkLevel == level) return perk;
    return nullptr;
}

std::vector<Perk*> PerkControl::GetPerks() const {
    std::vector<Perk*> perks;
    for (const auto& p : m_perks)
        if (p) perks.push_back(p.get());
    return perks;
}

int PerkControl::GetPurchasedPerksCount() {
    if (!m_hasInit) Init();
    const std::vector<Perk*> perks = GetPerks();
    return static_cast<int>(std::count_if(perks.begin(), perks.end(), [](Perk* p) { return p->purchased; }));
}

std::vector<Perk*> PerkControl::GetPerksForCategory(PerkCategory category) const {
    std::vector<Perk*> result;
    for (int t = 0; t <= static_cast<int>(Perk::PerkType::SpecialSeven); ++t) {
        const auto type = static_cast<Perk::PerkType>(t);
        if (Perk::GetCategory(type) != category) continue;
        for (Perk* perk : GetPerks())
            if (perk->perkType == type) result.push_back(perk);
    }
    return result;
}

int PerkControl::GetCostOfCheapestAvailablePerk() const {
    SaveControl* save = SaveControl::instance();
    CharacterInfo info;
    if (save) {
        CharacterDefaults::SetupDefaultCharacterStatsIfNecessary(*save);
        if (auto loaded = CharacterKeys::LoadPlayerStats(*save, playerType)) info = *loaded;
    }
    int cheapest = Perk::kNoPerkCost;
    for (Perk* perk : GetPerks())
        if (!perk->purchased && !perk->locked) cheapest = std::min(cheapest, perk->GetPurchaseCost(info));
    return cheapest;
}

bool PerkControl::GetIsPerkSavedPurchased(Perk* perk) const {
    if (!perk) return false;
    const std::vector<std::string> names = SavedNames();
    return std::find(names.begin(), names.end(), perk->PerkName()) != names.end();
}

}  // namespace game

using game::PerkControl;

VQZ_COMPONENT(PerkControl, engine::Component) {
    VQZ_FIELDS(r, playerType);
}
