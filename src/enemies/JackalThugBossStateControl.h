// JackalThugBossStateControl: Spike, the jackal gang's boss: he may teleport onto the board, heals himself
// once when badly hurt, throws a fire bomb at a random player while nobody stands next to him, strikes an
// adjacent hostile with a burning blade, and otherwise fights like an ordinary enemy; at his health floor he
// queues his story exit once.
#pragma once

#include "enemies/BossPattern.h"

namespace game {

class LevelActivitySpikeKilled;
class ProjectileMolotov;
class TriggerStandard;

class JackalThugBossStateControl : public EnemyStateControl, public DespawningBoss {
public:
    static constexpr float kHealThreshold = 0.25f;
    static constexpr int kFireBombDamage = 10;

    engine::Ref<LevelActivitySpikeKilled> activityWhenKilled;
    bool hasUsedHealPower = false;
    int initialTurnsBeforeVitalStrike = 2, subsequentTurnsBeforeVitalStrike = 3, turnsBeforeVitalStrike = 0;
    int initialTurnsBeforeDanceOfDeath = 2, subsequentTurnsBeforeDanceOfDeath = 3,
        turnsBeforeDanceOfDeath = 0;
    int poisonStrikeDamage = 5;
    int poisonStrikePoisonForTurns = 3;
    int spinAttackDamage = 10;
    bool teleportsIntoSpawn = false;
    engine::Ref<TriggerStandard> poisonBladeFX;
    engine::Ref<TriggerStandard> teleportOutFX, teleportInFX;
    engine::Ref<ProjectileMolotov> fireBombProjectile;
    engine::Ref<TriggerStandard> fireBladeImpactFX;
    bool didSpecialPower = false;
    int healAmount = 0;
    bool activitiesTriggered = false;

    void CreateCharacter() override;
    void Init(FieldElement* spawnFieldElement) override;
    void SpawnInit() override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    void OnReachedMinimumHealth() override;
    engine::Routine DoSpecialPowers();
    engine::Routine HealSelf();
    engine::Routine FireBombAttack();
    engine::Routine FireStrike(engine::Ref<CharacterStateControl> target);
    // The hostiles on the 3 x 3 square around him that are not killed, rows then columns ascending.
    std::vector<CharacterStateControl*> AdjacentHostiles();
    bool WaitsForDespawn() const override { return activitiesTriggered && state != State::Killed; }
    engine::Routine Despawn() override;

    int fireBombsThrown() const { return fireBombs; }
    int fireStrikesMade() const { return fireStrikes; }

private:
    int fireBombs = 0;
    int fireStrikes = 0;
};

}  // namespace game
