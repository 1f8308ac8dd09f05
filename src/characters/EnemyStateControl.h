// EnemyStateControl: the base of every enemy's logic. Its evaluate phase is the default enemy rule (walk the
// move generator's path, then attack the closest hostile in reach, then walk again or end the turn); it
// decides whom an enemy counts as hostile, keeps a health floor, drops pickups on death and drains player
// powers. Every enemy kind derives from it and overrides the hooks it needs.
#pragma once

#include "board/SpecialType.h"
#include "characters/CharacterStateControl.h"
#include "engine/core/Event.h"

namespace game {

class EnemyPathFinder;
class PlayerStateControl;

class EnemyStateControl : public CharacterStateControl {
public:
    static constexpr float kWalkAgainDelay = 0.5f;
    static constexpr float kDrainDisplaySeconds = 1.0f;

    bool useUpAllTurnsWithMovement = false;
    engine::Ref<EnemyPathFinder> enemyPathFinder;
    bool evaluatedMovement = false;
    bool flippedHostileLogic = false;
    bool spawnHeartOnDeath = true;
    bool hasGobbledJusticeCoin = false;
    int minimumHealth = 0;  // damage never takes the enemy below it

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    using CharacterStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
    void ModifyHealth(int amount, bool displayDamageFX) override;
    void JusticeCoinCollected() override;
    bool IsHostile(CharacterStateControl* other) override;
    // The generator's move without the own tile; empty when it gives fewer than two tiles.
    virtual void CreateMovementPath();
    virtual void OnReachedMinimumHealth() {}

    // Turns the enemy against its own side for the given number of its own turns.
    void FlipHostileLogic(int resetInTurns);
    engine::Routine ResetHostileLogic(int numberOfTurns);
    // Started without waiting by the kinds that drain; nothing happens against a shield or reflection.
    engine::Routine DrainTargetPowerCharge(engine::Ref<PlayerStateControl> targetPlayer,
                                           SpecialType drainPower);
    // The text shown over a drained player; empty for the justice power.
    static std::string DrainedPowerText(SpecialType drainPower);

protected:
    // The level has been won or lost, so no enemy acts any more.
    bool LevelIsOver() const;

private:
    void CountFlippedTurn(CharacterStateControl* self);
    int flipTurnsLeft = 0;
    bool flipCountdownDone = false;
    engine::HandlerId flipHandler = 0;
    int flipGeneration = 0;
};

}  // namespace game
