// CraftedGem: loading gem templates and answering the holder's weapon from the gem's lookups.
#include "items/CraftedGem.h"

#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"

namespace game {

// Finds a gem by id and answers questions about its status effects, resistances and received
// damage. The authored entry lists are copied into maps keyed by effect type or race, and the
// lookups read those maps. Loading returns the component of the template itself without
// instantiating it, so the lookups and both Add methods first make sure the maps are filled.
CraftedGem* CraftedGem::LoadCraftedGem(const std::string& id) {
    engine::SceneObject* tpl = engine::TemplateLoader::Load(GetPathFromID(id));
    return tpl ? tpl->GetComponent<CraftedGem>() : nullptr;
}

// Starts from empty maps, so running it again drops whatever AddStatusEffect or AddResistanceBonus
// put in; the entry lists are only read.
void CraftedGem::PopulateDictionaries() {
    damageAdjustment.clear();
    resistStatusEffects.clear();
    applyStatusEffects.clear();
    for (const auto& e : damageAdjustmentEntries) damageAdjustment[e.race] = e.adjustment;
    for (const auto& e : resistStatusEntries) resistStatusEffects[e.effectType] = e;
    for (const auto& e : applyStatusEntries) applyStatusEffects[e.effectType] = e;
    populated = true;
}

void CraftedGem::EnsurePopulated() {
    // Gems read from a dormant template never ran their creation hook.
    if (!populated) PopulateDictionaries();
}

// Filling comes first because it clears the maps: left until the first lookup, it would wipe the
// entry added here. An existing entry for the same effect type is replaced, not combined.
void CraftedGem::AddStatusEffect(PersistentEffectType effectType, float probability, int turnDuration) {
    EnsurePopulated();
    applyStatusEffects[effectType] = ApplyStatusEffectEntry{effectType, probability, turnDuration};
}

void CraftedGem::AddResistanceBonus(PersistentEffectType effectType, bool isImmune, float resistanceBonus) {
    EnsurePopulated();
    resistStatusEffects[effectType] = ResistStatusEffectEntry{effectType, isImmune, resistanceBonus};
}

// Both outputs are overwritten even on a miss, so a caller's earlier values do not survive a false
// result.
bool CraftedGem::GetStatusEffect(PersistentEffectType effectType, float& probability, int& turnDuration) {
    EnsurePopulated();
    auto it = applyStatusEffects.find(effectType);
    if (it == applyStatusEffects.end()) {
        probability = 0.0f;
        turnDuration = 0;
        return false;
    }
    probability = it->second.inflictProbability;
    turnDuration = it->second.turnDuration;
    return true;
}

bool CraftedGem::GetResistEffectBonus(PersistentEffectType effectType, bool& immune, float& resistanceBonus) {
    EnsurePopulated();
    auto it = resistStatusEffects.find(effectType);
    if (it == resistStatusEffects.end()) {
        immune = false;
        resistanceBonus = 0.0f;
        return false;
    }
    immune = it->second.isImmune;
    resistanceBonus = it->second.resistanceBonus;
    return true;
}

// A universal gem skips the race lookup and answers with the first list entry for every attacker:
// entries of 0.1 and 0.3 give 0.1, with two warnings logged. If the flag is set but the list is
// empty, the race lookup decides as usual, and a race without an entry gives 0.
float CraftedGem::GetDamageAdjustment(CharacterRace damageDealerRace) {
    EnsurePopulated();
    if (universalDamageAdjustment && !damageAdjustmentEntries.empty()) {
        if (damageAdjustmentEntries.size() > 1) {
            engine::Log::Warning("Multiple entries found for damage adjustment in gem: {}",
                                 gameObject()->name);
            engine::Log::Warning("Just using the first entry - look at why this situation exists!");
        }
        return damageAdjustmentEntries.front().adjustment;
    }
    auto it = damageAdjustment.find(damageDealerRace);
    return it == damageAdjustment.end() ? 0.0f : it->second;
}

std::string CraftedGem::GetLocalizedName() const {
    return engine::Localization::Get(localizedNameKey);
}
std::string CraftedGem::GetLocalizedDescription() const {
    return engine::Localization::Get(localizedDescKey);
}

// The maps and the populated flag are not listed here, because PopulateDictionaries rebuilds them
// from the three entry lists.
VQZ_COMPONENT(CraftedGem, engine::Component) {
    VQZ_FIELDS(r, itemID, localizedNameKey, localizedDescKey, icon, criticalChanceBonus, baseDamageBonus,
               providesExtraActionPoint, providesRessurection, healthReviveScalar,
               leechPercentageOfDealtDamage, singleUseOnly, shouldDestroy, hasBeenEvaluated,
               universalDamageAdjustment, damageAdjustmentEntries, resistStatusEntries, applyStatusEntries,
               bonusHitPoints);
}

}  // namespace game
