// EnemyMadDogControl and EnemyMadDogBossControl: the gang leader who fights beside his thugs. The story form
// swings a melee weapon, spits a vomit weapon and fires a laser eye; the boss form fires a skull cannon at
// every player and vomits a projectile when badly hurt. Both order their ranged thugs to fire together, heal
// on zeridid tiles and, at their health floor, are reported killed at once while their thugs fight on.
#pragma once

#include <string>
#include <vector>

#include "enemies/BossPattern.h"

namespace game {

class Projectile;
class TriggerStandard;
class Weapon;

// What the two forms share: the concentrate fire, the zeridid heal, the kill report and the despawn.
class MadDogShared : public EnemyStateControl, public DespawningBoss {
public:
    static constexpr float kConcentrateCaptionWait = 1.5f;
    static constexpr float kConcentrateRallyWait = 1.0f;
    static constexpr float kThugOrderGap = 0.4f;
    static constexpr float kConcentrateTailWait = 2.5f;
    static constexpr float kAnyHostileReach = 20.0f;

    engine::Ref<TriggerStandard> concentrateFireFX, teleportOutFX;
    bool canLaserEye = true, canVomit = true, canConcentrateFire = true;
    int initialTurnsBeforeLaserEye = 2, subsequentTurnsBeforeLaserEye = 3, turnsBeforeLaserEye = 0;
    int subsequentTurnsBeforeVomit = 3, turnsBeforeVomit = 0;
    int initialTurnsBeforeConcentrateFire = 2, subsequentTurnsBeforeConcentrateFire = 3,
        turnsBeforeConcentrateFire = 0;
    int zerididTileHealAmount = 10;
    std::vector<CharacterType> concentrateFireTypes;
    float vomitRange = 3.0f, laserRange = 5.0f;
    bool didSpecialPower = false;
    bool didMeleeAttack = false;
    std::vector<engine::Ref<EnemyStateControl>> thugs;

    engine::Routine StartPhaseCoroutine() override;
    void ZerididCollected(Collectible* collectible) override;
    void OnReachedMinimumHealth() override;

    // Hostiles (not killed) on the 3 x 3 square around his tile.
    int GetNumAdjacentEnemies();
    // Fills `thugs` with the ranged enemies of the fire types; true with two or more of them and more than
    // one seeing a hostile.
    bool CheckConcentrateFireAndBuildTargetList();
    engine::Routine ConcentrateFire();
    engine::Routine GetThugToAttackTarget(engine::Ref<EnemyStateControl> thug,
                                          engine::Ref<CharacterView> attackThisCharacter);

    bool WaitsForDespawn() const override { return reportedKilled && state != State::Killed; }
    engine::Routine Despawn() override;

    // The powers run so far, by name, in order (what a test of the timers reads).
    const std::vector<std::string>& powersUsed() const { return used; }

protected:
    // The closest hostile within `range` of his tile, or none.
    CharacterStateControl* ClosestHostileWithin(float range);
    bool AnyHostileWithin(float range);
    // Attacks the closest hostile within one tile when he may; false when there was none to strike.
    engine::Routine MeleeClosest();
    // The concentrate fire of the power choice, when its switch, timer and thugs allow.
    engine::Routine TryConcentrateFire(int adjacent);
    std::vector<std::string> used;
    bool reportedKilled = false;
};

class EnemyMadDogControl : public MadDogShared {
public:
    static constexpr float kAfterAttackWait = 0.75f;

    engine::Ref<Weapon> weaponMelee, weaponRangedVomit, weaponRangedLaserEye;
    int initialTurnsBeforeVomit = 2;

    void Init(FieldElement* spawnFieldElement) override;
    void CreateWeapon() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    engine::Routine DoSpecialPowers();
    engine::Routine LaserEye();
    engine::Routine Vomit();

private:
    engine::Routine AttackWith(Weapon* which, float range);
};

class EnemyMadDogBossControl : public MadDogShared {
public:
    static constexpr int kSkullCannonDamage = 10;
    static constexpr int kSkullCannonFireTurns = 4;
    static constexpr float kSkullCannonGap = 0.1f;
    static constexpr int kVomitDamage = 20;

    engine::Ref<Projectile> projectileVomit;
    std::vector<engine::Ref<Projectile>> skullCannonProjectiles;
    float damageThresholdBeforeVomit = 0.6f;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    engine::Routine DoSpecialPowers();
    engine::Routine SkullCannon();
    engine::Routine Vomit();
};

}  // namespace game
