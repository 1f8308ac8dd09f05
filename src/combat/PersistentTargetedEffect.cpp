// PersistentTargetedEffect: durations, the default hooks and the texts shown when an effect lands or is
// resisted.
#include "combat/PersistentTargetedEffect.h"

#include <algorithm>

#include "characters/CharacterStateControl.h"
#include "characters/PersistentStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"

namespace game {

std::string PersistentTargetedEffect::GetEffectName() {
    const std::string term = "Effect/Name/" + std::string(engine::EnumName(effectType));
    return engine::Localization::Get(term);
}

std::string PersistentTargetedEffect::GetFlavourTextString() {
    if (flavourTextKey.empty())
        return "Placeholder Persistent Effect Flavour Text for " + std::string(engine::EnumName(effectType));
    return engine::Localization::Get(flavourTextKey);
}

engine::Routine PersistentTargetedEffect::AddedToCharacter(CharacterStateControl*) {
    co_return;
}

void PersistentTargetedEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    PersistentStateControl* holder = character ? character->persistentStateControl.get() : nullptr;
    if (!holder) holder = GetComponentInParent<PersistentStateControl>();
    if (holder) holder->RemoveEffectFromList(this);
    engine::Destroy(gameObject());
}

engine::Routine PersistentTargetedEffect::TargetPointsCollected(CharacterStateControl*, CollectibleType,
                                                                int) {
    co_return;
}

engine::Routine PersistentTargetedEffect::TargetTurnBegins(CharacterStateControl* character) {
    if (!IsCarrierAlive(character)) CleanUpAndDestroy(character);
    co_return;
}

engine::Routine PersistentTargetedEffect::TargetTurnEnds(CharacterStateControl* character) {
    if (!IsCarrierAlive(character)) CleanUpAndDestroy(character);
    co_return;
}

engine::Routine PersistentTargetedEffect::TargetAttackInit(CharacterStateControl*, CharacterStateControl*) {
    co_return;
}

engine::Routine PersistentTargetedEffect::TargetAttackExecuted(CharacterStateControl*,
                                                               CharacterStateControl*) {
    co_return;
}

engine::Routine PersistentTargetedEffect::TargetDamaged(CharacterStateControl*) {
    co_return;
}

engine::Routine PersistentTargetedEffect::TargetKilled(CharacterStateControl* character) {
    // Dying inside its own turn, the carrier's own turn hooks find it dead and end the effect there.
    using Phase = CharacterStateControl::TurnPhase;
    if (!character || character->currTurnPhase == Phase::WaitingForTurn ||
        character->currTurnPhase == Phase::End)
        CleanUpAndDestroy(character);
    co_return;
}

bool PersistentTargetedEffect::IsCarrierAlive(CharacterStateControl* character) const {
    return character && character->IsAlive();
}

void PersistentTargetedEffect::ReplaceDuration(int duration) {
    durations.clear();
    durations.push_back(duration);
}

void PersistentTargetedEffect::DecreaseDuration() {
    for (auto it = durations.rbegin(); it != durations.rend(); ++it)
        if (*it > 0) --*it;
}

bool PersistentTargetedEffect::effectIsActive() const {
    return std::any_of(durations.begin(), durations.end(), [](int d) { return d == -1 || d > 0; });
}

void PersistentTargetedEffect::UpdateDurationAndCheckForDestroy(CharacterStateControl* character) {
    DecreaseDuration();
    if (!effectIsActive()) CleanUpAndDestroy(character);
}

int PersistentTargetedEffect::GetMinDuration() const {
    if (durations.empty()) return 0;
    return *std::min_element(durations.begin(), durations.end());
}

int PersistentTargetedEffect::GetMaxDuration() const {
    int longest = 0;
    for (int d : durations) longest = std::max(longest, d);
    return longest;
}

std::string PersistentTargetedEffect::GetImmuneString() {
    return engine::Localization::Get("Effect/Immune") + " " + GetEffectName();
}

std::string PersistentTargetedEffect::GetResistString() {
    return engine::Localization::Get("Effect/Resist") + " " + GetEffectName();
}

VQZ_COMPONENT(PersistentTargetedEffect, engine::Component) {
    VQZ_FIELDS(r, effectType, uiIcon, defaultDuration, sfxApplyDamage, blocksMovement, blocksAttacking,
               blocksPowers, blocksCollectingTiles, givesAutoCriticalHit, flavourTextKey);
}

}  // namespace game
