// PersistentTargetedEffect: the base of every status effect, a component on the effect's template. It keeps
// one duration entry per application (-1 = open-ended), says what it blocks, and receives the carrier's
// turn, attack, damage and death moments from the carrier's status-effect holder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/PersistentEffectType.h"
#include "combat/PersistentTargetedEffectData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterStateControl;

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

protected:
    bool IsCarrierAlive(CharacterStateControl* character) const;

private:
    std::vector<int> durations;
};

}  // namespace game
