// MutantLeechStateControl, KurtzOrderlyStateControl and EnemyTestDummyControl: three small variations on the
// enemy turn. The leech never moves and drains every active hostile at once each turn; the orderly walks and
// attacks and heals itself once at half health; the test dummy never acts and may send projectiles back.
#pragma once

#include <vector>

#include "characters/EnemyStateControl.h"
#include "enemies/RegeneratingEnemyStateControl.h"

namespace game {

class TriggerStandard;

// What the leech asks of its avatar: the drain of every target, damage included, awaited as its attack.
class LeechView {
public:
    virtual ~LeechView() = default;
    virtual engine::Routine LeechTargets(std::vector<engine::Ref<CharacterStateControl>> targets,
                                         int damage) = 0;
};

class MutantLeechStateControl : public EnemyStateControl {
public:
    engine::Ref<TriggerStandard> killedFX;
    int leechDamage = 15;

    engine::Routine EvaluateTurnPhaseCoroutine() override;
    using EnemyStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
};

class KurtzOrderlyStateControl : public RegeneratingEnemyStateControl {};

class EnemyTestDummyControl : public EnemyStateControl {
public:
    bool reflectProjectiles = false;

    engine::Routine EvaluateTurnPhaseCoroutine() override;
    bool CheckProjectileReflection(Projectile* whichProjectile) override { return reflectProjectiles; }
};

}  // namespace game
