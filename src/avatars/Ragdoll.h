// Ragdoll: the loose body that takes an avatar's place when it falls: hidden and inert until the death,
// then posed like the avatar's skeleton, thrown away from the killer, left to lie, sunk into the floor and
// removed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
class Renderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class TriggerStandard;

class Ragdoll : public engine::Component {
public:
    static constexpr float timeAlive = 5.0f;
    static constexpr float timeToDeactivate = 1.0f;
    static constexpr float kSinkDepth = 0.5f;
    static constexpr float kEndScale = 0.01f;

    engine::Ref<engine::Rigidbody> rootRigidBody;
    engine::Ref<TriggerStandard> triggerOnActivate;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<engine::Ref<engine::Collider>> colliders;
    bool isActive = false;
    bool destroyRequested = false;

    void Awake() override;
    void Start() override;

    // Shows and launches the ragdoll in the pose under rootTransform, unless it was asked to go.
    void Activate(engine::Transform& rootTransform, engine::Vec3 velocity);
    // The pose of src and, by name, of its children's subtrees onto dst.
    static void CopyTransformsRecurse(engine::Transform& src, engine::Transform& dst);
    void SetRenderState(bool on);
    // The avatar goes: an unused ragdoll goes with it, a launched one removes itself.
    void CleanUpAndDestroy();
    engine::Routine UpdateRagdoll();

private:
    void Collect();
    bool collected = false;
};

}  // namespace game
