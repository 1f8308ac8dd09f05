// EnemyKurtzStateControl: Kurtz, the scientist with a syringe: on turn timers he turns an organic ally into a
// zombie, curses a player beside him and heals or over-charges an ally of his own race; between powers his
// own move generator attacks, supports an ally or flees when he is badly hurt. At his health floor he queues
// his story exit once and runs away.
#pragma once

#include <vector>

#include "enemies/BossPattern.h"

namespace game {

class EnemyPathfinderKurtz;
class LevelActivity;
class TriggerStandard;

class EnemyKurtzStateControl : public EnemyStateControl, public DespawningBoss {
public:
    static constexpr float kCowardShare = 0.2f;
    static constexpr float timeToWaitForSpecialPowerInfo = 1.5f;
    static constexpr float timeToWaitForSpecialPowerAnim = 1.7666667f;

    bool runsAwayWhenKilled = true;
    engine::Ref<LevelActivity> activityWhenKilled;
    bool spawnSlicers = false;
    int initialTurnsBeforeForcedMutation = 0, subsequentTurnsBeforeForcedMutation = 3;
    int initialTurnsBeforeLethalInjection = 0, subsequentTurnsBeforeLethalInjection = 3;
    int initialTurnsBeforeHealingSerum = 3, subsequentTurnsBeforeHealingSerum = 3;
    int forcedMutationRange = 1, healingRange = 1, curseRange = 1;
    engine::Ref<TriggerStandard> mutationFX;

    int turnsBeforeForcedMutation = 0, turnsBeforeLethalInjection = 0, turnsBeforeHealingSerum = 0;
    bool didPower = false;
    bool activitiesTriggered = false;
    engine::Ref<EnemyPathfinderKurtz> pathfinder;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    void OnReachedMinimumHealth() override;
    engine::Routine DoSpecialPowers();
    engine::Routine LethalInjection(engine::Ref<CharacterStateControl> target);
    engine::Routine HealingSerum(engine::Ref<CharacterStateControl> target);
    engine::Routine ForcedMutation(engine::Ref<CharacterStateControl> target);
    engine::Routine ShakeCharacter(float shakeStrength, float shakeTime,
                                   engine::Ref<CharacterStateControl> character);
    void ChooseMovementBehaviour();
    bool WaitsForDespawn() const override { return activitiesTriggered && state != State::Killed; }
    engine::Routine Despawn() override;

    // The health the serum gives a target: ceil(half the maximum) below full health, else the over-charge of
    // ceil(a quarter of full health) above it.
    static int SerumHeal(const CharacterStateControl& target, bool& overCharge);
    const std::vector<const char*>& powersUsed() const { return used; }

    // Whether the zombie of the mutation can be made (its template exists).
    bool ZombieAvailable();

private:
    bool warnedNoZombie = false;
    engine::Routine TurnToward(engine::Ref<CharacterStateControl> target);
    std::vector<const char*> used;
};

}  // namespace game
