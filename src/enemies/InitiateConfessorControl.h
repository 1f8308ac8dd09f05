// InitiateConfessorControl and FiveStateControl: the psychic who strikes a hostile next to it and teleports
// away, and beams along its row or column at a hostile lined up with it. It either runs away at its health
// floor (a level activity takes it off the board) or dies and takes every other enemy with it. A Five is the
// same enemy turned against everyone but other Fives.
#pragma once

#include "enemies/BossPattern.h"

namespace game {

class LevelActivity;
class TriggerStandard;

class InitiateConfessorControl : public EnemyStateControl, public DespawningBoss {
public:
    static constexpr float kBeamFXDelay = 0.5f;
    static constexpr float kBeamAfterWait = 2.0f;
    static constexpr int kBlindTurns = 2;

    int damageFromBeam = 10;
    engine::Ref<TriggerStandard> teleportFXOut, teleportFXIn;
    bool runsAwayWhenKilled = false;
    bool killsOtherEnemiesOnDeath = true;
    engine::Ref<LevelActivity> activityWhenKilled;
    bool activitiesTriggered = false;

    using EnemyStateControl::ReceiveDamage;
    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  DamageOptions options) override;
    void OnReachedMinimumHealth() override;

    engine::Routine ShootWithEyes(engine::Ref<CharacterStateControl> target);
    // The first character of the turn list it regards as hostile on its row or column; none without.
    CharacterStateControl* FindOrthoPlayer();
    bool IsOrthogonalTo(const CharacterStateControl* other) const;
    engine::Routine Teleport();

    bool WaitsForDespawn() const override { return activitiesTriggered && state != State::Killed; }
    engine::Routine Despawn() override;

private:
    bool tookOthersDown = false;
};

class FiveStateControl : public InitiateConfessorControl {
public:
    bool IsHostile(CharacterStateControl* other) override;
};

}  // namespace game
