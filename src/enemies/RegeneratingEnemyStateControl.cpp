// RegeneratingEnemyStateControl: the once-a-life heal ahead of the ordinary walk and attack.
#include "enemies/RegeneratingEnemyStateControl.h"

#include <memory>

#include "characters/CharacterVision.h"
#include "characters/PersistentStateControl.h"
#include "combat/PersistentTargetedEffectData.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "engine/content/Reflection.h"

namespace game {

using namespace enemy_kinds;

// One run carries out at most one step: the heal, the path, an attack or a further walk. A run
// that leaves turnEnded alone has more to decide, and the next run starts again from the checks at
// the top.
engine::Routine RegeneratingEnemyStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<RegeneratingEnemyStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    // The enemy may be destroyed during a wait, so the reference is tested before any member is
    // used again.
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // The threshold itself counts: with a maximum of 25 and a share of 0.5 the limit is 12.5, so
    // 12 heals and 13 does not.
    if (!hasRegen && canRegen && currHealth <= regenThreshold * static_cast<float>(currMaxHealth()) &&
        MayUsePower(this)) {
        co_await DoHealRoutine();
        if (!self) co_return;
        // Set once the routine is through, even if there was no persistentStateControl to take the
        // effect.
        hasRegen = true;
        --numActionsRemainThisTurn;
        co_return;
    }
    // The first pass only lays the path, so an attack is weighed on a later pass.
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    CharacterStateControl* target = characterVision ? characterVision->ClosestHostileInRange() : nullptr;
    if (target && MayAttack(this)) {
        const int before = numActionsRemainThisTurn;
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        // An attack that spent no action would be chosen again on each run; ending the turn breaks
        // that loop.
        if (self && numActionsRemainThisTurn == before) turnEnded = true;
        co_return;
    }
    if (useUpAllTurnsWithMovement && MayMove(this)) {
        CreateMovementPath();
        // With nowhere to go, another run would find the same empty path, so the turn ends.
        if (movementPath.empty()) {
            turnEnded = true;
            co_return;
        }
        co_await engine::WaitSeconds{kWalkAgainDelay};
        co_return;
    }
    numActionsRemainThisTurn = 0;
    turnEnded = true;
}

engine::Routine RegeneratingEnemyStateControl::DoHealRoutine() {
    engine::Ref<RegeneratingEnemyStateControl> self(this);
    if (EnemyAnimationView* view = KindView<EnemyAnimationView>(this)) view->PlayStateFromStart("Special");
    co_await engine::WaitSeconds{0.3f};
    if (!self) co_return;
    if (persistentStateControl)
        persistentStateControl->AddEffectToCharacter(PersistentEffectType::Regen, 3,
                                                     std::make_shared<RegenEffectData>(regenAmount), true);
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(RegeneratingEnemyStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, canRegen, regenAmount, regenThreshold);
}

}  // namespace game
