// Character: the avatar's base behaviour. Presentation without animation is instant: a move snaps to the tile,
// spawns and removals complete at once; the avatar kinds add their looks, timing and sounds.
#include "avatars/Character.h"

#include <cmath>

#include "characters/CharacterStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "hud/UIHealthBar.h"
#include "level/FieldElement.h"

namespace game {

void Character::Init(CharacterStateControl* controlRef) {
    characterStateControl = controlRef;
    if (!uiHealthBar) uiHealthBar = gameObject()->GetComponentInChildren<UIHealthBar>(true);
}

engine::Transform& Character::preferredAttackTransform() {
    if (preferredAttackPosition) return preferredAttackPosition->transform();
    return transform();
}

engine::Routine Character::TurnBegins() { co_return; }
engine::Routine Character::TurnComplete() { co_return; }
engine::Routine Character::YieldTillIdle() { co_return; }

void Character::Spawn(Callback callback) { StartRoutine(SpawnRoutine(std::move(callback)), "SpawnRoutine"); }

engine::Routine Character::SpawnRoutine(Callback callback) {
    if (callback) callback();
    co_return;
}

engine::Routine Character::ForceSpawn(Callback callback) { co_await SpawnRoutine(std::move(callback)); }

engine::Routine Character::DeSpawnRoutine(Callback callback) {
    co_await engine::NextFrame{};
    SetDamageFX(false);
    AnimatorResetBools();
    if (callback) callback();
}

engine::Routine Character::DeSpawnRoutineRunOffScreen(engine::Vec3, Callback callback) {
    co_await DeSpawnRoutine(std::move(callback));
}

void Character::SetupCustomSpawnDirection(engine::Vec3 direction) { SetLookDirection(direction); }

void Character::MoveToTile(std::vector<engine::Ref<FieldElement>> movementPath) {
    if (movementPath.empty() || !movementPath.front()) return;
    rootMotionDestination = movementPath.front()->transform().position();
    transform().SetPosition(rootMotionDestination);
    rootMotionComplete = true;
}

engine::Routine Character::MovementBegin(std::vector<engine::Ref<FieldElement>>) { co_return; }
engine::Routine Character::MovementEnd() { co_return; }

engine::Routine Character::FacePosition(engine::Vec3 position) {
    engine::Vec3 dir = position - transform().position();
    dir.y = 0;
    if (dir.magnitude() > 0) SetRotationFromLookDirection(dir.normalized(), true);
    co_return;
}

engine::Vec3 Character::CreateDirectionVectorRightAngles(engine::Vec3 position, engine::Vec3 destination) {
    static const engine::Vec3 kAxes[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    engine::Vec3 dir = (destination - position).normalized();
    engine::Vec3 best = kAxes[0];
    float bestDot = -2.0f;
    for (const auto& axis : kAxes) {
        float d = engine::Vec3::Dot(dir, axis);
        if (d > bestDot) {
            bestDot = d;
            best = axis;
        }
    }
    return best;
}

engine::Routine Character::ShowWasAttackedSpecialFX(Character*) { co_return; }

engine::Routine Character::Damaged(engine::Vec3, bool) { co_await engine::WaitSeconds{0.2f}; }

void Character::Killed(engine::Vec3, SpecialDeathType) {
    characterKilledEvents.Invoke();
    HealthBarDeactivate();
}

engine::Routine Character::KilledRemoveFromBoard() { co_return; }
void Character::ReviveFromKilled() { HealthBarActivate(); }
engine::Routine Character::Victory(bool, Character*) { co_return; }

void Character::HealthBarActivate() {
    if (uiHealthBar) uiHealthBar->gameObject()->SetActive(true);
}

void Character::HealthBarDeactivate() {
    if (uiHealthBar) uiHealthBar->gameObject()->SetActive(false);
}

void Character::DeactivateAndDisableUI() { HealthBarDeactivate(); }

void Character::CleanUpPreDestruction() {
    FieldElementObject::CleanUpPreDestruction();
    StopAllRoutines();
}

}  // namespace game

using game::Character;

VQZ_COMPONENT(Character, game::FieldElementObject) {
    VQZ_FIELDS(r, animator, preferredAttackPosition, movementTimePerUnit, useRootMotion);
}
