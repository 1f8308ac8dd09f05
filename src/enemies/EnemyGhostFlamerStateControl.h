// EnemyGhostFlamerStateControl and EnemyGhostSniperStateControl: the ghost flamer burns the line it faces at
// the start of its turn when that line holds a target or nothing, walks, and ends facing the longest free
// line; the ghost sniper walks in normal mode, aims (an action) and then shoots and stays aimed, and drops
// its aim to walk away when a hostile comes within two tiles.
#pragma once

#include "characters/EnemyStateControl.h"
#include "engine/content/Enum.h"

namespace game {

class TriggerStandard;

class EnemyGhostFlamerStateControl : public EnemyStateControl {
public:
    engine::Ref<TriggerStandard> flamerFX;
    bool rotateTowardsEmptyComplete = false;
    bool evaluatedAttack = false;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    engine::Routine AttackActionCoroutine(engine::Ref<FieldElement> attackThisElement,
                                          engine::Ref<CharacterView> attackThisCharacter) override;
    using EnemyStateControl::ReceiveDamage;
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  DamageOptions options) override;
    void HandleRotateTowardsEmptyGridComplete() { rotateTowardsEmptyComplete = true; }
    bool EnemyOrNothingInFrontOfMe();
    // Flames started this level.
    int flamesFired() const { return flames; }

private:
    int flames = 0;
};

namespace sniper_detail {
VQZ_ENUM(SniperState, NORMAL = 0, AIMED = 1)
}

class EnemyGhostSniperStateControl : public EnemyStateControl {
public:
    using SniperState = sniper_detail::SniperState;

    int enemyTooCloseDistance = 2;
    SniperState sniperState = SniperState::NORMAL;
    bool evaluatedSniperShot = false;
    bool forceIntoSniperMode = false;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    CharacterStateControl* GetEnemyTooClose();
    engine::Routine SniperMode();
    engine::Routine NormalMode();

private:
    float WeaponRange() const;
};

}  // namespace game
