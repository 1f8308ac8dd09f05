// PersistentTargetedEffect: the base of every status effect, a component on the effect's template. It keeps
// one duration entry per application (-1 = open-ended), says what it blocks, and receives the carrier's
// turn, attack, damage and death moments from the carrier's status-effect holder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/PersistentEffectType.h"
#include "characters/DamageOptions.h"
#include "combat/PersistentTargetedEffectData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharacterStateControl;
class CharacterView;
class TriggerPersistentEffectFX;

class PersistentTargetedEffect : public engine::Component {
public:
    PersistentEffectType effectType = PersistentEffectType::Undefined;
    std::string uiIcon;  // sprite resource
    int defaultDuration = 5;
    std::shared_ptr<PersistentTargetedEffectData> customDataObject;
    std::string sfxApplyDamage;  // sound group; empty = none
    bool blocksMovement = false;
    bool blocksAttacking = false;
    bool blocksPowers = false;
    bool blocksCollectingTiles = false;
    bool givesAutoCriticalHit = false;
    std::string flavourTextKey;

    // ---- Overridable operations. The kinds override them; the defaults keep a template that carries the
    // base component usable: it is named after its type and ends only when removed or when its carrier dies.
    virtual std::string GetEffectName();
    virtual std::string GetEffectText() { return ""; }
    virtual float GetExtraCriticalChance() { return 0.0f; }
    virtual float AttackDamageModifier() { return 1.0f; }
    virtual std::string GetFlavourTextString();
    virtual engine::Routine AddedToCharacter(CharacterStateControl* character);
    // Safe to reach more than once in a frame: the slot is only emptied while it still holds this effect.
    virtual void CleanUpAndDestroy(CharacterStateControl* character);
    virtual engine::Routine TargetPointsCollected(CharacterStateControl* character, CollectibleType type,
                                                  int number);
    virtual engine::Routine TargetTurnBegins(CharacterStateControl* character);
    virtual engine::Routine TargetTurnEnds(CharacterStateControl* character);
    virtual engine::Routine TargetAttackInit(CharacterStateControl* character,
                                             CharacterStateControl* attackThisCharacter);
    virtual engine::Routine TargetAttackExecuted(CharacterStateControl* character,
                                                 CharacterStateControl* attackThisCharacter);
    virtual engine::Routine TargetDamaged(CharacterStateControl* character);
    virtual int GetDisplayDuration() { return GetMaxDuration(); }
    virtual engine::Routine TargetKilled(CharacterStateControl* character);
    virtual void TargetAttackStrengthAdjustments(CharacterStateControl* character, float& attackAddition) {
        attackAddition = 0.0f;
    }

    // ---- Durations.
    void SetDuration(int duration) { durations.push_back(duration); }
    void ReplaceDuration(int duration);
    // Every entry above 0 loses one; -1 and spent entries stay.
    void DecreaseDuration();
    // True while some entry is -1 or above 0.
    bool effectIsActive() const;
    // The standard count-down: one turn off every entry, then the effect ends when none is left active.
    void UpdateDurationAndCheckForDestroy(CharacterStateControl* character);
    // 0 for no entries; otherwise the smallest entry, so an endless entry reads -1.
    int GetMinDuration() const;
    // The largest entry, at least 0.
    int GetMaxDuration() const;
    const std::vector<int>& GetDurations() const { return durations; }

    // ---- Texts.
    std::string GetEffectNameForDamage() { return GetEffectName() + "\n"; }
    std::string GetEffectAddedUIInfo() { return "+" + GetEffectName(); }
    std::string GetImmuneString();
    std::string GetResistString();

    // Ends the avatar's stunned pose unless a stun or a sleep is still held; the kinds that put the avatar
    // into the pose call it once they have left the holder.
    static void EvaluateShowStunnedAnimations(CharacterStateControl* character);

protected:
    bool IsCarrierAlive(CharacterStateControl* character) const;

    // ---- What the kinds share. Each tolerates a carrier without an avatar and unset visuals. ----
    static CharacterView* ViewOf(CharacterStateControl* character);
    // The avatar's object, which visuals follow; none without an avatar.
    static engine::SceneObject* ModelOf(CharacterStateControl* character);
    // Starts a visual on the carrier's avatar; it follows the avatar from then on.
    static void ActivateOnModel(TriggerPersistentEffectFX* fx, CharacterStateControl* character);
    // The visual lets go of the avatar, finishes and destroys itself.
    static void FinishFX(TriggerPersistentEffectFX* fx, float delay);
    // Plays `sfxApplyDamage` when the template names one.
    void PlayApplySound() const;
    // A floating text over the carrier's avatar, not fixed in place.
    static void ShowOverCarrier(CharacterStateControl* character, const std::string& text);
    // The translation of `term` with every "#" replaced by the number.
    static std::string TermWithNumber(const char* term, int number);
    // Leaves the holder's slot (when it still holds this effect) without destroying anything.
    void RemoveFromHolder(CharacterStateControl* character);
    // The carrier's damage routine with this effect as the source, run as a routine of the effect itself, so
    // that it ends with the effect; finishes when the damage routine has ended either way.
    engine::Routine DamageCarrier(engine::Ref<CharacterStateControl> character, engine::Vec3 positionOfEnemy,
                                  int damage, DamageOptions options);
    // Where the carrier stands: its avatar's position, else its logic object's.
    static engine::Vec3 CarrierPosition(CharacterStateControl* character);
    // How the per-turn kinds hurt their carrier: the name as the text's prefix, no turning, armour, text and
    // animations on, no effects of its own.
    DamageOptions PerTurnDamageOptions(bool ignoreDifficultyAdjustment);
    // The per-turn kinds' turn start: a dead carrier only ends the effect; a living one takes the damage
    // (awaited), then the apply sound plays when asked, the visual restarts when given, and a carrier the
    // hit killed ends the effect when asked.
    engine::Routine TurnStartHit(engine::Ref<CharacterStateControl> carrier, int damage,
                                 bool ignoreDifficultyAdjustment, bool playSound,
                                 engine::Ref<TriggerPersistentEffectFX> restartFX, bool endIfKilled);
    // Most kinds' turn end: the standard count-down for a living carrier, the end for a dead one.
    void CountDownOrEnd(CharacterStateControl* character);
    // Most kinds' end: the effect's own routines stop, its visual finishes on its own, the effect leaves the
    // holder and its object is destroyed.
    void EndWithVisual(CharacterStateControl* character, engine::Ref<TriggerPersistentEffectFX>& fx,
                       float finishDelay);
    // The base flavour text with every "#" replaced by the damage per turn.
    std::string FlavourWithDamage(int damagePerTurn);

private:
    std::vector<int> durations;
};

}  // namespace game
