// SpecialTouchPowers: the powers that lay one status effect on the chosen character (fear, darkness,
// terror, dirt, sedation, the death curse, the bombs) or turn an enemy against its own side for some turns.
#pragma once

#include "board/Enumerations.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class TriggerStandard;

// The shared timeline: a quarter second, the owner turns and shows its power, half a second, the effect
// (the kinds' EffectOnTarget), then the closing wait.
class SpecialTouchPower : public SpecialPowerSelectUnit {
public:
    engine::Routine PowerAction() override;

protected:
    virtual bool FacesTarget() const { return true; }
    // Just before the effect: a kind's own flourish.
    virtual void BeforeEffect(CharacterStateControl* target) {}
    virtual void EffectOnTarget(CharacterStateControl* target) = 0;
    virtual float ClosingSeconds() const { return 2.0f; }
    // The opening wait after the power effect; the explosive touch waits for its weapon instead.
    virtual engine::Routine OpenOnTheTarget(engine::Ref<CharacterStateControl> owner,
                                            engine::Ref<CharacterStateControl> target, bool& stillThere);
};

class SpecialTouchOfFear : public SpecialTouchPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;

protected:
    void EffectOnTarget(CharacterStateControl* target) override;
};

class SpecialTouchOfDarkness : public SpecialTouchPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;

protected:
    void EffectOnTarget(CharacterStateControl* target) override;
};

class SpecialTerrorise : public SpecialTouchPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;

protected:
    void EffectOnTarget(CharacterStateControl* target) override;
};

class SpecialFistfulOfDirt : public SpecialTouchPower {
public:
    engine::Ref<TriggerStandard> dirtFX;

    std::string GetPowerName() override;
    std::string GetDescription() override;

protected:
    bool FacesTarget() const override { return false; }
    void BeforeEffect(CharacterStateControl* target) override;
    void EffectOnTarget(CharacterStateControl* target) override;
};

class SpecialSedate : public SpecialTouchPower {
public:
    engine::Ref<TriggerStandard> sedateFX;

    std::string GetPowerName() override;
    std::string GetDescription() override;

protected:
    void BeforeEffect(CharacterStateControl* target) override;
    void EffectOnTarget(CharacterStateControl* target) override;
};

class SpecialPowerDeathTouch : public SpecialTouchPower {
public:
    int curseRounds = 5;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetDurationString() override;

protected:
    bool FacesTarget() const override { return false; }
    void EffectOnTarget(CharacterStateControl* target) override;
};

class SpecialDomination : public SpecialTouchPower {
public:
    int turns = 5;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;
    std::string GetDurationString() override;
    // Never a character immune to mind control.
    bool IsValidTarget(CharacterStateControl* candidate) override;

protected:
    void EffectOnTarget(CharacterStateControl* target) override;
    float ClosingSeconds() const override { return 0.7f; }
};

class SpecialStickyBomb : public SpecialTouchPower {
public:
    static constexpr int kBombTurns = 2;
    int bomberTimer = 2;  // a template field; the bomb always lasts kBombTurns
    float organicStrengthScale = 1.5f, cyberStrengthScale = 1.5f, mutantStrengthScale = 1.25f,
          obstacleStrengthScale = 1.5f;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    // The owner's strength times the race's factor, halves to even; 0 without an owner or for other races.
    int GetDamageAmount(CharacterRace race) const;

protected:
    void EffectOnTarget(CharacterStateControl* target) override;
};

class SpecialExplosiveTouch : public SpecialStickyBomb {
public:
    int explodeDuration = 1;
    CharacterStat splashDamageScalesWithStat = CharacterStat::Strength;
    float effectScalar = 0.5f;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    // round(effectScalar × the owner's stat), halves to even.
    int GetSplashDamage() const;

protected:
    bool FacesTarget() const override { return false; }
    engine::Routine OpenOnTheTarget(engine::Ref<CharacterStateControl> owner,
                                    engine::Ref<CharacterStateControl> target, bool& stillThere) override;
    void EffectOnTarget(CharacterStateControl* target) override;
};

}  // namespace game
