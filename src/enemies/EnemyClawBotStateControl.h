// EnemyClawBotStateControl: the claw bot, a melee machine: with two or more hostiles around it it spends an
// action on a spin that cuts everyone around and makes them bleed, then walks and attacks like any enemy,
// walking on while it has actions and nobody in reach. A level script may teleport it off the board.
#pragma once

#include "characters/EnemyStateControl.h"

namespace game {

class TriggerStandard;

class EnemyClawBotStateControl : public EnemyStateControl {
public:
    int spinAttackDamage = 10;
    int spinAttackBleedDuration = 3;
    engine::Ref<TriggerStandard> killedFX;
    engine::Ref<TriggerStandard> teleportFX;
    bool doneSpinThisTurn = false;

    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    using EnemyStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
    // Two or more hostiles around and no boss among them.
    bool ShouldSpin();
    engine::Routine SpinAttack();
    engine::Routine DamageSurroundingCharacters();
    engine::Routine Despawn();

    int spinsDone() const { return spins; }

private:
    int spins = 0;
};

}  // namespace game
