// SpecialShotPowers: five powers that fire one special shot at a chosen character: the flechette shot
// (bleeding), the rocket (the owner's charge attack with splash), the EMP shot, the sonic barrage (every
// neighbour of the target hit by its own race) and the satellite strike, a beam from the sky without a
// projectile.
#pragma once

#include "board/Enumerations.h"
#include "combat/RaceDamageQuery.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class Projectile;
class ProjectileEmpRound;
class ProjectileGrenade;
class ProjectileSonicRound;
class TriggerStandard;

// The shared sequence: flash, attack pose, a wait, the launch, then the wait for the shot.
class SpecialShotPower : public SpecialPowerSelectUnit {
public:
    std::string GetRangeString() override;
    engine::Routine PowerAction() override;

protected:
    virtual Projectile* Shot() const = 0;
    virtual int DamageAgainst(CharacterStateControl* target) = 0;
    virtual float WaitBeforeLaunch() const;
    // The launch point: the weapon's attachment point by default, the weapon visual for the rocket.
    virtual bool LaunchFromWeaponVisual() const { return false; }
    virtual void BeforeLaunch(CharacterStateControl* target) {}
    // True: wait until the shot has landed, then 0.5 s; false: 2 s whatever the shot does.
    virtual bool WaitsForLanding() const { return true; }
};

class SpecialFlechetteShot : public SpecialShotPower {
public:
    static constexpr int kBleedTurns = 3;
    engine::Ref<Projectile> projectile;
    engine::Ref<TriggerStandard> weaponFX;
    CharacterStat scaledByStat = CharacterStat::Strength;
    float organicScale = 1.75f, cyberScale = 1.75f, mutantScale = 1.75f, obstacleScale = 1.75f;

    int GetDamageAmount(CharacterRace race) const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;

protected:
    Projectile* Shot() const override;
    int DamageAgainst(CharacterStateControl* target) override;
    void BeforeLaunch(CharacterStateControl* target) override;
};

// The rocket deals what the owner's charge attack would deal to the target now.
class SpecialRPG : public SpecialShotPower {
public:
    engine::Ref<ProjectileGrenade> projectileGrenade;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;

protected:
    Projectile* Shot() const override;
    int DamageAgainst(CharacterStateControl* target) override;
    float WaitBeforeLaunch() const override { return 0.4f; }
    bool LaunchFromWeaponVisual() const override { return true; }
    bool WaitsForLanding() const override { return false; }
};

// A per-race scale of the owner's vitality.
class SpecialVitalityShotPower : public SpecialShotPower {
public:
    float organicVitalityScale = 0.5f, cyberVitalityScale = 1.5f, mutantVitalityScale = 0.5f,
          obstacleVitalityScale = 0.5f;

    int GetDamageAmount(CharacterRace race) const;

protected:
    int DamageAgainst(CharacterStateControl* target) override;
};

class SpecialEMPRound : public SpecialVitalityShotPower {
public:
    engine::Ref<ProjectileEmpRound> projectileEMP;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;

protected:
    Projectile* Shot() const override;
};

// Its sonic round asks the power for the damage of each further character's race.
class SpecialSonicBarrage : public SpecialVitalityShotPower, public RaceDamageQuery {
public:
    engine::Ref<ProjectileSonicRound> projectileSonic;
    SpecialSonicBarrage() {
        organicVitalityScale = 1.5f, cyberVitalityScale = 1.0f, mutantVitalityScale = 1.5f,
        obstacleVitalityScale = 1.0f;
    }

    int DamageForRace(CharacterRace race) override { return GetDamageAmount(race); }
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;

protected:
    Projectile* Shot() const override;
    void BeforeLaunch(CharacterStateControl* target) override;
};

class SpecialSatelliteStrike : public SpecialPowerSelectUnit {
public:
    CharacterStat scaledByStat = CharacterStat::Strength;
    float damageScaleOrganic = 1.0f, damageScaleCyber = 1.0f, damageScaleMutant = 1.0f;
    engine::Ref<TriggerStandard> laserFX;

    // Destructible objects take the statistic unscaled.
    int GetDamage(CharacterRace race) const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;
    engine::Routine PowerAction() override;
};

}  // namespace game
