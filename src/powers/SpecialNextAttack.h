// Next-attack powers: they pay and arm on use, then add to or multiply the owner's next ordinary attack and
// put a status effect on its target when that attack has hit.
#pragma once

#include "board/Enumerations.h"
#include "powers/SpecialPower.h"

namespace game {

// The common sequence: arm, announce at the attack's start, adjust its value, put the effect on, disarm.
class SpecialNextAttackPower : public SpecialPower {
public:
    std::string GetDurationString() override;
    bool ShouldShowPowerDisplay() override { return isActive; }
    engine::Routine CharacterPowerActivated() override;
    engine::Routine CharacterAttackInit(CharacterStateControl* target) override;
    void CharacterAttackStrengthAdjustments(CharacterStateControl* target, float& attackAddition,
                                            float& attackMultiplier) override;
    engine::Routine CharacterAttackExecuted(CharacterStateControl* target) override;
    bool IsArmed() const { return isActive; }

    // The race a per-race choice uses: a beater counts as cyber.
    static CharacterRace TargetRace(const CharacterStateControl* target);

protected:
    virtual void ArmEffect(bool on);
    // The banner at the attack's start; most announce their name.
    virtual bool AnnouncesAtAttackStart() const { return true; }
    // Addition and multiplier for an armed attack on the target.
    virtual void Adjust(CharacterStateControl* target, float& addition, float& multiplier) {}
    // The effect put on the target when the attack has hit.
    virtual void OnTarget(CharacterStateControl* target) {}
    virtual bool FXAtDisarm() const { return true; }
    void PowerDisplay(bool on);
    // A scale per race, by the target race rule.
    static float ByRace(CharacterRace race, float organic, float cyber, float mutant, float obstacle);
    // The detail text with the three race values.
    std::string RaceDetail(int organic, int cyber, int mutant);
};

class SpecialBladeFocus : public SpecialNextAttackPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override { return GetDamageString(); }
    bool ForceCriticalHit(CharacterStateControl* target) override { return isActive; }

protected:
    void ArmEffect(bool on) override;
    bool AnnouncesAtAttackStart() const override { return false; }
    bool FXAtDisarm() const override { return false; }
};

class SpecialCriticalFocus : public SpecialBladeFocus {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
};

class SpecialDeadlyAim : public SpecialBladeFocus {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
};

// A bonus of `statScalar` × one of the owner's statistics, added to the next attack.
class SpecialStatScaledPower : public SpecialNextAttackPower {
public:
    CharacterStat scaledByStat = CharacterStat::Vitality;
    float statScalar = 0.5f;

    // Rounded half to even; 0 without an owner.
    int GetDamageBonus() const;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;

protected:
    void Adjust(CharacterStateControl* target, float& addition, float& multiplier) override;
};

class SpecialBleedAttack : public SpecialStatScaledPower {
public:
    int organicBleedDuration = 3, mutantBleedDuration = 1, cyberBleedDuration = 0, obstacleBleedDuration = 0;

    std::string GetPowerName() override;
    std::string GetDescription() override;

protected:
    void OnTarget(CharacterStateControl* target) override;
};

class SpecialKnifeHand : public SpecialBleedAttack {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
};

class SpecialExecution : public SpecialNextAttackPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;

protected:
    void ArmEffect(bool on) override;
    void OnTarget(CharacterStateControl* target) override;
};

// The three powers whose bonus is a per-race scale of one of the owner's statistics.
class SpecialRaceBonusPower : public SpecialNextAttackPower {
public:
    float organicBonusScale = 0.5f, cyberBonusScale = 0.5f, mutantBonusScale = 1.0f,
          obstacleBonusScale = 0.5f;

    // Scale × the owner's statistic, rounded half to even; 0 without an owner.
    int GetDamageBonus(CharacterRace race) const;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;

protected:
    virtual int Stat(const CharacterStateControl& owner) const;
    void Adjust(CharacterStateControl* target, float& addition, float& multiplier) override;
};

class SpecialFireBlade : public SpecialRaceBonusPower {
public:
    int organicBurnDuration = 3, cyberBurnDuration = 1, mutantBurnDuration = 2, obstacleBurnDuration = 1;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    bool ShouldShowPowerDisplay() override { return false; }

protected:
    void ArmEffect(bool on) override;
    void OnTarget(CharacterStateControl* target) override;
};

class SpecialPointBlankShot : public SpecialRaceBonusPower {
public:
    SpecialPointBlankShot();
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;

protected:
    int Stat(const CharacterStateControl& owner) const override;
    bool AnnouncesAtAttackStart() const override { return false; }
    bool FXAtDisarm() const override { return false; }
    // Only a target in the 3 × 3 square around the owner.
    void Adjust(CharacterStateControl* target, float& addition, float& multiplier) override;
};

class SpecialShockStrike : public SpecialStatScaledPower {
public:
    int stunDuration = 2;

    std::string GetPowerName() override;
    std::string GetDescription() override;

protected:
    void OnTarget(CharacterStateControl* target) override;
};

class SpecialTranquiliserDart : public SpecialRaceBonusPower {
public:
    int tranqDuration = 6;
    SpecialTranquiliserDart();
    std::string GetPowerName() override;
    std::string GetDescription() override;
    engine::Routine CharacterAttackInit(CharacterStateControl* target) override;
};

class SpecialVenomBlade : public SpecialRaceBonusPower {
public:
    int organicPoisonDuration = 3, mutantPoisonDuration = 2, cyberPoisonDuration = 0,
        obstaclePoisonDuration = 0;
    std::string GetPowerName() override;
    std::string GetDescription() override;

protected:
    void ArmEffect(bool on) override {}
    void OnTarget(CharacterStateControl* target) override;
};

class SpecialNerveStrike : public SpecialNextAttackPower {
public:
    float organicDamageMultiplier = 1.0f, cyberDamageMultiplier = 1.0f, mutantDamageMultiplier = 1.0f;

    // The race multiplier times the given one, as a whole number; 0 without an owner.
    int GetDamageBonus(CharacterRace race, float multiplier) const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override { return GetDamageString(); }

protected:
    bool FXAtDisarm() const override { return false; }
    void Adjust(CharacterStateControl* target, float& addition, float& multiplier) override;
    void OnTarget(CharacterStateControl* target) override;
};

}  // namespace game
