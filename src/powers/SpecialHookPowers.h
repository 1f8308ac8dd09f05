// Hook powers: little happens when they are used and most later, in the hooks the owner's turn calls on
// armed powers: a free action after a kill, an extra action for some turns, stronger health tiles, a trail
// of stun traps, an enemy's shield against powers, and one shot turned back.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "powers/SpecialPower.h"

namespace game {

class FieldElement;
class PlayerStateControl;
class TriggerStandard;

class SpecialBloodLust : public SpecialPower {
public:
    // Blood Frenzy: every killing action of the turn is rewarded, not only the first.
    bool endless = false;
    engine::Ref<TriggerStandard> auraFX, auraRemovedFX, auraActivateFX, auraActionFX;
    bool alreadyKilledThisAP = false;

    void Init(CharacterStateControl* owner) override;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    engine::Routine CharacterPowerActivated() override;
    engine::Routine CharacterTurnBegins() override;
    engine::Routine CharacterKilled(CharacterStateControl* killed) override;
    engine::Routine CharacterTurnEnds() override;
    void CharacterModelKilled() override;
    void Deactivate();

private:
    void bloodLustActionBegins(CharacterStateControl*);
    void bloodLustNotifyAP(CharacterStateControl*);
    engine::Ref<PlayerStateControl> player;
    engine::HandlerId actionHandler = 0, notifyHandler = 0;
};

class SpecialRampage : public SpecialPower {
public:
    int duration = 3;
    int durationCounter = 0;
    engine::Ref<TriggerStandard> activateFX;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    bool ShouldShowPowerDisplay() override { return isActive; }
    engine::Routine CharacterPowerActivated() override;
    engine::Routine CharacterTurnEnds() override;
};

class SpecialHealingAmplifier : public SpecialPower {
public:
    int durationTurns = 5;
    float bonusPerHealthTile = 1.0f;
    int numTurnsRemaining = 0;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    bool ShouldShowPowerDisplay() override { return isActive; }
    engine::Routine CharacterPowerActivated() override;
    engine::Routine CharacterPointsCollected(CollectibleType type, int number) override;
    engine::Routine CharacterTurnEnds() override;
};

class SpecialShockPath : public SpecialPower {
public:
    engine::Ref<TriggerStandard> activeLightningFX;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    std::string GetDurationString() override;
    engine::Routine CharacterPowerActivated() override;
    engine::Routine CharacterMovement() override;
    engine::Routine CharacterMovementCompleted() override;

private:
    engine::Ref<FieldElement> previousFieldElement;
};

class SpecialChaosShield : public SpecialPower {
public:
    void Init(CharacterStateControl* owner) override;
    engine::Routine CharacterPowerActivated() override;

private:
    void CharacterDamaged(CharacterStateControl* damaged, engine::Component* damageSource, int damage);
    engine::Ref<CharacterStateControl> subscribedOwner;
    engine::HandlerId damageHandler = 0;
};

class SpecialReflectShot : public SpecialPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    bool ShouldShowPowerDisplay() override { return isActive; }
    engine::Routine CharacterPowerActivated() override;
    // Armed: turns this one shot back and disarms.
    bool ReflectProjectiles(Projectile* whichProjectile) override;
};

}  // namespace game
