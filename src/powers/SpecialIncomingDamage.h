// Incoming-damage powers: shields that change the next hits the owner receives (halve, dodge, catch) and
// the auras that last until its next turn start (absorbing energy, a burning soul).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "powers/SpecialPower.h"

namespace game {

class TriggerStandard;

class SpecialBallisticShield : public SpecialPower {
public:
    int numberOfRounds = 3;  // projectile hits the shield takes
    int roundCounter = 0;
    float damageMultiplier = 0.5f;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    bool ShouldShowPowerDisplay() override;
    engine::Routine CharacterPowerActivated() override;
    float GetDamageMultiplier(engine::Component* damageDealer, int damage, bool& hideDamageUI) override;
};

// The next hit of the matching kind: a dodge cancels it, a catch turns it into health.
class SpecialNextHitPower : public SpecialPower {
public:
    engine::Routine CharacterPowerActivated() override;
    float GetDamageMultiplier(engine::Component* damageDealer, int damage, bool& hideDamageUI) override;

protected:
    virtual bool Matches(engine::Component* damageDealer) const = 0;
    virtual float Factor() const { return 0.0f; }
};

class SpecialDodgeABullet : public SpecialNextHitPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    bool ShouldShowPowerDisplay() override;

protected:
    bool Matches(engine::Component* damageDealer) const override;
};

class SpecialBulletCatch : public SpecialNextHitPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;

protected:
    bool Matches(engine::Component* damageDealer) const override;
    float Factor() const override { return -1.0f; }
};

class SpecialMeleeDodge : public SpecialNextHitPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    bool ShouldShowPowerDisplay() override;

protected:
    bool Matches(engine::Component* damageDealer) const override;
};

// Shared by the two auras: armed until the owner's next turn start or its own death.
class SpecialAuraPower : public SpecialPower {
public:
    engine::Ref<TriggerStandard> onHitTrigger;
    engine::Ref<TriggerStandard> auraFX;
    bool useStandardShieldActivateFX = true;

    std::string GetDurationString() override;
    engine::Routine CharacterTurnBegins() override;
    engine::Routine CharacterKilled(CharacterStateControl* killed) override;
    void DeactivatePowerIfActive() override;
    virtual void Deactivate();
    bool IsArmed() const { return isActive; }

protected:
    // Pays, arms, hides the range area and plays the power effect.
    engine::Routine ActivationStart();
    // Hangs a trigger on the owner's model, keeping its scale.
    void AttachToModel(TriggerStandard* trigger, bool activate);
};

class SpecialAbsorbEnergy : public SpecialAuraPower {
public:
    float damageFactor = -2.0f;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    engine::Routine CharacterPowerActivated() override;
    int GetAttackScoreModificationOnDamage(int modify) override;
};

class SpecialBurningSoul : public SpecialAuraPower {
public:
    engine::Ref<TriggerStandard> activateFX;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    engine::Routine CharacterPowerActivated() override;
    int GetAttackScoreModificationOnDamage(int modify) override;
    void Deactivate() override;
    // Melee attackers of the owner catch fire.
    void ReceiveDamage(CharacterStateControl* characterDamaged, engine::Component* damageSource, int damage);

private:
    engine::HandlerId receiveDamageHandler = 0;
};

}  // namespace game
