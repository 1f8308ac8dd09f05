// Small components that animate scene objects by themselves: a flipbook texture, a bobbing prop, a
// flickering light, a turning object, a spinning warning light and a rope drawn through its points.
#pragma once

#include <random>
#include <vector>

#include "board/Gradient.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Light;
class LineRenderer;
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

namespace scene_animation_detail {
VQZ_ENUM(FlickerBehaviour, Replace = 0, Multiply = 1)
}

// Steps the renderer's "_MainTex" through a grid of frames; the first frame shown is the second cell.
class AnimatedSpriteSheet : public engine::Component {
public:
    int columns = 2;
    int rows = 2;
    float framesPerSecond = 10.0f;
    engine::Ref<engine::Renderer> r;

    void Start() override;
    void StartAnimating();
    void StopAnimating();
    int frameIndex() const { return index; }

private:
    engine::Routine UpdateTiling();
    engine::RoutineHandle tiling;
    int index = 0;
};

// Moves the object's height along a curve, looping, while the object is active.
class BobUpAndDown : public engine::Component {
public:
    engine::AnimationCurve bobAnimation;
    float speedMultipler = 1.0f;
    bool startAtRandomTime = false;

    void Awake() override;

private:
    engine::Routine Bob();
    float basePositionY = 0.0f;
};

// Colours its light along a gradient, looping every `lightFlickerTime` seconds.
class FlickerLight : public engine::Component {
public:
    using Behaviour = scene_animation_detail::FlickerBehaviour;
    Gradient lightFlicker;
    float lightFlickerTime = 1.0f;
    Behaviour behaviour = Behaviour::Replace;
    float startTime = 0.0f;

    void OnEnable() override;

private:
    engine::Routine Flicker();
    engine::Ref<engine::Light> m_Light;
    engine::Color baseColor = engine::Color::white();
    bool found = false;
};

// Turns about its own axes at a steady speed, from a random start turn.
class RotateObject : public engine::Component {
public:
    float randomSpeedMultiplierMin = 1.0f, randomSpeedMultiplierMax = 1.0f;
    engine::Vec3 rotationSpeed;
    engine::Vec3 randomRotationMin, randomRotationMax;

    void Awake() override;
    void Update() override;

private:
    float speedMultiplier = 1.0f;
};

// A warning light: its glow material switches on and its beam object spins about its y axis.
class SpinningLight : public engine::Component {
public:
    bool startOnAwake = false;
    engine::Ref<engine::Renderer> lightRender;
    engine::Ref<engine::SceneObject> volumeLight;
    engine::Color colorOff{0.2f, 0.2f, 0.2f, 1}, colorOn{1, 0.5f, 0.1f, 1};
    float spinSpeed = 720.0f;

    void Awake() override;
    void Activate();

private:
    engine::Routine Spin();
};

// Draws its line through the rope's points as a smooth curve, every frame after the animation.
class RopeRenderer : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> ropeTransforms;
    int numberOfSegements = 10;

    void Awake() override;
    void LateUpdate() override;
    // The curve through `points` (first and last repeated) at t in 0..1.
    static engine::Vec3 PointOnPath(const std::vector<engine::Vec3>& points, float t);

private:
    std::vector<engine::Ref<engine::SceneObject>> path;
    engine::Ref<engine::LineRenderer> lineRender;
};

}  // namespace game
