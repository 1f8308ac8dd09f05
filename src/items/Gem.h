// Gem: a gem with its colour, size, mode and durability, the bonuses that follow from them (filled by the
// gem effects controller) and the fixed rules that craft three gems into a new one.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/PersistentEffectType.h"
#include "engine/core/Component.h"
#include "items/CraftedGem.h"
#include "save/GemInfo.h"

namespace engine {
class SceneObject;
}

namespace game {

class Gem : public engine::Component {
public:
    using GemColour = game::GemColour;
    using GemSize = game::GemSize;
    using GemMode = game::GemMode;
    using GemRarity = game::GemRarity;
    using ApplyStatusEffectEntry = CraftedGem::ApplyStatusEffectEntry;
    using ResistStatusEffectEntry = CraftedGem::ResistStatusEffectEntry;
    // The result of crafting; (Unknown, Unknown) makes nothing.
    struct GemType {
        GemColour gemColour = GemColour::Unknown;
        GemSize gemSize = GemSize::Unknown;
        bool operator==(const GemType&) const = default;
    };
    // Counts per colour and size, every colour and size present from the start.
    using IngredientTable = std::array<std::array<int, 4>, 11>;

    static constexpr const char* kTemplatePath = "Prefabs/Gems/GemTemplate";

    int MaxDurability = 5;
    int CurrDurability = 5;
    GemMode CurrGemMode = GemMode::Inactive;
    GemColour CurrGemColour = GemColour::Unknown;
    GemSize CurrGemSize = GemSize::Unknown;
    float criticalChanceBonus = 0.0f;
    int baseDamageBonus = 0;
    bool providesExtraActionPoint = false;
    float leechPercentageOfDealtDamage = 0.0f;

    void Awake() override { UpdateGemProperties(); }

    void SetGemProperties(const GemInfo* info);
    // Stores the values (a negative current durability as 0), clears every bonus and has the effects
    // controller add those of the colour, size and mode.
    void SetGemProperties(int maxDurability, int currDurability, GemMode mode, GemColour colour,
                          GemSize size);
    void UpdateGemProperties();
    void SetGemMode(GemMode mode);
    void DecrementGemDurability();
    void ResetGemDurability();
    GemInfo ToGemInfo() const;

    void AddStatusEffect(PersistentEffectType effectType, float probability, int turnDuration);
    void AddResistanceBonus(PersistentEffectType effectType, bool isImmune, float resistanceBonus);
    void AddDamageAdjustment(CharacterRace race, float factor) { damageAdjustment[race] = factor; }

    float GetCriticalChanceBonus() const { return criticalChanceBonus; }
    int GetBaseDamageBonus() const { return baseDamageBonus; }
    bool ProvidesExtraActionPoint() const { return providesExtraActionPoint; }
    bool GetStatusEffect(PersistentEffectType effectType, float& probability, int& turnDuration) const;
    bool GetResistEffectBonus(PersistentEffectType effectType, bool& immune, float& resistanceBonus) const;
    float GetLeechBonus(float damageDealt) const { return leechPercentageOfDealtDamage * damageDealt; }
    // The race's factor times the damage; 0 when the gem has none for the race.
    float GetDamageAdjustment(CharacterRace damageDealerRace, float damage) const;
    GemRarity GetRarity() const { return RarityOf(CurrGemColour); }
    static GemRarity RarityOf(GemColour colour);

    static std::string GetLocalizedColour(GemColour colour);
    // A live gem made from the gem template (a negative current durability means full), or none.
    static engine::SceneObject* InstantiateGem(GemColour colour, GemSize size, GemMode mode,
                                               int maxDurability, int currDurability);
    static engine::SceneObject* InstantiateGem(const GemInfo& info);

    static IngredientTable CreateIngredientsDictionary() { return {}; }
    static void AddIngredientToDictionary(IngredientTable& table, GemColour colour, GemSize size);
    // At least `count` of the colour at this size or larger.
    static bool HasIngredient(const IngredientTable& table, GemColour colour, GemSize size, int count);
    static GemType CraftGem(const IngredientTable& table);
    static GemType CraftGem(const std::vector<GemType>& gems);
    static GemType CraftGem(const std::vector<const Gem*>& gems);

private:
    std::map<PersistentEffectType, ApplyStatusEffectEntry> applyStatusEffects;
    std::map<PersistentEffectType, ResistStatusEffectEntry> resistStatusEffects;
    std::map<CharacterRace, float> damageAdjustment;
};

}  // namespace game
