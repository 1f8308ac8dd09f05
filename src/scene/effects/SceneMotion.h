// More small components that animate scene objects by themselves: cycling children, a colour-cycling
// explosion, facing the camera, fading materials, jitter, a part that keeps its world turn, lightning,
// offsets, texture scrolls, animator start offsets, moving scrims and sprite flipbooks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Gradient.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Light;
class Material;
class RawImage;
class Renderer;
class SceneObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

namespace scene_motion_detail {
VQZ_ENUM(ColorProperty, ReplaceOriginal = 0, MultiplyOriginal = 1)
}

// Finds the active objects below it when it starts; it does nothing more.
class AnimatedCubeSequence : public engine::Component {
public:
    engine::Vec3 direction;
    void Start() override;
    const std::vector<engine::Ref<engine::SceneObject>>& targets() const { return found; }

private:
    std::vector<engine::Ref<engine::SceneObject>> found;
};

// Shows one object of its list at a time, moving on every `timeBetween` seconds.
class CycleObjects : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> gameObjects;
    float timeBetween = 1.0f;
    int index = 0;
    bool startAtRandomPercentageOfTime = true;

    void Awake() override;

private:
    void ShowOnly(int shown);
    engine::Routine Cycle();
};

// Splits its material's "_ChannelFactor" between three channels that rise and fall in turn.
class ExplosionAnimation : public engine::Component {
public:
    float loopduration = 1.0f;
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Renderer> rend;
};

// Turns to face away from the main camera (about the vertical axis only, by default).
class FaceMe : public engine::Component {
public:
    engine::Vec3 rotationOffset;
    bool yAxisOnly = true;

    void Start() override;
    void Update() override;
    bool ComparePosition(engine::Vec3 newPosition) const { return newPosition == cachedPosition; }

private:
    engine::Vec3 cachedPosition;
    engine::Ref<engine::SceneObject> cameraMain;
};

// Cycles a colour property of a material along a gradient.
class FadingMaterial : public engine::Component {
public:
    using ColorProperty = scene_motion_detail::ColorProperty;
    Gradient fadeGradient;
    float timeSeconds = 1.0f;
    std::shared_ptr<engine::Material> material;
    bool instanceMaterial = false;
    bool randomiseStartTime = false;
    int materialIndex = 0;
    std::string materialProperty = "_Color";
    ColorProperty colorProperty = ColorProperty::ReplaceOriginal;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    float lerp = 0.0f;
    engine::Color baseColor = engine::Color::white();
    bool ready = false;
};

// Shakes about its local position: each frame one point on the segment from jitterMin to jitterMax.
class JitterObject : public engine::Component {
public:
    engine::Vec3 jitterMin, jitterMax;
    void Awake() override;
    void Update() override;

private:
    engine::Vec3 localPosition;
};

// Keeps the world turn it had when created, whatever its parent does.
class LazyRag : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vec3 baseRotation;
};

// Lightning: its light flashes along a gradient at random intervals, with thunder a moment later.
class LightningStrike : public engine::Component {
public:
    float frequencyMin = 2.0f, frequencyMax = 6.0f;
    float lightningFlashSpeed = 1.0f;
    std::string thunderSFX = "Lightning_Levelrender";
    Gradient flashGradient;

    void Awake() override;

private:
    engine::Routine Strikes();
    engine::Ref<engine::Light> m_light;
};

// Moves its object by `offset` once, when created.
class OffsetOnAwake : public engine::Component {
public:
    engine::Vec3 offset;
    void Awake() override;
};

// Scrolls a texture vertically with the object's height.
class OffsetUVFromWorldPosition : public engine::Component {
public:
    int materialIndex = 0;
    std::string propertyName = "_MainTex";
    float worldPositionScale = 0.1f;

    void Awake() override;

private:
    engine::Routine Follow();
    engine::Ref<engine::Renderer> m_renderer;
    engine::Vec2 baseOffset;
};

// Plays a state of its animator from a random point, or from a given one.
class PlayAnimAtRandomTime : public engine::Component {
public:
    std::string animName;
    void Start() override;
};

class PlayAnimAtStartTime : public engine::Component {
public:
    std::string animName;
    float startTime = 0.0f;
    void Start() override;
};

// Scrims sliding towards the viewer; one that passes the first's place jumps to the back of the line.
class ScrimSequence : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> scrims;
    float scrimSize = 15.0f;
    float scrimSpeed = 1.0f;

    void Start() override;
    void Update() override;

private:
    engine::Vec3 scrimDirection{0, 0, 1};
    engine::Vec3 minPosition, maxPosition;
    bool ready = false;
};

// Scrolls a raw image's picture, wrapping.
class ScrollRawImage : public engine::Component {
public:
    engine::Vec2 scrollSpeed;
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::RawImage> rawImage;
};

// Shows its sprites one after the other, looping, while its object is active.
class SpriteSequence : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sequence;
    float timeBetweenFrames = 0.01f;
    int startFrame = 0;

    void OnEnable() override;
    int currentFrame() const { return frameIndex; }

private:
    engine::Routine Frames();
    int frameIndex = 0;
    engine::Ref<engine::SpriteRenderer> spriteRender;
};

}  // namespace game
