// ZozeziRangedStateControl and ZozeziRangedAdvancedStateControl: the ranged zozezi fires straight ahead at
// the start of its turn when that line holds a target or nothing (else it loses the action), walks, and ends
// facing open ground; the advanced one, once a player's shot or power has hurt it, hunts: it turns on a
// player lined up in its row or column and shoots, up to twice a turn, and walks only when nobody is lined
// up.
#pragma once

#include "characters/EnemyStateControl.h"

namespace game {

class ZozeziRangedStateControl : public EnemyStateControl {
public:
    bool rotateTowardsEnemyWhenHit = false;
    bool hasAttacked = false;
    bool rotateTowardsEmptyComplete = false;

    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    engine::Routine AttackActionCoroutine(engine::Ref<FieldElement> attackThisElement,
                                          engine::Ref<CharacterView> attackThisCharacter) override;
    using EnemyStateControl::ReceiveDamage;
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  DamageOptions options) override;
    bool EnemyOrNothingInFrontOfMe();
    void HandleRotateTowardsEmptyGridComplete() { rotateTowardsEmptyComplete = true; }
    // Shots fired this level.
    int shotsFired() const { return shots; }

protected:
    // The end of the turn: the avatar turns toward open ground; an avatar that never reports back holds the
    // level at most a few seconds.
    engine::Routine TurnTowardsOpenGround();
    // The level is over, the zozezi is dead or its turn was ended.
    bool PassMustEndTurn() const;

private:
    int shots = 0;
};

class ZozeziRangedAdvancedStateControl : public ZozeziRangedStateControl {
public:
    bool isHunting = false;
    bool canShootTwice = true;

    engine::Routine EvaluateTurnPhaseCoroutine() override;
    using ZozeziRangedStateControl::ReceiveDamage;
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  DamageOptions options) override;
    // For level set-up: hunting from the start, its range area shown.
    void SetHuntingTrue();
    // The first living player of the turn list in the zozezi's row or column; none otherwise.
    CharacterStateControl* FindOrthoPlayer();
    bool IsOrthogonalTo(const CharacterStateControl* other) const;
    // Whether a hit from this source is a player's shot or power, the hurts that start the hunt. A charge
    // attack struck with a melee weapon is not: the machine answers what it sees coming from afar.
    static bool StartsTheHunt(engine::Component* damageSource);
};

}  // namespace game
