// PersistentStateControl: removing effects, passing the owner's moments on to the effects, and the status
// icons and texts of the interface.
#include <algorithm>

#include "characters/PersistentStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "engine/content/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"

namespace game {

namespace {
using EType = PersistentEffectType;

// Builds the localization key from the enumerator's own name, so Stun is looked up as
// "Effect/Name/Stun". Renaming an enumerator therefore changes the key, and the texts have to
// follow.
std::string EffectNameTerm(EType type) {
    const std::string term = "Effect/Name/" + std::string(engine::EnumName(type));
    return engine::Localization::Get(term);
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Removing.

void PersistentStateControl::RemoveEffect(EType type) {
    // Does nothing when GetEffect finds no effect for the type, so callers may pass types the
    // character does not have. The slot is not emptied here; that is the work of
    // RemoveEffectFromList.
    if (PersistentTargetedEffect* e = GetEffect(type)) e->CleanUpAndDestroy(characterStateControl.get());
}

// Takes the effect itself rather than its type, because the slot may by now belong to a different
// effect of the same type. A null effect is ignored.
void PersistentStateControl::RemoveEffectFromList(PersistentTargetedEffect* effect) {
    if (!effect) return;
    auto it = persistentEffects.find(effect->effectType);
    // A second clean-up of the same effect (killed hook and its own routine in one frame) finds the slot
    // already empty, or holding a newer effect of the type, and must leave it alone.
    if (it == persistentEffects.end() || it->second.Raw() != effect) return;
    // The key stays in the map with an empty value instead of being erased, so code that looks the
    // type up must expect an entry with nothing in it.
    it->second = nullptr;
    // Invoked after the slot is emptied, so a handler that asks for the effect no longer finds it
    // in the map. The early returns above mean that a repeated removal raises no second event.
    if (!effectRemovedEvents.Empty()) effectRemovedEvents.Invoke(characterStateControl.get());
}

// Removes the effect of each type in persistentEffectTypes unless the type is listed in
// exceptions; an empty list spares none of them.
void PersistentStateControl::RemoveAllStatusEffects(const std::vector<EType>& exceptions) {
    // Walks the list of types, not the map of effects, so slots emptied by a clean-up do not
    // disturb the loop.
    for (EType type : persistentEffectTypes) {
        if (std::find(exceptions.begin(), exceptions.end(), type) != exceptions.end()) continue;
        if (PersistentTargetedEffect* e = GetEffect(type)) e->CleanUpAndDestroy(characterStateControl.get());
    }
}

// The list is fixed by hand, so a new type is not covered until it is named here. Bleed, Poison,
// Fire, Virus, TimeBomb, Explode and Action_Drained are left running; RemoveNegativeEffects takes
// those as well.
void PersistentStateControl::RemoveNegativeMentalEffects() {
    for (EType type : {EType::Blind, EType::Cursed, EType::Shaken, EType::Sleep, EType::Stun, EType::Terror,
                       EType::Weaken})
        RemoveEffect(type);
}

// Covers the seven types of RemoveNegativeMentalEffects and seven more. Types not named stay on
// the character, ZerididPoison among them. The order of the list is the order in which the
// clean-ups are called.
void PersistentStateControl::RemoveNegativeEffects() {
    for (EType type : {EType::Stun, EType::Sleep, EType::Terror, EType::Blind, EType::Bleed, EType::Poison,
                       EType::Fire, EType::Cursed, EType::Virus, EType::TimeBomb, EType::Weaken,
                       EType::Shaken, EType::Explode, EType::Action_Drained})
        RemoveEffect(type);
}

// ---------------------------------------------------------------------------------------------------
// The owner's moments.

engine::Routine PersistentStateControl::RunInTypeOrder(Moment moment,
                                                       engine::Ref<CharacterStateControl> character,
                                                       engine::Ref<CharacterStateControl> attackTarget,
                                                       CollectibleType type, int number) {
    // Index by index: an effect removed by an earlier hook is skipped, one added to a later slot still runs.
    std::vector<EType> order = persistentEffectTypes;
    // The loop runs over a copy of the type list because each hook may suspend for several frames,
    // and a change to the member list meanwhile must not upset the iteration. Each hook is awaited
    // before the next slot is looked at, so the effects act one after another.
    for (EType slot : order) {
        // Looked up only when the slot's turn comes, not before the loop, so the result reflects
        // what the earlier hooks added or removed.
        engine::Ref<PersistentTargetedEffect> effect = GetEffect(slot);
        if (!effect) continue;
        switch (moment) {
            case Moment::TurnBegins:
                co_await effect->TargetTurnBegins(character.get());
                break;
            case Moment::TurnEnds:
                co_await effect->TargetTurnEnds(character.get());
                break;
            case Moment::AttackInit:
                co_await effect->TargetAttackInit(character.get(), attackTarget.get());
                break;
            case Moment::AttackExecuted:
                co_await effect->TargetAttackExecuted(character.get(), attackTarget.get());
                break;
            case Moment::PointsCollected:
                co_await effect->TargetPointsCollected(characterStateControl.get(), type, number);
                break;
        }
    }
}

// Not a coroutine itself: it hands back the routine of RunInTypeOrder for the caller to run or
// await. The null target, Health and 0 are fillers that the TurnBegins case does not read. The raw
// pointer becomes a Ref parameter, which the routine keeps across its suspensions.
engine::Routine PersistentStateControl::TargetTurnBegins(CharacterStateControl* character) {
    return RunInTypeOrder(Moment::TurnBegins, character, nullptr, CollectibleType::Health, 0);
}

engine::Routine PersistentStateControl::TargetTurnEnds(CharacterStateControl* character) {
    return RunInTypeOrder(Moment::TurnEnds, character, nullptr, CollectibleType::Health, 0);
}

engine::Routine PersistentStateControl::TargetAttackInit(CharacterStateControl* character,
                                                         CharacterStateControl* attackTarget) {
    return RunInTypeOrder(Moment::AttackInit, character, attackTarget, CollectibleType::Health, 0);
}

// Like TargetAttackInit it carries the attack target along; the collectible type and number are
// again fillers, read only for PointsCollected.
engine::Routine PersistentStateControl::TargetAttackExecuted(CharacterStateControl* character,
                                                             CharacterStateControl* attackTarget) {
    return RunInTypeOrder(Moment::AttackExecuted, character, attackTarget, CollectibleType::Health, 0);
}

engine::Routine PersistentStateControl::TargetPointsCollected(CharacterStateControl* character,
                                                              CollectibleType type, int number) {
    return RunInTypeOrder(Moment::PointsCollected, character, nullptr, type, number);
}

// Unlike the turn and attack moments this one is not awaited: each effect's hook is started as a
// routine of its own and the method returns to the caller. Hooks of several effects can therefore
// overlap, and none may count on another having finished.
void PersistentStateControl::TargetDamaged(CharacterStateControl* character) {
    for (PersistentTargetedEffect* e : GetEffectsAsList())
        StartRoutine(e->TargetDamaged(character), "TargetDamaged");
}

// Started without waiting, as in TargetDamaged, so the caller goes on while the killed hooks may
// still be running.
void PersistentStateControl::TargetKilled(CharacterStateControl* character) {
    for (PersistentTargetedEffect* e : GetEffectsAsList())
        StartRoutine(e->TargetKilled(character), "TargetKilled");
}

// ---------------------------------------------------------------------------------------------------
// Interface texts and icons.

std::string PersistentStateControl::GetTemporaryImmunityName(const TemporaryImmunity& immunity) {
    // ZerididPoison has a complete text of its own, so nothing is filled in for it.
    if (immunity.type == EType::ZerididPoison)
        return engine::Localization::Get("Effect/Name/ZerididPoisonImmune");
    // The "#" in the translated sentence marks the place of the effect's name, which lets each
    // language put it where its grammar needs it. A text such as "Immune to #" becomes "Immune to
    // Stun" when the translated name is "Stun".
    return engine::ReplaceAll(engine::Localization::Get("Effect/EffectImmunity"), "#",
                              EffectNameTerm(immunity.type));
}

std::string PersistentStateControl::GetTemporaryImmunityFlavourText(const TemporaryImmunity& immunity) {
    if (immunity.type == EType::ZerididPoison)
        return engine::Localization::Get("Effect/Flavour/ZerididPoisonImmune");
    return engine::ReplaceAll(engine::Localization::Get("Effect/TemporaryImmunity"), "#",
                              EffectNameTerm(immunity.type));
}

// The sprite's file name must equal the enumerator's name: Stun leads to
// "Sprites/Icons/Immunity/Stun".
std::string PersistentStateControl::ImmunityIcon(EType type) {
    return "Sprites/Icons/Immunity/" + std::string(engine::EnumName(type));
}

// Must count the same things as the total in GetNextEffectSpriteForUI: two effects and one
// temporary immunity make three icons.
int PersistentStateControl::GetNumEffectIconsToShow() const {
    return PersistentEffectCount() + static_cast<int>(temporaryImmunity.size());
}

// Each call moves on by one icon, live effects first and temporary immunities after them. With two
// effects and one immunity the index runs 0, 1, 2 and back to 0, where 2 stands for immunity 0.
// The result refers to a member that the next call overwrites, so a caller that wants to keep it
// must copy it.
const std::string& PersistentStateControl::GetNextEffectSpriteForUI() {
    int live = PersistentEffectCount();
    int total = live + static_cast<int>(temporaryImmunity.size());
    currEffectIconForInfoSprite.clear();
    if (total == 0) return currEffectIconForInfoSprite;
    ++currEffectIconForInfoIndex;
    // Also catches an index left over from a longer list: when effects have ended since the last
    // call, the display starts again at the first icon.
    if (currEffectIconForInfoIndex >= total) currEffectIconForInfoIndex = 0;
    if (currEffectIconForInfoIndex < live) {
        std::vector<PersistentTargetedEffect*> effects = GetEffectsAsList();
        // The count and the list come from two separate calls; if they disagree, an empty sprite
        // name is returned instead of reading past the end.
        if (currEffectIconForInfoIndex >= static_cast<int>(effects.size())) {
            engine::Log::Error("Issue with indicies in GetNextEffectSpriteForUI()");
            return currEffectIconForInfoSprite;
        }
        currEffectIconForInfoSprite = effects[currEffectIconForInfoIndex]->uiIcon;
    } else {
        currEffectIconForInfoSprite = ImmunityIcon(temporaryImmunity[currEffectIconForInfoIndex - live].type);
    }
    return currEffectIconForInfoSprite;
}

// Joins the names with single spaces and trims both ends, so the result is empty when no effect
// blocks attacking.
std::string PersistentStateControl::GetUIStringOfEffectsPreventingAttacks() const {
    std::string text;
    for (PersistentTargetedEffect* e : GetEffectsAsList())
        if (e->blocksAttacking) text += e->GetEffectName() + " ";
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    return text;
}

}  // namespace game
