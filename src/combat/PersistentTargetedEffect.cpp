// PersistentTargetedEffect: durations, the default hooks and the texts shown when an effect lands or is
// resisted.
#include "combat/PersistentTargetedEffect.h"

#include <algorithm>

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"

namespace game {

// Provides the lifetime and default hooks that the status effects build on. Durations are kept as
// one entry per application: turn hooks count them down, and the effect lasts while an entry is
// endless or above zero. Every ending goes through the virtual CleanUpAndDestroy, so a kind can
// add its own steps or refuse to end; the base version leaves the holder and then destroys the
// object. The shared helpers at the end cover visuals, floating texts and damage. Code that waits
// for damage must check that the effect still exists before touching its members.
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
    // The holder has to let go first, so that its list does not keep an effect whose object is
    // being destroyed.
    RemoveFromHolder(character);
    engine::Destroy(gameObject());
}

void PersistentTargetedEffect::RemoveFromHolder(CharacterStateControl* character) {
    PersistentStateControl* holder = character ? character->persistentStateControl.get() : nullptr;
    // With no carrier, or a carrier without a holder, the holder is looked up among the parents of
    // the effect's own object.
    if (!holder) holder = GetComponentInParent<PersistentStateControl>();
    if (holder) holder->RemoveEffectFromList(this);
}

engine::Routine PersistentTargetedEffect::TargetPointsCollected(CharacterStateControl*, CollectibleType,
                                                                int) {
    co_return;
}

engine::Routine PersistentTargetedEffect::TargetTurnBegins(CharacterStateControl* character) {
    // The default takes no turn off: a template with only the base component lasts until it is
    // removed or its carrier dies.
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
    // A null carrier has no turn hooks to wait for, so it ends the effect at once; the test also
    // guards the phase reads after it.
    if (!character || character->currTurnPhase == Phase::WaitingForTurn ||
        character->currTurnPhase == Phase::End)
        CleanUpAndDestroy(character);
    co_return;
}

bool PersistentTargetedEffect::IsCarrierAlive(CharacterStateControl* character) const {
    return character && character->IsAlive();
}

void PersistentTargetedEffect::ReplaceDuration(int duration) {
    // Drops the entries of all earlier applications: {2, 5} replaced by 3 becomes {3}, whereas
    // SetDuration would give {2, 5, 3}.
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
    // Counting comes before the check, so an entry of 1 ends at this turn: {1} becomes {0} and the
    // effect goes, while {1, 3} becomes {0, 2} and stays.
    DecreaseDuration();
    if (!effectIsActive()) CleanUpAndDestroy(character);
}

int PersistentTargetedEffect::GetMinDuration() const {
    if (durations.empty()) return 0;
    // Spent entries count too: {0, 2} gives 0 although the effect is still active, and {-1, 4}
    // gives -1.
    return *std::min_element(durations.begin(), durations.end());
}

int PersistentTargetedEffect::GetMaxDuration() const {
    // Starting from 0 hides the endless marker: {-1} gives 0 and {-1, 4} gives 4, so a 0 here does
    // not prove that the effect has ended.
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

void PersistentTargetedEffect::EvaluateShowStunnedAnimations(CharacterStateControl* character) {
    if (!character) return;
    PersistentStateControl* holder = character->persistentStateControl.get();
    // The ending effect must already be out of the holder, otherwise it would find itself here and
    // keep the pose. A carrier without a holder counts as having neither effect.
    if (holder &&
        (holder->HasEffect(PersistentEffectType::Stun) || holder->HasEffect(PersistentEffectType::Sleep)))
        return;
    if (CharacterView* view = ViewOf(character)) view->Stunned(false);
}

// ---------------------------------------------------------------------------------------------------
// What the kinds share.

CharacterView* PersistentTargetedEffect::ViewOf(CharacterStateControl* character) {
    return character ? character->characterModelRef.get() : nullptr;
}

engine::SceneObject* PersistentTargetedEffect::ModelOf(CharacterStateControl* character) {
    CharacterView* view = ViewOf(character);
    return view ? view->gameObject() : nullptr;
}

void PersistentTargetedEffect::ActivateOnModel(TriggerPersistentEffectFX* fx,
                                               CharacterStateControl* character) {
    if (!fx) return;
    if (engine::SceneObject* model = ModelOf(character)) fx->Activate(model);
}

void PersistentTargetedEffect::FinishFX(TriggerPersistentEffectFX* fx, float delay) {
    if (fx) fx->DeactivateAndDestroy(delay);
}

void PersistentTargetedEffect::PlayApplySound() const {
    if (!sfxApplyDamage.empty()) engine::Audio::PlaySound(sfxApplyDamage);
}

void PersistentTargetedEffect::ShowOverCarrier(CharacterStateControl* character, const std::string& text) {
    if (CharacterView* view = ViewOf(character); view && !text.empty()) view->DisplayUIInfo(text, false);
}

std::string PersistentTargetedEffect::TermWithNumber(const char* term, int number) {
    return engine::ReplaceAll(engine::Localization::Get(term), "#", std::to_string(number));
}

engine::Routine PersistentTargetedEffect::DamageCarrier(engine::Ref<CharacterStateControl> character,
                                                        engine::Vec3 positionOfEnemy, int damage,
                                                        DamageOptions options) {
    if (!character) co_return;
    // Started on the effect rather than awaited directly, so that StopAllRoutines on this effect
    // also stops the damage.
    engine::RoutineHandle running = StartRoutine(
        character->ReceiveDamage(this, positionOfEnemy, damage, std::move(options)), "ReceiveDamage");
    // Not a Join: a routine stopped with the effect would never let its waiter go on.
    engine::WaitUntil ended{[running] { return !running.IsRunning(); }};
    co_await ended;
}

engine::Vec3 PersistentTargetedEffect::CarrierPosition(CharacterStateControl* character) {
    if (CharacterView* view = ViewOf(character)) return view->transform().position();
    return character ? character->transform().position() : engine::Vec3{};
}

DamageOptions PersistentTargetedEffect::PerTurnDamageOptions(bool ignoreDifficultyAdjustment) {
    DamageOptions options;
    options.uiPrefex = GetEffectNameForDamage();
    options.rotateTowardsDamageDealer = false;
    options.useArmour = true;
    options.ignoreDifficultyAdjustment = ignoreDifficultyAdjustment;
    return options;
}

engine::Routine PersistentTargetedEffect::TurnStartHit(engine::Ref<CharacterStateControl> carrier, int damage,
                                                       bool ignoreDifficultyAdjustment, bool playSound,
                                                       engine::Ref<TriggerPersistentEffectFX> restartFX,
                                                       bool endIfKilled) {
    // Taken before the wait because the hit can lead to this effect being destroyed; the reference
    // then tests false.
    engine::Ref<PersistentTargetedEffect> self(this);
    if (!carrier || !carrier->IsAlive()) {
        // Ends the effect without damage, sound or visual.
        CleanUpAndDestroy(carrier.get());
        co_return;
    }
    co_await DamageCarrier(carrier, CarrierPosition(carrier.get()), damage,
                           PerTurnDamageOptions(ignoreDifficultyAdjustment));
    // No member may be used past this point if the effect is gone, hence the check comes before
    // the sound and the visual.
    if (!self) co_return;
    if (playSound) PlayApplySound();
    if (restartFX) ActivateOnModel(restartFX.get(), carrier.get());
    // The carrier is tested again because the awaited damage may have killed or removed it. Kinds
    // that pass false leave the ending to their other hooks.
    if (endIfKilled && (!carrier || !carrier->IsAlive())) CleanUpAndDestroy(carrier.get());
}

void PersistentTargetedEffect::CountDownOrEnd(CharacterStateControl* character) {
    if (IsCarrierAlive(character))
        UpdateDurationAndCheckForDestroy(character);
    else
        CleanUpAndDestroy(character);
}

void PersistentTargetedEffect::EndWithVisual(CharacterStateControl* character,
                                             engine::Ref<TriggerPersistentEffectFX>& fx, float finishDelay) {
    // Stopping the routines first keeps a running one from acting on the visual or the holder
    // during the teardown.
    StopAllRoutines();
    FinishFX(fx.get(), finishDelay);
    // Clears the caller's own field, since the parameter is a reference; a second call then skips
    // the visual.
    fx.Reset();
    // The qualified name calls the base version directly. An unqualified call would go back to the
    // kind's override, which may itself have called this method, and never return.
    PersistentTargetedEffect::CleanUpAndDestroy(character);
}

std::string PersistentTargetedEffect::FlavourWithDamage(int damagePerTurn) {
    // Qualified for the same reason: an override of GetFlavourTextString can use this helper
    // without calling itself. With a damage of 4, "#" in the text becomes "4".
    return engine::ReplaceAll(PersistentTargetedEffect::GetFlavourTextString(), "#",
                              std::to_string(damagePerTurn));
}

VQZ_COMPONENT(PersistentTargetedEffect, engine::Component) {
    // customDataObject and the durations are not listed, as they belong to a single application
    // rather than to the template.
    VQZ_FIELDS(r, effectType, uiIcon, defaultDuration, sfxApplyDamage, blocksMovement, blocksAttacking,
               blocksPowers, blocksCollectingTiles, givesAutoCriticalHit, flavourTextKey);
}

}  // namespace game
