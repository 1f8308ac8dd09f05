// StatusEffectPages: reading a character's effects and immunities into pages.
#include "hud/StatusEffectPages.h"

#include "characters/CharacterStateControl.h"
#include "characters/PersistentStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "engine/content/Assets.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/ImmunityIconHelper.h"
#include "hud/UICardPanel.h"

namespace game {

// Turns a character's status effects and immunities into numbered pages that a panel can step
// through. Read takes the snapshot and must run before Page. Effects and the holder are kept as
// references, while temporary immunities are looked up in the holder's own list at the time of the
// call. Page numbers run through the effects, then the temporary immunities, then the lasting
// ones, and the static helpers build the texts and the wrapping steps around that numbering.
void StatusEffectPages::Read(CharacterStateControl* character) {
    holder.Reset();
    effects.clear();
    effectCount = immunityCount = 0;
    lasting = LastingDamageImmunities(character);
    PersistentStateControl* h = character ? character->persistentStateControl.get() : nullptr;
    // The lasting immunities are already stored here, so a character without a holder can still
    // have pages of that kind.
    if (!h) return;
    holder = h;
    // Each effect keeps its slot even if it goes away later, so the other pages don't change their
    // index.
    for (PersistentTargetedEffect* effect : h->GetEffectsAsList()) effects.emplace_back(effect);
    effectCount = static_cast<int>(effects.size());
    immunityCount = static_cast<int>(h->temporaryImmunity.size());
}

// With 2 effects, 1 temporary and 2 lasting immunities, indexes 0 and 1 are effects, 2 is the
// temporary one, and 3 and 4 are lasting. Index 3 gives j = 1 and k = 0, the first lasting entry.
bool StatusEffectPages::Page(int index, StatusEffectPage& out) const {
    // Cleared first, so a false return leaves a blank page and not the previous one.
    out = {};
    if (index >= 0 && index < effectCount) {
        PersistentTargetedEffect* effect = effects[index].get();
        if (!effect) return false;
        out.name = effect->GetEffectName();
        out.description = effect->GetFlavourTextString();
        out.duration = DurationText(effect->GetDisplayDuration());
        if (!effect->uiIcon.empty()) out.icon = engine::Assets::Get<engine::Sprite>(effect->uiIcon);
        return true;
    }
    const PersistentStateControl* h = holder.get();
    const int j = index - effectCount;
    // Tested before the holder is needed, because lasting pages come from the stored list alone.
    if (const int k = j - immunityCount; index >= effectCount && k >= 0 && k < numLastingImmunities()) {
        out.name = engine::Localization::Get(DamageImmunityNameTerm(lasting[k]));
        out.description = engine::Localization::Get(DamageImmunityTipTerm(lasting[k]));
        out.duration = DurationText(-1);
        if (ImmunityIconHelper* icons = ImmunityIconHelper::instance())
            out.icon = icons->getImmunityIcon(PersistentEffectType::Invulnerable);
        return true;
    }
    // The bound is the list's present size, so an immunity that ended after Read gives false and
    // not an access past the end.
    if (!h || index < effectCount || j < 0 || j >= static_cast<int>(h->temporaryImmunity.size()))
        return false;
    const PersistentStateControl::TemporaryImmunity& immunity = h->temporaryImmunity[j];
    out.name = PersistentStateControl::GetTemporaryImmunityName(immunity);
    out.description = PersistentStateControl::GetTemporaryImmunityFlavourText(immunity);
    out.duration = DurationText(immunity.rounds);
    if (ImmunityIconHelper* icons = ImmunityIconHelper::instance())
        out.icon = icons->getImmunityIcon(immunity.type);
    return true;
}

// 0 also takes the one-round text; 3 puts "3" in place of the hash mark.
std::string StatusEffectPages::DurationText(int rounds) {
    if (rounds == -1) return {};
    if (rounds < 2) return engine::Localization::Get("Effect/1RoundRemaining");
    return UICardPanel::ReplaceHash(engine::Localization::Get("Effect/XRoundsRemaining"),
                                    std::to_string(rounds));
}

// The index counts from zero: index 0 of 3 fills in 1 and 3.
std::string StatusEffectPages::PageText(int index, int count) {
    return UICardPanel::ReplaceHash(
        engine::ReplaceAll(engine::Localization::Get("Effect/PageOf"), "<MAX>", std::to_string(count)),
        std::to_string(index + 1));
}

std::string StatusEffectPages::NoPageText() {
    return UICardPanel::ReplaceHash(
        engine::ReplaceAll(engine::Localization::Get("Effect/PageOf"), "<MAX>", "-"), "-");
}

// Index 2 of 3 gives 3 % 3 = 0. Adding count again keeps a negative index in range: -5 of 3 gives
// -1, then 2.
int StatusEffectPages::Next(int index, int count) {
    if (count <= 0) return index;
    return ((index + 1) % count + count) % count;
}

// Only the lower end wraps, so the index is expected to be below count.
int StatusEffectPages::Prev(int index, int count) {
    if (count <= 0) return index;
    return index <= 0 ? count - 1 : index - 1;
}

void SetFadeAlpha(const std::vector<engine::Ref<engine::Text>>& texts,
                  const std::vector<engine::Ref<engine::Image>>& images, float alpha) {
    for (const auto& ref : texts)
        if (engine::Text* t = ref.get()) {
            {
                engine::Color c = t->color();
                c.a = alpha;
                t->SetColor(c);
            }
            t->SetVerticesDirty();
        }
    for (const auto& ref : images)
        if (engine::Image* i = ref.get()) {
            {
                engine::Color c = i->color();
                c.a = alpha;
                i->SetColor(c);
            }
            i->SetVerticesDirty();
        }
}

}  // namespace game
