// SpecialGrenadePowers: four powers that throw a grenade at a chosen character whose effect reaches those
// around it: the flash grenade (blinds), the stun grenade, the toxin grenade (poisons) and the fire bomb.
// The grenade flies and lands its damage itself; the flash and toxin grenades then add their effects to the
// hostiles they found around the target, a second after the landing.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "combat/RaceDamageQuery.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class Projectile;
class ProjectileGrenade;

// The shared sequence: flash, attack pose, the weapon's impact delay, launch, then each member's waits.
class SpecialGrenadePower : public SpecialPowerSelectUnit {
public:
    std::string GetRangeString() override;
    engine::Routine PowerAction() override;

    // The characters of the turn list, in order, that count the owner as hostile, are no destructible
    // object and stand within square range r of the target's tile (the target itself included).
    std::vector<engine::Ref<CharacterStateControl>> HostilesAround(CharacterStateControl* target,
                                                                   int r) const;

protected:
    virtual Projectile* Grenade() const = 0;
    virtual int DamageAgainst(CharacterStateControl* target) = 0;
    // Collected before the throw; none by default.
    virtual std::vector<engine::Ref<CharacterStateControl>> Collect(CharacterStateControl* target) {
        return {};
    }
    virtual void BeforeLaunch(CharacterStateControl* target) {}
    // What follows the landing: the seconds of the first wait, then the effects, then 0.5 s when there
    // are effects to add.
    virtual float SecondsAfterLanding() const { return 1.0f; }
    virtual bool AddsEffectsAfterLanding() const { return false; }
    virtual void AddEffect(CharacterStateControl* victim) {}
};

class SpecialFlashGrenade : public SpecialGrenadePower {
public:
    int blindRange = 1;
    int blindDurationOrganic = 1, blindDurationCyber = 1, blindDurationMutant = 1;
    float agilityScale = 0.5f;
    engine::Ref<Projectile> molotov;

    int GetDamageAmount() const;
    int GetBlindDuration(CharacterRace race) const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;

protected:
    Projectile* Grenade() const override;
    int DamageAgainst(CharacterStateControl*) override { return GetDamageAmount(); }
    std::vector<engine::Ref<CharacterStateControl>> Collect(CharacterStateControl* target) override {
        return HostilesAround(target, blindRange);
    }
    bool AddsEffectsAfterLanding() const override { return true; }
    void AddEffect(CharacterStateControl* victim) override;
};

class SpecialStunGrenade : public SpecialGrenadePower {
public:
    int stunRange = 1;
    int stunDuration = 2;
    float willScale = 0.5f;
    engine::Ref<ProjectileGrenade> molotov;

    int GetDamageAmount() const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;

protected:
    Projectile* Grenade() const override;
    int DamageAgainst(CharacterStateControl*) override { return GetDamageAmount(); }
    void BeforeLaunch(CharacterStateControl* target) override;
    float SecondsAfterLanding() const override { return 0.5f; }
};

class SpecialToxinGrenade : public SpecialGrenadePower {
public:
    static constexpr const char* kMutantAchievement = "poisonMutantRegen";
    float agilityScale = 0.5f;  // scales the owner's vitality
    int toxinRange = 1;
    int organicToxinDuration = 3, mutantToxinDuration = 2, cyberToxinDuration = 0;
    engine::Ref<Projectile> molotov;

    int GetDamageAmount() const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;

protected:
    Projectile* Grenade() const override;
    int DamageAgainst(CharacterStateControl*) override { return GetDamageAmount(); }
    std::vector<engine::Ref<CharacterStateControl>> Collect(CharacterStateControl* target) override {
        return HostilesAround(target, toxinRange);
    }
    bool AddsEffectsAfterLanding() const override { return true; }
    void AddEffect(CharacterStateControl* victim) override;
};

// Its molotov asks the power for the damage of every splash victim's race.
class SpecialFireBomb : public SpecialGrenadePower, public RaceDamageQuery {
public:
    float organicStrengthScale = 1.0f, cyberStrengthScale = 1.0f, mutantStrengthScale = 1.25f,
          obstacleStrengthScale = 1.0f;
    engine::Ref<Projectile> molotov;

    // Links a molotov that names no power to this one.
    void Init(CharacterStateControl* owner) override;
    int GetDamageAmount(CharacterRace race) const;
    int DamageForRace(CharacterRace race) override { return GetDamageAmount(race); }
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;

protected:
    Projectile* Grenade() const override;
    int DamageAgainst(CharacterStateControl* target) override;
    float SecondsAfterLanding() const override { return 2.0f; }
};

}  // namespace game
