// TriggerPersistentEffectFX: following, and the two ways it ends itself; TriggerTileDrainFX: registration.
#include "board/triggers/TriggerPersistentEffectFX.h"

#include "board/triggers/Target.h"
#include "board/triggers/TriggerTileDrainFX.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void TriggerPersistentEffectFX::Activate(engine::SceneObject* parentToObject) {
    followTarget = parentToObject;
    SnapToTarget();
    TriggerStandard::Activate();
}

void TriggerPersistentEffectFX::SnapToTarget() {
    engine::SceneObject* target = followTarget.get();
    if (!target) return;
    transform().SetPosition(target->transform().position());
    transform().SetRotation(target->transform().rotation());
}

void TriggerPersistentEffectFX::LateUpdate() {
    if (!followTarget) {
        if (followTarget.WasSet()) {
            followTarget.Reset();
            if (isActivated) Deactivate();
        }
        return;
    }
    if (!followTarget->activeInHierarchy()) {
        followTarget.Reset();
        if (isActivated) Deactivate();
        return;
    }
    SnapToTarget();
}

void TriggerPersistentEffectFX::DeactivateAndDestroy(float) {
    if (destroying) return;
    followTarget.Reset();
    transform().SetParent(static_cast<engine::Transform*>(nullptr), true);
    if (!gameObject()->activeInHierarchy()) {
        engine::Destroy(gameObject());
        return;
    }
    destroying = true;
    Deactivate();
    // Deactivate's own routine waits for the targets; this one destroys the object once they are done.
    StartRoutine(DestroyWhenComplete(false), "DestroyWhenComplete");
}

void TriggerPersistentEffectFX::ActivateThenDestroy() {
    if (destroying) return;
    if (!gameObject()->activeInHierarchy()) {
        engine::Destroy(gameObject());
        return;
    }
    destroying = true;
    TriggerStandard::Activate();
    StartRoutine(DestroyWhenComplete(true), "DestroyWhenComplete");
}

engine::Routine TriggerPersistentEffectFX::DestroyWhenComplete(bool deactivateFirst) {
    engine::Ref<TriggerPersistentEffectFX> self(this);
    // The activation's or deactivation's own routine looks at the targets from the next frame on.
    co_await engine::NextFrame{};
    while (self && (!self->allTargetsComplete() || (!deactivateFirst && self->isActivated)))
        co_await engine::NextFrame{};
    if (!self) co_return;
    // Deactivate() would stop this very routine, so the targets are told directly.
    if (deactivateFirst)
        for (const auto& target : self->targets)
            if (target) target->Deactivate();
    engine::Destroy(self->gameObject());
}

VQZ_COMPONENT(TriggerPersistentEffectFX, game::TriggerStandard) {}

VQZ_COMPONENT(TriggerTileDrainFX, game::TriggerStandard) {}

}  // namespace game
