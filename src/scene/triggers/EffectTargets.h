// Target kinds that drive effects taking time to play out: a particle system (complete once its last
// particle has died), a trail fading on and off, a laser beam travelling from a point to a transform
// (complete once its tail has arrived), a UI line growing through a chain of points and a body thrown by
// physics that shrinks away.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/triggers/Target.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
class LineRenderer;
class ParticleSystem;
class Renderer;
class Rigidbody;
class TrailRenderer;
class Transform;
class UILineRendererTransforms;
}  // namespace engine

namespace game {

// Held while its system loops; a looping system's deactivation completes when its particles are gone.
class TargetPlayParticles : public Target {
public:
    engine::Ref<engine::ParticleSystem> m_particleSystem;
    bool setRandomStartTime = false;
    float randomTimeEnd = 1.0f;
    bool clearOnDeactivate = false;
    bool activateParticleRenderer = true;

    void Awake() override;
    void OnEnable() override;
    void Activate() override;
    void Deactivate() override;
    void SetColor(engine::Color color) override;
    bool requiresExplicitDeactivate() const override;

private:
    engine::Routine WatchUntilGone(bool whilePlaying);
};

// A copy of a trail (kept inactive on a child as the pattern) that fades on when activated and fades off and
// goes when deactivated; complete at the end of each fade. Held unless it deactivates itself.
class TargetTrailRenderer : public Target {
public:
    engine::Ref<engine::TrailRenderer> trailRenderer;
    std::string materialPropertyName = "_TintColor";
    float timeFadesOn = 1.0f;
    float timeFadesOff = 1.0f;
    bool autoDestroy = false;
    float autoDestroyTime = 1.0f;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;
    bool requiresExplicitDeactivate() const override { return !autoDestroy; }
    engine::TrailRenderer* liveTrail() const;

private:
    engine::Routine Fade(bool on);
    engine::Routine DeactivateLater(float seconds);
    engine::Ref<engine::SceneObject> instantiatedTrail;
    float lerp = 0.0f, speed = 0.0f;
    engine::Color color0, colorOn, colorOff;
};

// A UI line through the object's children that grows from the first child's place to the last one's:
// every child starts on the first point and walks along the recorded points to its own. It never completes
// by itself; its trigger completes through deactivation.
class TargetLineTransforms : public Target {
public:
    // World units each child moves per frame.
    float lineTimePerUnit = 0.1f;
    std::vector<engine::Vec3> path;
    std::vector<engine::Ref<engine::SceneObject>> children;
    engine::Ref<engine::UILineRendererTransforms> uiLineRendererTransforms;

    void Start() override;
    void Activate() override;

private:
    engine::Routine MoveChild(engine::Ref<engine::SceneObject> child, int finalIndex);
};

// A two-point line whose head runs to the end transform and whose tail follows, at most `lineLength`
// behind; the beam is driven by the four-argument Activate.
class TargetLaserRenderer : public Target {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    float lineLength = 1.0f;
    float lineSpeed = 10.0f;

    void Awake() override;
    void Activate(engine::Vec3 startPosition, engine::Transform* endTransform, float delay,
                  std::function<void()> hitTargetCallback);
    using Target::Activate;
    engine::Vec3 head() const { return linePosition1; }
    engine::Vec3 tail() const { return linePosition0; }

private:
    engine::Routine Beam(engine::Vec3 start, engine::Ref<engine::SceneObject> end, float delay,
                         std::function<void()> hit);
    engine::Vec3 linePosition0, linePosition1;
};

// Thrown from its stored pose on every activation, settles, then shrinks to nothing and is complete.
class TargetExplodePhysics : public Target {
public:
    // A body that never comes to rest stops being waited for after this long.
    static constexpr float kMaxSettleSeconds = 10.0f;
    float delayBeforeKinematic = 0.0f;
    float delayBeforeHide = 0.0f;
    float xzVelocityMultiplier = 2.0f;
    float yVelocityMin = 0.0f, yVelocityMax = 1.0f;
    float scaleTime = 1.0f;
    float angularVelocityMultiplier = 20.0f;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;

private:
    engine::Routine Throw();
    engine::Ref<engine::Collider> m_Collider;
    engine::Ref<engine::Rigidbody> m_RigidBody;
    engine::Ref<engine::Renderer> m_Renderer;
    engine::Vec3 localPosition, localScale{1, 1, 1};
    engine::Quat localRotation;
};

}  // namespace game
