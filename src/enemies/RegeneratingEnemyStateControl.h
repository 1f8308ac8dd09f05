// RegeneratingEnemyStateControl: an enemy that walks and attacks in the ordinary way and, once in its life,
// when its health has fallen to a share of its maximum, spends an action giving itself a few turns of
// regeneration. The ghost thug and the orderly are such enemies.
#pragma once

#include "characters/EnemyStateControl.h"

namespace game {

class RegeneratingEnemyStateControl : public EnemyStateControl {
public:
    bool canRegen = true;
    int regenAmount = 3;
    float regenThreshold = 0.5f;
    bool hasRegen = false;  // set by the heal, never cleared

    engine::Routine EvaluateTurnPhaseCoroutine() override;
    engine::Routine DoHealRoutine();
};

}  // namespace game
