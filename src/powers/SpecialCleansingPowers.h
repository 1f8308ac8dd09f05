// SpecialCleansingPowers: support powers aimed at one character that take harmful effects off it, heal it,
// make it immune for a while or give it a helpful effect; detox also hurts mutants and cleans toxic foes.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "board/PersistentEffectType.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class TriggerStandard;

// The shared sequence: a quarter second, the caster turns and shows its power, half a second, the health
// flash on the target (unless a kind has its own), the kind's effect, then its closing wait.
class SpecialCleansingPower : public SpecialPowerSelectUnit {
public:
    engine::Routine PowerAction() override;

protected:
    virtual bool FlashesHealth() const { return true; }
    virtual void BeforeEffect() {}
    virtual void EffectOnTarget(CharacterStateControl* target) = 0;
    virtual float ClosingSeconds() const { return 2.0f; }
    // The kind's term after "Power/Name/" and "Power/Desc/".
    virtual const char* Term() const = 0;

public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
};

class SpecialDetox : public SpecialCleansingPower {
public:
    CharacterStat damageScaledByStat = CharacterStat::Willpower;
    float damageScalar = 1.5f;

    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    // Also a mutant, a toxic zozezi or an elite jackal, whatever the target setting; never the immune.
    bool IsValidTarget(CharacterStateControl* candidate) override;
    // The caster's statistic times the scalar, halves to even.
    int GetDamageAmount() const;

protected:
    const char* Term() const override { return "Detox"; }
    void EffectOnTarget(CharacterStateControl* target) override;
};

class SpecialDispel : public SpecialCleansingPower {
public:
    std::string GetRangeString() override;

protected:
    const char* Term() const override { return "Dispel"; }
    void EffectOnTarget(CharacterStateControl* target) override;
    float ClosingSeconds() const override { return 0.7f; }
};

class SpecialClearMind : public SpecialCleansingPower {
public:
    std::string GetRangeString() override;

protected:
    const char* Term() const override { return "ClearMind"; }
    void EffectOnTarget(CharacterStateControl* target) override;
    float ClosingSeconds() const override { return 0.7f; }
};

class SpecialClearVision : public SpecialCleansingPower {
public:
    std::string GetRangeString() override;

protected:
    const char* Term() const override { return "ClearVision"; }
    void EffectOnTarget(CharacterStateControl* target) override;
    float ClosingSeconds() const override { return 0.7f; }
};

class SpecialStabilise : public SpecialCleansingPower {
protected:
    const char* Term() const override { return "Stabilise"; }
    void EffectOnTarget(CharacterStateControl* target) override;
};

class SpecialExtinguish : public SpecialCleansingPower {
public:
    engine::Ref<TriggerStandard> foamFX;

protected:
    const char* Term() const override { return "Extinguish"; }
    bool FlashesHealth() const override { return false; }
    void BeforeEffect() override;
    void EffectOnTarget(CharacterStateControl* target) override;
};

// Takes each of its effects off the target and keeps them off for a number of rounds.
class SpecialImmunityPower : public SpecialCleansingPower {
public:
    int immunityDuration = 3;

    std::string GetDurationString() override;

protected:
    virtual std::vector<PersistentEffectType> Effects() const = 0;
    virtual const char* BannerTerm() const = 0;
    void EffectOnTarget(CharacterStateControl* target) override;
};

class SpecialStrengthOfBody : public SpecialImmunityPower {
protected:
    const char* Term() const override { return "StrengthOfBody"; }
    std::vector<PersistentEffectType> Effects() const override;
    const char* BannerTerm() const override { return "Power/Banner/PhysicalImmunity"; }
};

class SpecialStrengthOfMind : public SpecialImmunityPower {
protected:
    const char* Term() const override { return "StrengthOfMind"; }
    std::vector<PersistentEffectType> Effects() const override;
    const char* BannerTerm() const override { return "Power/Banner/MentalImmunity"; }
};

class SpecialMeleeFocus : public SpecialCleansingPower {
protected:
    const char* Term() const override { return "MeleeFocus"; }
    void EffectOnTarget(CharacterStateControl* target) override;
};

class SpecialReflect2 : public SpecialCleansingPower {
protected:
    const char* Term() const override { return "Reflect"; }
    bool FlashesHealth() const override { return false; }
    void EffectOnTarget(CharacterStateControl* target) override;
    float ClosingSeconds() const override { return 1.0f; }
};

}  // namespace game
