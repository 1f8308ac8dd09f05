// SpecialDartPowers: five powers that shoot one dart at a chosen character: the razor dart (bleeding), the
// shock dart (stun), the poison dart, the exploding dart and the grenade dart (a time bomb). Each works out
// a damage from the target's race and one of the owner's statistics, queues its effect on the dart and
// launches it from the owner's weapon; the dart lands the damage and the effect itself.
#pragma once

#include "board/Enumerations.h"
#include "combat/RaceDamageQuery.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class ProjectileExplosiveDart;
class ProjectileObject;

// The shared sequence: flash, attack pose, 0.4 s, queue the effect, launch, then wait.
class SpecialDartPower : public SpecialPowerSelectUnit {
public:
    engine::Routine PowerAction() override;

protected:
    virtual Projectile* Dart() const = 0;
    // The damage against the target; queues the dart's effect first.
    virtual int PrepareDart(CharacterStateControl* target) = 0;
    // After the launch: 2 s, or until the dart has landed and then 2 s.
    virtual bool WaitsForLanding() const { return false; }
};

// Damage by race: a per-race scale of the owner's agility; a beater counts as cyber.
class SpecialIronDart : public SpecialDartPower {
public:
    float cyberScale = 1.0f, organicScale = 1.0f, mutantScale = 0.8f, obstacleScale = 1.0f;
    int organicBleedDuration = 3, cyberBleedDuration = 0, mutantBleedDuration = 1, obstacleBleedDuration = 0;
    engine::Ref<ProjectileObject> projectileDart;

    int GetDamageCyber() const;
    int GetDamageOrganic() const;
    int GetDamageMutant() const;
    int GetDamageObstacle() const;
    // The damage the race table gives the target.
    int DamageAgainst(const CharacterStateControl* target) const;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;

protected:
    Projectile* Dart() const override;
    int PrepareDart(CharacterStateControl* target) override;
};

// The razor dart's damage table with its own scales; a 2-turn stun whatever the race.
class SpecialShockDart : public SpecialIronDart {
public:
    static constexpr int kStunTurns = 2;
    SpecialShockDart() { cyberScale = 1.5f, mutantScale = 1.0f; }
    std::string GetPowerName() override;
    std::string GetDescription() override;

protected:
    int PrepareDart(CharacterStateControl* target) override;
};

// The damage of the three darts that scale one statistic by race; destructible objects take it unscaled.
class SpecialStatDartPower : public SpecialDartPower {
public:
    CharacterStat scaledByStat = CharacterStat::Agility;
    float damageScaleOrganic = 1.0f, damageScaleCyber = 1.0f, damageScaleMutant = 1.0f;

    int GetDamage(CharacterRace race) const;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
};

class SpecialPoisonDart : public SpecialStatDartPower {
public:
    static constexpr const char* kMutantAchievement = "poisonMutantRegen";
    engine::Ref<ProjectileObject> poisonDart;
    int poisonDamage = 10;
    int poisonDuration = 3;

    std::string GetPowerName() override;
    std::string GetDescription() override;

protected:
    Projectile* Dart() const override;
    int PrepareDart(CharacterStateControl* target) override;
    bool WaitsForLanding() const override { return true; }
};

// Its dart asks the power for the damage of every splash victim's race.
class SpecialExplosiveDart : public SpecialStatDartPower, public RaceDamageQuery {
public:
    engine::Ref<ProjectileExplosiveDart> projectileDart;

    // Links a dart that names no power to this one.
    void Init(CharacterStateControl* owner) override;
    int DamageForRace(CharacterRace race) override { return GetDamage(race); }
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;

protected:
    Projectile* Dart() const override;
    int PrepareDart(CharacterStateControl* target) override;
};

class SpecialGrenadeDart : public SpecialStatDartPower {
public:
    int explodeDuration = 2;
    engine::Ref<ProjectileObject> projectileDart;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;

protected:
    Projectile* Dart() const override;
    int PrepareDart(CharacterStateControl* target) override;
};

}  // namespace game
