// CraftedGem: a crafted gem set into a weapon socket, with the bonuses it gives the weapon's holder:
// critical chance, attack, hit points, leech, on-hit and resisted status effects, received-damage
// adjustment by the attacker's race, an extra action point and revival.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/PersistentEffectType.h"
#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

class CraftedGem : public engine::Component {
public:
    struct ApplyStatusEffectEntry {
        PersistentEffectType effectType = PersistentEffectType::Undefined;
        float inflictProbability = 0.0f;  // 0..1
        int turnDuration = 0;             // 0 or less: the effect's own default duration
    };
    struct ResistStatusEffectEntry {
        PersistentEffectType effectType = PersistentEffectType::Undefined;
        bool isImmune = false;
        float resistanceBonus = 0.0f;
    };
    struct DamageAdjustmentEntry {
        CharacterRace race = CharacterRace::ORGANIC;
        float adjustment = 0.0f;  // signed share of received damage added to it
    };

    static constexpr const char* kGemFolder = "Prefabs/Gems/";

    std::string itemID;
    std::string localizedNameKey;
    std::string localizedDescKey;
    std::string icon;
    float criticalChanceBonus = 0.0f;
    int baseDamageBonus = 0;
    bool providesExtraActionPoint = false;
    bool providesRessurection = false;
    float healthReviveScalar = 0.0f;
    float leechPercentageOfDealtDamage = 0.0f;
    bool singleUseOnly = false;
    bool shouldDestroy = false;     // a single-use gem that has been used
    bool hasBeenEvaluated = false;  // the action point or revival of this instance was used
    bool universalDamageAdjustment = false;
    std::vector<DamageAdjustmentEntry> damageAdjustmentEntries;
    std::vector<ResistStatusEffectEntry> resistStatusEntries;
    std::vector<ApplyStatusEffectEntry> applyStatusEntries;
    int bonusHitPoints = 0;

    static std::string GetPathFromID(const std::string& id) { return kGemFolder + id; }
    // The template's gem, or none when the template or its CraftedGem is missing.
    static CraftedGem* LoadCraftedGem(const std::string& id);

    void Awake() override { PopulateDictionaries(); }
    // Builds the lookups from the entry lists; a later entry for the same race or type wins.
    void PopulateDictionaries();
    void AddStatusEffect(PersistentEffectType effectType, float probability, int turnDuration);
    void AddResistanceBonus(PersistentEffectType effectType, bool isImmune, float resistanceBonus);

    float GetCriticalChanceBonus() const { return criticalChanceBonus; }
    int GetBaseDamageBonus() const { return baseDamageBonus; }
    bool ProvidesExtraActionPoint() const { return providesExtraActionPoint; }
    bool ProvidesRessurection() const { return providesRessurection; }
    bool GetStatusEffect(PersistentEffectType effectType, float& probability, int& turnDuration);
    bool GetResistEffectBonus(PersistentEffectType effectType, bool& immune, float& resistanceBonus);
    float GetLeechBonus(float damageDealt) const { return leechPercentageOfDealtDamage * damageDealt; }
    float GetDamageAdjustment(CharacterRace damageDealerRace);
    std::string GetLocalizedName() const;
    std::string GetLocalizedDescription() const;

private:
    void EnsurePopulated();
    bool populated = false;
    std::map<CharacterRace, float> damageAdjustment;
    std::map<PersistentEffectType, ResistStatusEffectEntry> resistStatusEffects;
    std::map<PersistentEffectType, ApplyStatusEffectEntry> applyStatusEffects;
};

}  // namespace game

VQZ_STRUCT(game::CraftedGem::ApplyStatusEffectEntry, effectType, inflictProbability, turnDuration)
VQZ_STRUCT(game::CraftedGem::ResistStatusEffectEntry, effectType, isImmune, resistanceBonus)
VQZ_STRUCT(game::CraftedGem::DamageAdjustmentEntry, race, adjustment)
