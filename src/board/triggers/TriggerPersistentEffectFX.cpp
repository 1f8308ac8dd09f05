// TriggerPersistentEffectFX: following, and the two ways it ends itself.
#include "board/triggers/TriggerPersistentEffectFX.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void TriggerPersistentEffectFX::Activate(engine::SceneObject* parentToObject) {
    parentObject = parentToObject;
    if (parentToObject) {
        transform().SetPosition(parentToObject->transform().position());
        transform().SetRotation(parentToObject->transform().rotation());
    }
    TriggerStandard::Activate();
    // The base activation stops every routine of the trigger, so the following starts after it.
    if (LetGoIfParentGone()) return;
    if (gameObject()->activeInHierarchy()) StartRoutine(FollowParent(), "FollowParent");
}

bool TriggerPersistentEffectFX::LetGoIfParentGone() {
    engine::SceneObject* parent = parentObject.get();
    if (parent && parent->activeInHierarchy()) return false;
    if (isActivated) Deactivate();
    return true;
}

engine::Routine TriggerPersistentEffectFX::FollowParent() {
    engine::Ref<TriggerPersistentEffectFX> self(this);
    while (true) {
        co_await engine::EndOfFrame{};
        if (!self) co_return;
        engine::SceneObject* parent = self->parentObject.get();
        if (parent) {
            self->transform().SetPosition(parent->transform().position());
            self->transform().SetRotation(parent->transform().rotation());
        }
        if (self->LetGoIfParentGone()) co_return;
    }
}

void TriggerPersistentEffectFX::DeactivateAndDestroy(float) {
    transform().SetParent(static_cast<engine::Transform*>(nullptr), true);
    if (!gameObject()->activeInHierarchy()) {
        // Nothing could run the watch on an inactive object; it would stay for ever.
        engine::Destroy(gameObject());
        return;
    }
    TriggerStandard::Deactivate();
    StartRoutine(DestroyWhenComplete(), "DestroyWhenComplete");
}

engine::Routine TriggerPersistentEffectFX::DestroyWhenComplete() {
    engine::Ref<TriggerPersistentEffectFX> self(this);
    while (self && !self->allTargetsComplete()) co_await engine::NextFrame{};
    if (self) engine::Destroy(self->gameObject());
}

void TriggerPersistentEffectFX::ActivateThenDestroy() {
    if (!gameObject()->activeInHierarchy()) {
        engine::Destroy(gameObject());
        return;
    }
    const int stepsBefore = activationSteps();
    TriggerStandard::Activate();
    StartRoutine(DestroyAfterActivation(stepsBefore), "DestroyAfterActivation");
}

engine::Routine TriggerPersistentEffectFX::DestroyAfterActivation(int stepsBefore) {
    engine::Ref<TriggerPersistentEffectFX> self(this);
    co_await engine::NextFrame{};
    // Before the delayed activation step the completion of an earlier run would still read true; the
    // one-shot waits for its own activation instead of going before it was ever seen.
    while (self && (self->activationSteps() == stepsBefore || !self->allTargetsComplete()))
        co_await engine::NextFrame{};
    if (self) self->DeactivateAndDestroy(0.0f);
}

}  // namespace game

using game::TriggerPersistentEffectFX;

VQZ_COMPONENT(TriggerPersistentEffectFX, game::TriggerStandard) {
    VQZ_FIELDS(r, parentObject);
}
