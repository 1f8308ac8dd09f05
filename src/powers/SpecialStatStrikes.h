// SpecialStatStrikes: the strikes whose damage is one of the owner's statistics times a factor for the
// target's race: the cannon fist and its splash, the blazing fist's fire ball, combustion, the shakedown
// that knocks coins loose, the stunning blow's dart and the leech that heals its owner.
#pragma once

#include "board/Enumerations.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class Projectile;
class TriggerStandard;

// The race factors of a strike and its texts.
class SpecialStatStrike : public SpecialPowerSelectUnit {
public:
    CharacterStat scaledByStat = CharacterStat::Agility;
    float damageScaleOrganic = 1.0f, damageScaleCyber = 1.0f, damageScaleMutant = 1.0f;

    // The owner's statistic times the race's factor, halves to even; other races take the bare statistic.
    virtual int GetDamage(CharacterRace race) const;
    std::string GetDetailedDamageString() override;

protected:
    int OwnerStat() const;
    // "Power/Damage/AttributeOnlyDetail" or the splash form, with the three race damages.
    virtual const char* DetailTerm() const { return "Power/Damage/AttributeOnlyDetail"; }
};

class SpecialCannonFist : public SpecialStatStrike {
public:
    engine::Ref<engine::SceneObject> cannonBall;
    engine::Ref<TriggerStandard> explosion;
    float splashDamageScaleOrganic = 0.25f, splashDamageScaleCyber = 0.25f, splashDamageScaleMutant = 0.25f,
          splashDamageScaleObstacle = 0.25f;

    SpecialCannonFist();
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    engine::Routine PowerAction() override;
    int GetSplashDamage(CharacterRace race) const;

protected:
    const char* DetailTerm() const override { return "Power/Damage/AttributeSplashDetail"; }
};

class SpecialBlazingFist : public SpecialStatStrike {
public:
    float damageScaleObstacle = 1.5f;
    float splashDamageScaleOrganic = 1.0f, splashDamageScaleCyber = 1.0f, splashDamageScaleMutant = 1.0f,
          splashDamageScaleObstacle = 1.0f;
    engine::Ref<Projectile> fireBall;

    SpecialBlazingFist();
    int GetDamage(CharacterRace race) const override;
    int GetSplashDamage(CharacterRace race) const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    engine::Routine PowerAction() override;

protected:
    const char* DetailTerm() const override { return "Power/Damage/AttributeSplashDetail"; }
};

class SpecialCombust : public SpecialStatStrike {
public:
    float damageScaleObstacle = 0.0f;
    engine::Ref<TriggerStandard> pkEnergyBlastFX;

    SpecialCombust();
    int GetDamage(CharacterRace race) const override;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    std::string GetDurationString() override;
    engine::Routine PowerAction() override;
};

class SpecialShakedown : public SpecialStatStrike {
public:
    int coinsMin = 1, coinsMax = 3;
    engine::Ref<TriggerStandard> shakedownFX;

    SpecialShakedown();
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    engine::Routine PowerAction() override;
    // Between coinsMin and coinsMax, both included.
    int RollCoins() const;
};

class SpecialStunningBlow : public SpecialStatStrike {
public:
    float organicScale = 1.0f, cyberScale = 1.5f, mutantScale = 1.0f, obstacleScale = 1.0f;
    int bonusDamage = 0;
    engine::Ref<Projectile> projectileDart;
    float animPrepareTime = 0.2f, animCompleteTime = 0.0f;

    // A beater counts as cyber; races without a factor take nothing.
    int GetDamageAgainst(const CharacterStateControl* target) const;
    int GetDamage(CharacterRace race) const override;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    engine::Routine PowerAction() override;
    // Sets the target and strikes, for a boss's behaviour.
    engine::Routine ActivatePower(engine::Ref<CharacterStateControl> target);
};

class SpecialLeech : public SpecialStatStrike {
public:
    float damageScalar = 1.0f;
    std::string sfxAttackInit;

    SpecialLeech();
    int GetDamage(CharacterRace race) const override;
    // Never the power-immune, a destructible object or a cyber character unless anyone may be aimed at.
    bool IsValidTarget(CharacterStateControl* candidate) override;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;
    engine::Routine PowerAction() override;
};

}  // namespace game
