// EnemyZombieSlicerStateControl: the slicer's passive start, its countdown and its rage.
#include "enemies/EnemyZombieSlicerStateControl.h"

#include <limits>

#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/EnemyPathFinder.h"
#include "engine/content/Reflection.h"
#include "engine/core/Time.h"

namespace game {

using namespace enemy_kinds;

// Switches the slicer from a passive to an active mode. Init starts GoPassive and listens for
// damage; StartPhaseCoroutine counts turnsUntilRage down and calls GoActive when it is used up.
// Damage does not switch the mode itself, it only empties the countdown for the next start phase.
// Both modes set the path finder's range and the animation speed, and the avatar calls are skipped
// when this method finds no slicer view.
ZombieSlicerView* EnemyZombieSlicerStateControl::slicerModel() const {
    return characterModelRef ? dynamic_cast<ZombieSlicerView*>(characterModelRef.get()) : nullptr;
}

void EnemyZombieSlicerStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    StartRoutine(GoPassive(), "GoPassive");
    // Removing first keeps a single subscription when Init runs again on the same object.
    receiveDamageEvents.Remove(this, &EnemyZombieSlicerStateControl::ActiveOnReceiveDamage);
    receiveDamageEvents.Add(this, &EnemyZombieSlicerStateControl::ActiveOnReceiveDamage);
}

// Looks the path finder up on first use and keeps it. Without one the limit is dropped.
void EnemyZombieSlicerStateControl::SetPathLimit(int limit) {
    if (!enemyPathFinder) enemyPathFinder = GetComponent<EnemyPathFinder>();
    if (EnemyPathFinder* finder = enemyPathFinder.get()) finder->rangeLimit = limit;
}

void EnemyZombieSlicerStateControl::SetAnimationSpeed(float speed) {
    if (ZombieSlicerView* view = slicerModel()) view->SetAnimationSpeed(speed);
}

void EnemyZombieSlicerStateControl::ActiveOnReceiveDamage(CharacterStateControl*, engine::Component*, int) {
    // Once active, further hits leave the countdown alone.
    if (IsAlive() && slicerState == SlicerState::PASSIVE) turnsUntilRage = 0;
}

engine::Routine EnemyZombieSlicerStateControl::GoPassive() {
    SetAnimationSpeed(animSpeedPassive);
    slicerState = SlicerState::PASSIVE;
    SetPathLimit(pathLimitPassive);
    if (ZombieSlicerView* view = slicerModel()) view->Docile();
    co_await engine::NextFrame{};
}

engine::Routine EnemyZombieSlicerStateControl::StartPhaseCoroutine() {
    engine::Ref<EnemyZombieSlicerStateControl> self(this);
    co_await EnemyStateControl::StartPhaseCoroutine();
    if (!self) co_return;
    // With the default of 2, the first start phase leaves 1 and the second reaches 0 and rages in
    // that same phase. The count stops at 0, so a slicer that may not attack or move then tries
    // again at each later start phase.
    if (turnsUntilRage > 0) --turnsUntilRage;
    if (IsAlive() && slicerState == SlicerState::PASSIVE && turnsUntilRage <= 0 && MayAttack(this) &&
        MayMove(this))
        co_await GoActive();
}

engine::Routine EnemyZombieSlicerStateControl::GoActive() {
    engine::Ref<EnemyZombieSlicerStateControl> self(this);
    const engine::Vec3 own = ModelPosition(this);
    engine::Ref<PlayerStateControl> nearest;
    float best = std::numeric_limits<float>::max();
    for (CharacterStateControl* c : TurnList()) {
        auto* player = dynamic_cast<PlayerStateControl*>(c);
        if (!player || !player->IsAlive() || !player->characterModelRef) continue;
        // Squared distances order the same as real ones and need no root. On a tie the player
        // earlier in the turn list stays chosen.
        const float d = (ModelPosition(player) - own).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = player;
        }
    }
    // With no living player to face, the turn is skipped and the rage still follows.
    if (CharacterView* view = characterModelRef.get(); view && nearest && nearest->characterModelRef) {
        co_await view->FacePosition(nearest->characterModelRef->transform().position());
        if (!self) co_return;
    }
    // Set before the rage is awaited, so a hit during the animation no longer finds the slicer
    // passive.
    slicerState = SlicerState::ACTIVE;
    if (ZombieSlicerView* view = slicerModel()) {
        co_await view->Rage();
        if (!self) co_return;
    }
    SetPathLimit(pathLimitActive);
    SetAnimationSpeed(animSpeedActive);
    co_await engine::WaitSeconds{0.5f};
}

VQZ_COMPONENT(EnemyZombieSlicerStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, slicerState, pathLimitPassive, pathLimitActive, turnsUntilRage, animSpeedPassive,
               animSpeedActive);
}

}  // namespace game
