// GhostGunnerStateControl: the ghost gang gunner who holds a position and fires from it. It relocates by the
// longest path it can find in its first turn, when a hostile stands next to it, and after four turns without
// a sighting; otherwise it shoots the closest hostile in sight or turns about. The despawning variant is a
// mini-boss: at its health floor it queues its level activity once, which takes it off the board.
#pragma once

#include "enemies/BossPattern.h"

namespace game {

class LevelActivity;
class TriggerStandard;

class GhostGunnerStateControl : public EnemyStateControl, public DespawningBoss {
public:
    static constexpr int maxTurnsBeforeMoveWithoutSeeingPlayer = 4;
    static constexpr float kBeforeActingWait = 0.3f;
    static constexpr float kAfterAttackWait = 1.0f;
    static constexpr float kAfterTurnWait = 0.5f;

    engine::Ref<TriggerStandard> teleportFXOut;
    engine::Ref<LevelActivity> levelActivityOnMinimumHealth;
    bool hasRunActivities = false;
    bool findNewPosition = false;
    int turnsSinceFoundPlayer = maxTurnsBeforeMoveWithoutSeeingPlayer;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    void OnReachedMinimumHealth() override;
    bool NextToHostile();
    // The path finder's longest path without the own tile; empty when it gives fewer than two tiles.
    void CreateMovementPathLongest();

    bool WaitsForDespawn() const override { return hasRunActivities && state != State::Killed; }
    engine::Routine Despawn() override;

    // How its turns went, one letter each: R relocated, A attacked, T turned about.
    const std::string& turnsTaken() const { return taken; }

private:
    std::string taken;
};

}  // namespace game
