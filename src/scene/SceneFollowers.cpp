// SceneFollowers: the end-of-frame follower and the detached follower.
#include "scene/SceneFollowers.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

// Keeps objects at another object's pose without being its children. LazyParent runs a routine
// that copies a helper's world pose at the end of each frame, while DetachAndUpdatePosition
// reparents itself once in Start and sets its pose in LateUpdate. Both stop following once the
// followed object is gone.
void LazyParent::Awake() {
    StartRoutine(Follow(), "Follow");
}

engine::Routine LazyParent::Follow() {
    engine::SceneObject* made = engine::SceneObject::Create(kHelperName);
    made->transform().SetPositionAndRotation(transform().position(), transform().rotation());
    // Keeping the world pose here stores this object's starting offset from the parent in the
    // helper, which then carries it along.
    if (engine::SceneObject* p = parent.get()) made->transform().SetParent(p, true);
    helperObject = made;
    while (true) {
        co_await engine::EndOfFrame{};
        engine::SceneObject* h = helperObject.get();
        if (!h) co_return;
        transform().SetPositionAndRotation(h->transform().position(), h->transform().rotation());
    }
}

void DetachAndUpdatePosition::Start() {
    engine::Transform* p = transform().parent();
    parentObject = p ? p->gameObject() : nullptr;
    originalLocalRotation = transform().localRotation();
    engine::Transform* top = p;
    while (top && top->parent()) top = top->parent();
    if (top) transform().SetParent(top->gameObject(), true);
}

// After every frame's updates, so the parent's own moves of this frame are seen.
void DetachAndUpdatePosition::LateUpdate() {
    engine::SceneObject* p = parentObject.get();
    if (!p) return;
    // The position is the parent's own, so a starting positional offset is dropped; only the
    // rotation offset is kept.
    transform().SetPositionAndRotation(p->transform().position(),
                                       p->transform().rotation() * originalLocalRotation);
}

VQZ_COMPONENT(LazyParent, engine::Component) {
    VQZ_FIELDS(r, parent);
}

VQZ_COMPONENT(DetachAndUpdatePosition, engine::Component) {}

}  // namespace game
