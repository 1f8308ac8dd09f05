// Blast powers around the caster: the knock-back blast (damage, stun and a throw along the board), the dance
// of death (a spin that cuts every hostile unit next to the caster), Zero's ground pound (a leap into the
// heroes, then a throw of everything around the landing tile) and the blade storm (blades at random
// hostile units anywhere, each unit taking less from every further blade).
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/GameFieldArrow.h"
#include "engine/core/Ref.h"
#include "powers/SpecialPower.h"

namespace game {

class FieldElement;
class FieldElementTracker;
class ProjectileBladeStorm;
class TriggerStandard;

// What one knock-back walk does; the three powers differ only in these.
struct KnockbackRules {
    bool immunityStep = true;       // an immune target shows the swipe and is left alone
    bool unmovableTakesHit = true;  // barriers, turrets and leeches take the hit and stay
    bool stun = true;
    bool hitOnTheLine = true;         // the target takes a hit before it flies
    bool askSpecialCase = true;       // a struck unit may answer the collision itself
    bool leaveShieldedAlone = false;  // reflecting or invulnerable targets are not touched
    int maxDistance = 3;              // 0: as far as free tiles reach
    int collisionDamage = 10;
    float startDelay = 0.0f;
};

// Shared by the three throwing powers: the direction of a throw and the walk itself.
class SpecialKnockbackPower : public SpecialPower {
public:
    engine::Ref<TriggerStandard> activateFX;
    std::vector<engine::Ref<TriggerStandard>> collisionFX;
    std::vector<engine::Ref<TriggerStandard>> knockedBackTrailFX;
    std::vector<bool> knockRoutinesFinished;

    // The board direction nearest to the line from one tile to another (straight ones first on a tie).
    static GameFieldDirections::ArrowDirection ThrowDirection(const FieldElement* from,
                                                              const FieldElement* to);
    // A unit that a throw cannot move: barriers, turrets and leeches.
    static bool Unmovable(const CharacterStateControl* unit);

protected:
    // Throws the target from `source` (the caster's tile, or a landing tile) along the nearest direction.
    // `hit` is what the target takes, from `dealer` at `dealerPosition`; `flag` its completion slot or -1.
    engine::Routine Knockback(engine::Ref<CharacterStateControl> target, engine::Ref<FieldElement> source,
                              KnockbackRules rules, int hit, engine::Component* dealer, int flag,
                              engine::Ref<TriggerStandard> trail, engine::Ref<TriggerStandard> collision);
    bool AllFinished() const;
    // Element `index` of an effect list, or none where the template carries fewer.
    static engine::Ref<TriggerStandard> Element(const std::vector<engine::Ref<TriggerStandard>>& list,
                                                int index);
};

class SpecialKnockbackBlast : public SpecialKnockbackPower {
public:
    int collisionDamage = 10;
    int range = 1;
    int maxKnockbackDistance = 3;
    bool hostileOnly = true;
    CharacterStat scaledByStat = CharacterStat::Strength;
    float damageScaleOrganic = 0.25f;
    float damageScaleCyber = 0.25f;
    float damageScaleMutant = 0.1f;
    float damageScaleObstacle = 0.0f;
    bool appliesStun = true;

    int GetDamage(CharacterRace race) const;
    // The units the blast takes, in turn order.
    std::vector<CharacterStateControl*> Targets() const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialDanceOfDeath : public SpecialKnockbackPower {
public:
    engine::Ref<TriggerStandard> tornadoParticles;
    float damageScaleOrganic = 1.0f;
    float damageScaleCyber = 1.0f;
    float damageScaleMutant = 1.0f;
    CharacterStat scaledByStat = CharacterStat::Strength;
    bool knockback = false;
    int maxKnockbackDistance = 3;
    int collisionDamage = 5;

    int GetDamage(CharacterRace race) const;
    bool ShouldShowPowerDisplay() override { return isActive; }
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
    engine::Routine DamageSurroundingCharacters();
};

class SpecialZeroGroundPound : public SpecialKnockbackPower {
public:
    engine::Ref<TriggerStandard> groundImpactFX;
    int damageApplied = 10;
    int collisionDamage = 10;

    struct SpotCount {
        int characterCount = 0;
        int notDiagonalCount = 0;
    };
    SpotCount CountNumberOfPlayersSpotWouldGet(const FieldElement* test) const;
    // The landing tiles, best first: more hostile units around first, then more of them in the tile's row
    // or column; full ties keep the order they were found in.
    std::vector<FieldElement*> LandingCandidates() const;
    engine::Routine CharacterPowerActivated() override;
    void KnockbackSurrounding(FieldElement* sourceElement);
};

class SpecialBladeStorm : public SpecialPower {
public:
    std::vector<engine::Ref<ProjectileBladeStorm>> projectiles;
    std::vector<engine::Ref<CharacterStateControl>> targets;
    CharacterStat scaledByStat = CharacterStat::Agility;
    float damageScale = 0.5f;
    float damageReductionForMultipleHits = 1.0f;

    void Init(CharacterStateControl* owner) override;
    int GetDamage() const;
    int GetNumBladesTargeting(const CharacterStateControl* testTarget) const;
    // What a blade deals when `earlier` blades of a storm of `blades` already went at its unit.
    static int BladeDamage(int damage, int earlier, int blades, float reduction);
    // Each candidate once, and twice more while at half health or more.
    std::vector<CharacterStateControl*> TargetPool() const;
    bool IsReady() override;
    void GetReadyStatus(ReadyStatusInfo& info) override;
    bool ShouldShowPowerDisplay() override { return isActive; }
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;

private:
    bool AnyTarget() const;
};

}  // namespace game
