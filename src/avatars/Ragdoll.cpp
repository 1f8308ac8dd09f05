// Ragdoll: showing and freezing the body, copying the pose, the launch, the sink and the removal.
#include "avatars/Ragdoll.h"

#include <algorithm>

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace game {

using engine::Vec3;

// A body stays hidden and kinematic until Activate shows it, copies the avatar's pose onto it and
// gives its root a velocity; a routine then lets it lie, sinks and shrinks it and destroys the
// object. Two flags decide who removes it: CleanUpAndDestroy takes only a body that was never
// launched, and after that request Activate does nothing. The lists that SetRenderState walks are
// filled by whichever call needs them first.
void Ragdoll::Awake() {
    isActive = false;
    destroyRequested = false;
}

void Ragdoll::Collect() {
    if (collected) return;
    collected = true;
    renderers.clear();
    colliders.clear();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        renderers.emplace_back(r);
    for (engine::Collider* c : gameObject()->GetComponentsInChildren<engine::Collider>(true))
        colliders.emplace_back(c);
}

void Ragdoll::Start() {
    Collect();
    // A ragdoll launched before its first frame is already on show.
    if (!isActive) SetRenderState(false);
}

void Ragdoll::SetRenderState(bool on) {
    Collect();
    for (const auto& r : renderers)
        if (r) r->SetEnabled(on);
    for (const auto& c : colliders) {
        if (!c) continue;
        c->SetEnabled(on);
        // Bodies are reached through their colliders, so one with several colliders is simply
        // given the same values again.
        if (engine::Rigidbody* body = c->attachedRigidbody()) {
            body->useGravity = on;
            body->SetKinematic(!on);
        }
    }
    if (TriggerStandard* fx = triggerOnActivate.get()) {
        if (on && !fx->isActivated) fx->Activate();
        if (!on && fx->isActivated) fx->Deactivate();
    }
}

void Ragdoll::Activate(engine::Transform& rootTransform, Vec3 velocity) {
    if (destroyRequested) return;
    isActive = true;
    // This comes before the launch because a kinematic body does not respond to a velocity.
    SetRenderState(true);
    CopyTransformsRecurse(rootTransform, transform());
    if (rootRigidBody) rootRigidBody->velocity = velocity;
    StartRoutine(UpdateRagdoll(), "UpdateRagdoll");
}

void Ragdoll::CopyTransformsRecurse(engine::Transform& src, engine::Transform& dst) {
    // World poses are written parent first: moving a parent carries its children along, and each
    // matched child is then put right in its turn.
    dst.SetPosition(src.position());
    dst.SetRotation(src.rotation());
    for (int i = 0; i < dst.childCount(); ++i) {
        engine::Transform* child = dst.GetChild(i);
        for (int j = 0; j < src.childCount(); ++j) {
            engine::Transform* namesake = src.GetChild(j);
            if (namesake->gameObject()->name == child->gameObject()->name) {
                CopyTransformsRecurse(*namesake, *child);
                // The first child with the same name wins; a child without a namesake keeps its
                // local pose.
                break;
            }
        }
    }
}

void Ragdoll::CleanUpAndDestroy() {
    if (isActive) return;
    destroyRequested = true;
    engine::Destroy(gameObject());
}

engine::Routine Ragdoll::UpdateRagdoll() {
    engine::Ref<Ragdoll> self(this);
    co_await engine::WaitSeconds{timeAlive};
    if (!self) co_return;
    // Physics must let go of the bodies before the sink, or gravity and contacts would work
    // against the positions written below.
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true))
        body->SetKinematic(true);
    Vec3 startPosition = transform().position();
    Vec3 endPosition = startPosition + Vec3::down() * kSinkDepth;
    Vec3 startScale = transform().localScale();
    Vec3 endScale = Vec3::one() * kEndScale;
    float progress = 0.0f;
    while (progress < 1.0f) {
        // The cap makes the last step land exactly on 1, so the body ends 0.5 below its start at
        // scale 0.01.
        progress =
            std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) / timeToDeactivate);
        transform().SetPosition(Vec3::Lerp(startPosition, endPosition, progress));
        transform().SetLocalScale(Vec3::Lerp(startScale, endScale, progress));
        co_await engine::NextFrame{};
        // The object can be destroyed during the wait, so this test precedes any further use of
        // its members.
        if (!self) co_return;
    }
    engine::Destroy(gameObject());
}

}  // namespace game

using game::Ragdoll;

VQZ_COMPONENT(Ragdoll, engine::Component) {
    VQZ_FIELDS(r, rootRigidBody, triggerOnActivate);
}
