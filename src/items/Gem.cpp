// Gem: properties and bonuses, rarity and colour names, the gem template, and the crafting rules.
#include "items/Gem.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "items/GemEffectsController.h"

namespace game {

// Keeps a gem's bonuses in step with its colour, size, mode and durability, and decides what a set
// of gems crafts into. Changes of mode and durability run back through the property setter, which
// stores the values, wipes the old bonuses and lets the effects controller fill in new ones.
// Creating a live gem clones the template and uses the same setter. Crafting is static and
// separate: gems are counted into a colour-by-size table, and the first rule the counts satisfy
// gives the result. It only reads the gems, so using them up is left to the caller.
void Gem::SetGemProperties(const GemInfo* info) {
    if (info)
        SetGemProperties(info->maxDurability, info->currDurability, info->gemMode, info->gemColour,
                         info->gemSize);
}

// Wiping before refilling keeps repeated calls from leaving behind effects of an earlier colour or
// mode. It also drops anything added from outside through the Add methods, so such additions last
// only until the next change of mode or durability.
void Gem::SetGemProperties(int maxDurability, int currDurability, GemMode mode, GemColour colour,
                           GemSize size) {
    MaxDurability = maxDurability;
    CurrDurability = std::max(0, currDurability);
    CurrGemMode = mode;
    CurrGemColour = colour;
    CurrGemSize = size;
    providesExtraActionPoint = false;
    criticalChanceBonus = 0.0f;
    baseDamageBonus = 0;
    applyStatusEffects.clear();
    resistStatusEffects.clear();
    leechPercentageOfDealtDamage = 0.0f;
    damageAdjustment.clear();
    // Without the scene's table a gem gives no bonus.
    if (const GemEffectsController* effects = GemEffectsController::instance())
        effects->AddEffectsToGem(*this, MaxDurability, CurrDurability, mode, colour, size);
}

// Feeds the current values back through the setter. It is needed after writing the public fields
// directly, since that alone leaves the bonuses as they were.
void Gem::UpdateGemProperties() {
    SetGemProperties(MaxDurability, CurrDurability, CurrGemMode, CurrGemColour, CurrGemSize);
}

void Gem::SetGemMode(GemMode mode) {
    CurrGemMode = mode;
    UpdateGemProperties();
}

// Stops at 0, so a spent gem can be decremented again without going negative. The bonuses are
// worked out anew each time because the current durability is one of the controller's inputs.
void Gem::DecrementGemDurability() {
    CurrDurability = std::max(0, CurrDurability - 1);
    UpdateGemProperties();
}

void Gem::ResetGemDurability() {
    CurrDurability = MaxDurability;
    UpdateGemProperties();
}

// Carries just the five defining values; the bonuses are left out because SetGemProperties derives
// them again.
GemInfo Gem::ToGemInfo() const {
    GemInfo info;
    info.SetGemInfo(CurrGemColour, CurrGemSize, CurrGemMode, MaxDurability, CurrDurability);
    return info;
}

void Gem::AddStatusEffect(PersistentEffectType effectType, float probability, int turnDuration) {
    applyStatusEffects[effectType] = ApplyStatusEffectEntry{effectType, probability, turnDuration};
}

void Gem::AddResistanceBonus(PersistentEffectType effectType, bool isImmune, float resistanceBonus) {
    resistStatusEffects[effectType] = ResistStatusEffectEntry{effectType, isImmune, resistanceBonus};
}

// Can be const, unlike its CraftedGem counterpart, because the setter fills the map in advance and
// nothing is built on first use.
bool Gem::GetStatusEffect(PersistentEffectType effectType, float& probability, int& turnDuration) const {
    auto it = applyStatusEffects.find(effectType);
    probability = it == applyStatusEffects.end() ? 0.0f : it->second.inflictProbability;
    turnDuration = it == applyStatusEffects.end() ? 0 : it->second.turnDuration;
    return it != applyStatusEffects.end();
}

bool Gem::GetResistEffectBonus(PersistentEffectType effectType, bool& immune, float& resistanceBonus) const {
    auto it = resistStatusEffects.find(effectType);
    immune = it != resistStatusEffects.end() && it->second.isImmune;
    resistanceBonus = it == resistStatusEffects.end() ? 0.0f : it->second.resistanceBonus;
    return it != resistStatusEffects.end();
}

// Gives an amount of damage, where CraftedGem gives the bare share: a factor of 0.25 on 40 damage
// returns 10. A negative factor gives a negative amount.
float Gem::GetDamageAdjustment(CharacterRace damageDealerRace, float damage) const {
    auto it = damageAdjustment.find(damageDealerRace);
    return it == damageAdjustment.end() ? 0.0f : it->second * damage;
}

// Depends on the colour alone; size, mode and durability play no part.
Gem::GemRarity Gem::RarityOf(GemColour colour) {
    switch (colour) {
        case GemColour::Clear:
            return GemRarity::Unique;
        case GemColour::White:
        case GemColour::Yellow:
            return GemRarity::Common;
        case GemColour::Red:
        case GemColour::Orange:
            return GemRarity::Rare;
        case GemColour::Green:
        case GemColour::Blue:
            return GemRarity::Uncommon;
        case GemColour::Purple:
        case GemColour::Grey:
            return GemRarity::VeryRare;
        case GemColour::Black:
            return GemRarity::Purchase;
        default:
            return GemRarity::Unknown;
    }
}

std::string Gem::GetLocalizedColour(GemColour colour) {
    switch (colour) {
        case GemColour::White:
        case GemColour::Red:
        case GemColour::Orange:
        case GemColour::Yellow:
        case GemColour::Green:
        case GemColour::Blue:
        case GemColour::Purple:
        case GemColour::Black:
        // The shards of the unique and very rare gems are shown by the refinery too: named, never by id.
        case GemColour::Clear:
        case GemColour::Grey:
            // The key ends in the enumerator's name, so renaming a GemColour value also changes
            // the text key that is looked up.
            return engine::Localization::Get("Gem/Colour/" + engine::EnumName(colour));
        default:
            engine::Log::Warning("Unhanded localized gem colour: {}", engine::EnumName(colour));
            return engine::Localization::Get("Gem/Colour/Unknown");
    }
}

engine::SceneObject* Gem::InstantiateGem(GemColour colour, GemSize size, GemMode mode, int maxDurability,
                                         int currDurability) {
    const engine::SceneObject* tpl = engine::TemplateLoader::Load(kTemplatePath);
    // Checked before cloning, so a template without a Gem ends in a logged error and null, not in
    // a live object that has no gem.
    if (!tpl || !tpl->GetComponent<Gem>()) {
        engine::Log::Error("Gem: no gem template at '{}'", kTemplatePath);
        return nullptr;
    }
    engine::SceneObject* made = engine::Instantiate(tpl);
    // A negative current durability becomes the maximum here, before the setter would clamp it to
    // 0: a maximum of 5 with -1 gives 5, while an explicit 0 stays 0.
    if (Gem* gem = made->GetComponent<Gem>())
        gem->SetGemProperties(maxDurability, currDurability < 0 ? maxDurability : currDurability, mode,
                              colour, size);
    return made;
}

// A negative current durability in the info therefore means full, whereas SetGemProperties with
// the same info gives 0.
engine::SceneObject* Gem::InstantiateGem(const GemInfo& info) {
    return InstantiateGem(info.gemColour, info.gemSize, info.gemMode, info.maxDurability,
                          info.currDurability);
}

// A colour or size outside the 11 by 4 table is dropped silently, which keeps the indexing below
// within bounds.
void Gem::AddIngredientToDictionary(IngredientTable& table, GemColour colour, GemSize size) {
    const int c = static_cast<int>(colour), s = static_cast<int>(size);
    if (c < 0 || c >= static_cast<int>(table.size()) || s < 0 || s >= 4) return;
    ++table[static_cast<size_t>(c)][static_cast<size_t>(s)];
}

// Sums the counts from the requested size up to Crystal, so larger gems stand in for smaller ones.
// With one red chip, one shard and one crystal, a request for 3 chips succeeds, while one for 3
// shards finds only 2 and fails.
bool Gem::HasIngredient(const IngredientTable& table, GemColour colour, GemSize size, int count) {
    const int c = static_cast<int>(colour);
    if (c < 0 || c >= static_cast<int>(table.size()) || size == GemSize::Unknown) return false;
    const auto& row = table[static_cast<size_t>(c)];
    int held = 0;
    for (int s = static_cast<int>(size); s <= static_cast<int>(GemSize::Crystal); ++s)
        held += row[static_cast<size_t>(s)];
    return held >= count;
}

// Surplus gems do not prevent a match, so a table may satisfy several rules, and their order then
// decides. When none matches, the result is the (Unknown, Unknown) pair.
Gem::GemType Gem::CraftGem(const IngredientTable& t) {
    using C = GemColour;
    using S = GemSize;
    auto has = [&t](C c, S s, int n) { return HasIngredient(t, c, s, n); };
    // Up to three colours with their counts. A count of 0 marks the second or third slot as
    // unused, with Unknown as its filler colour.
    struct Rule {
        C a;
        int na;
        C b;
        int nb;
        C d;
        int nd;
        S size;  // of every ingredient
        GemType result;
    };
    // Order matters where one set of ingredients meets several rules. Three red shards also pass
    // the three-chip rule, because larger sizes count, so the shard rule has to stand first to
    // give a red crystal and not a red shard. Keep this order within a colour when adding rules.
    static const Rule rules[] = {
        {C::Purple, 3, C::Unknown, 0, C::Unknown, 0, S::Chip, {C::Clear, S::Crystal}},
        {C::Grey, 3, C::Unknown, 0, C::Unknown, 0, S::Chip, {C::Clear, S::Crystal}},
        {C::Red, 1, C::Green, 1, C::Yellow, 1, S::Crystal, {C::Purple, S::Chip}},
        {C::Orange, 1, C::Blue, 1, C::White, 1, S::Crystal, {C::Grey, S::Chip}},
        {C::Red, 3, C::Unknown, 0, C::Unknown, 0, S::Shard, {C::Red, S::Crystal}},
        {C::Red, 3, C::Unknown, 0, C::Unknown, 0, S::Chip, {C::Red, S::Shard}},
        {C::Blue, 2, C::Yellow, 1, C::Unknown, 0, S::Crystal, {C::Red, S::Chip}},
        {C::Orange, 3, C::Unknown, 0, C::Unknown, 0, S::Shard, {C::Orange, S::Crystal}},
        {C::Orange, 3, C::Unknown, 0, C::Unknown, 0, S::Chip, {C::Orange, S::Shard}},
        {C::Green, 2, C::White, 1, C::Unknown, 0, S::Crystal, {C::Orange, S::Chip}},
        {C::Green, 3, C::Unknown, 0, C::Unknown, 0, S::Shard, {C::Green, S::Crystal}},
        {C::Green, 3, C::Unknown, 0, C::Unknown, 0, S::Chip, {C::Green, S::Shard}},
        {C::White, 2, C::Yellow, 1, C::Unknown, 0, S::Crystal, {C::Green, S::Chip}},
        {C::Blue, 3, C::Unknown, 0, C::Unknown, 0, S::Shard, {C::Blue, S::Crystal}},
        {C::Blue, 3, C::Unknown, 0, C::Unknown, 0, S::Chip, {C::Blue, S::Shard}},
        {C::Yellow, 2, C::White, 1, C::Unknown, 0, S::Crystal, {C::Blue, S::Chip}},
        {C::White, 3, C::Unknown, 0, C::Unknown, 0, S::Shard, {C::White, S::Crystal}},
        {C::White, 3, C::Unknown, 0, C::Unknown, 0, S::Chip, {C::White, S::Shard}},
        {C::Yellow, 3, C::Unknown, 0, C::Unknown, 0, S::Shard, {C::Yellow, S::Crystal}},
        {C::Yellow, 3, C::Unknown, 0, C::Unknown, 0, S::Chip, {C::Yellow, S::Shard}},
    };
    for (const Rule& r : rules) {
        if (!has(r.a, r.size, r.na)) continue;
        // Testing the count first means the filler colour of an unused slot is never looked up.
        if (r.nb > 0 && !has(r.b, r.size, r.nb)) continue;
        if (r.nd > 0 && !has(r.d, r.size, r.nd)) continue;
        return r.result;
    }
    return {};
}

// Equal entries are counted separately, so three identical gems give the count of 3 that the
// single-colour rules ask for.
Gem::GemType Gem::CraftGem(const std::vector<GemType>& gems) {
    IngredientTable table = CreateIngredientsDictionary();
    for (const GemType& g : gems) AddIngredientToDictionary(table, g.gemColour, g.gemSize);
    return CraftGem(table);
}

// Null pointers are skipped, so empty places may be passed along. Only colour and size are
// counted; a worn or inactive gem weighs the same as a fresh one.
Gem::GemType Gem::CraftGem(const std::vector<const Gem*>& gems) {
    IngredientTable table = CreateIngredientsDictionary();
    for (const Gem* g : gems)
        if (g) AddIngredientToDictionary(table, g->CurrGemColour, g->CurrGemSize);
    return CraftGem(table);
}

}  // namespace game

using game::Gem;

// Only the setter's five inputs are listed; Awake derives the bonuses from them.
VQZ_COMPONENT(Gem, engine::Component) {
    VQZ_FIELDS(r, MaxDurability, CurrDurability, CurrGemMode, CurrGemColour, CurrGemSize);
}
