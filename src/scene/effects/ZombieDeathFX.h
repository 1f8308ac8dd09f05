// ZombieDeathFX: an ordinary zombie's death: the body takes the dissolving material and fades away while a
// gore sound and a burst play, and a skeleton of loose bones drops to the floor, lies there and shrinks away.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class ZombieDeathFX : public engine::Component {
public:
    static constexpr float kBonesFallAfter = 0.25f;
    static constexpr float kBonesLieFor = 7.0f;
    static constexpr float kBonesShrinkPerSecond = 1.3333334f;

    // Put on every part of the body at death; "_ClipThreshold" (0 whole, 1 gone) and its colour's alpha
    // follow the dissolve. A copy of each part's own material when not given.
    std::shared_ptr<engine::Material> swapMat;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> zombieMesh;
    engine::Ref<engine::ParticleSystem> particles;
    float disolveSpeed = 0.5f;  // seconds
    engine::Ref<engine::SceneObject> shadow;
    std::vector<engine::Ref<engine::Rigidbody>> skeletonBodies;

    struct SkeletonObjects {
        engine::Ref<engine::Rigidbody> body;
        engine::Ref<engine::SceneObject> parent;
        engine::Vec3 localPos;
        engine::Quat localRot;
        engine::Vec3 localScale;
    };

    void Awake() override;
    // The callback runs once the body has dissolved and the bones are gone; then the effect's object is
    // switched off.
    void Activate(std::function<void()> callback);
    // 0 before the death, 1 once the body is gone.
    float dissolveProgress() const { return progress; }

private:
    engine::Routine ActivateRoutine(std::function<void()> callback);
    engine::Routine ActivateSkeleton();
    std::vector<SkeletonObjects> skeletonObjects;
    std::vector<std::shared_ptr<engine::Material>> dissolving;
    float progress = 0.0f;
    bool skeletonDone = false;
};

}  // namespace game
