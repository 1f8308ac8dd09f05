// The ready-made target kinds designers put under a trigger: show, hide or switch objects and lights, swap
// and loop colours and materials, loop a scale, jitter an object or the camera, play animator states,
// shake or flash the screen, flash the board grid and play sounds. Each does one action; the comment of
// each kind says when it is complete and whether it holds its trigger.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Gradient.h"
#include "board/triggers/Target.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Enum.h"
#include "engine/core/Routine.h"
#include "scene/FlashFXControl.h"

namespace engine {
class Animator;
class Graphic;
class Light;
class Material;
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

namespace stock_targets_detail {
VQZ_ENUM(Behaviour, OffOnAwakeVisibleOnActive = 0, OnOnAwakeDisableOnActive = 1,
         OnOnAwakeDisableOnActiveAndLock = 2)
VQZ_ENUM(ToggleState, Off = 0, Activating = 1, Deactivating = 2)
VQZ_ENUM(ColorProperty, MultiplyOriginal = 0, ReplaceOriginal = 1)
VQZ_ENUM(LoopRenderBehaviour, TiedToToggle = 0, Ignore = 1)
}  // namespace stock_targets_detail

// Sets listed objects active or inactive, the activation after `delay`; held.
class TargetObjectActive : public Target {
public:
    using Behaviour = stock_targets_detail::Behaviour;
    float delay = 0.0f;
    std::vector<engine::Ref<engine::SceneObject>> gameObjects;
    Behaviour behaviour = Behaviour::OffOnAwakeVisibleOnActive;

    void Start() override;
    void Activate() override;
    void Deactivate() override;
    bool requiresExplicitDeactivate() const override { return true; }

private:
    void SetAll(bool active);
    engine::Routine Apply();
};

// Switches the light of its object; complete at once; held.
class TargetDisableLight : public Target {
public:
    using Behaviour = stock_targets_detail::Behaviour;
    Behaviour behaviour = Behaviour::OffOnAwakeVisibleOnActive;
    engine::Ref<engine::Light> m_light;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;
    bool requiresExplicitDeactivate() const override { return true; }
};

// Swaps the renderer's materials while active. Its activation never completes; its deactivation does, so a
// pooled copy can be handed out again.
class TargetSwapMaterials : public Target {
public:
    std::vector<std::shared_ptr<engine::Material>> swapMaterials;
    std::vector<std::shared_ptr<engine::Material>> originalMaterials;
    engine::Ref<engine::Renderer> m_renderer;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;
};

// Puts the object at a world height; complete at once.
class TargetSetPositionY : public Target {
public:
    float yWorldPosition = 0.0f;
    void Activate() override;
};

// Jitters the object around its local position for `jitterTime` seconds; complete only when deactivated.
class TargetJitterObject : public Target {
public:
    engine::Vec3 localPosition;
    engine::Vec3 jitterMax, jitterMin;
    float jitterTime = 1.0f;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;

private:
    engine::Routine Jitter(float seconds);
};

// Loops a colour along a gradient every `time` seconds on a material property or a UI graphic; held.
class TargetLoopColor : public Target {
public:
    using ColorProperty = stock_targets_detail::ColorProperty;
    using RenderBehaviour = stock_targets_detail::LoopRenderBehaviour;
    float time = 1.0f;
    Gradient gradient;
    std::string colorPropertyName = "_TintColor";
    int rendererMaterialIndex = 0;
    ColorProperty colorProperty = ColorProperty::MultiplyOriginal;
    RenderBehaviour renderBehaviour = RenderBehaviour::TiedToToggle;
    engine::Color baseColor = engine::Color::white();
    engine::Ref<engine::Renderer> m_Renderer;
    engine::Ref<engine::Graphic> m_Graphic;
    bool isActive = false;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;
    bool requiresExplicitDeactivate() const override { return true; }

private:
    void Write(engine::Color c);
    void SetShown(bool shown);
    engine::Routine Loop();
};

// Loops the local scale along a curve; held.
class TargetLoopScale : public Target {
public:
    engine::Vec3 baseScale{1, 1, 1};
    engine::AnimationCurve scaleMultiplier;
    float speedMultiplier = 1.0f;
    bool isActive = false;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;
    bool requiresExplicitDeactivate() const override { return true; }

private:
    engine::Routine Loop();
};

// Plays an animator state; complete (and hidden) one frame after the state has played out.
class TargetAnimator : public Target {
public:
    std::string animationName;
    int animationLayer = 0;
    bool rendersOffOnComplete = true;
    bool rendersOffOnAwake = true;
    std::vector<engine::Ref<engine::Renderer>> ignoreTheseRenderers;
    bool waitForStateForDeactivate = false;
    std::string deactivateStateName;
    engine::Ref<engine::Animator> animator;
    bool animationComplete = false;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;
    // For animation events of the state.
    void PlaySFX(const std::string& sfx);

private:
    void GatherOwnRenders();
    engine::Routine ShowAtEndOfFrame();
    engine::Routine Watch();
    engine::RoutineHandle routine;
};

// Plays one animator state on activation and another on deactivation; held.
class TargetAnimatorToggle : public Target {
public:
    using State = stock_targets_detail::ToggleState;
    std::string animationNameActivate, animationNameDeactivate, currentAnimation;
    int animationLayer = 0;
    bool rendersOffOnComplete = true;
    bool rendersOffOnAwake = true;
    engine::Ref<engine::Animator> animator;
    bool animatorUpdated = false;
    bool animationComplete = false;
    bool crossFade = false;
    float crossFadeTime = 0.1f;
    State state = State::Off;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;
    bool requiresExplicitDeactivate() const override { return true; }

private:
    void Switch(const std::string& name);
    engine::Routine Watch();
    engine::RoutineHandle routine;
};

// Plays a camera animation state (a shake); complete at once.
class TargetCameraShake : public Target {
public:
    std::string animationName = "CameraShake";
    void Activate() override;
};

// Jitters the camera while active. Its activation never completes; its deactivation does.
class TargetJitterCamera : public Target {
public:
    void Activate() override;
    void Deactivate() override;
};

// Flashes the screen along a gradient, after `delay` when it is not 0; complete once the flash is asked.
class TargetFlashFX : public Target {
public:
    FlashFXControl::ColorBehaviour colorBehaviour = FlashFXControl::ColorBehaviour::Add;
    FlashFXControl::RenderBehaviour renderBehaviour = FlashFXControl::RenderBehaviour::LightmappedGeo;
    float delay = 0.0f;
    float time = 1.0f;
    Gradient colorGradient;

    void Activate() override;
    void Deactivate() override;

private:
    void Flash();
    engine::Routine Delayed();
};

// Flashes the board's grid; complete at once.
class TargetFlashFieldGrid : public Target {
public:
    float time = 1.0f;
    bool flashOnDeactivate = false;
    void Activate() override;
    void Deactivate() override;
};

// Plays sound groups on activation and on deactivation; complete at once.
class TargetPlaySFX : public Target {
public:
    std::vector<std::string> activateSFX, deactivateSFX;
    bool is3D = false;
    bool attach3D = false;
    float volumeScalar = 1.0f;
    float pitchScalar = 1.0f;
    float delay = 0.0f;

    void Activate() override;
    void Deactivate() override;

private:
    void Play(const std::vector<std::string>& sounds);
};

// Not a target: a marker component that does nothing.
class TargetEaser : public engine::Component {};

}  // namespace game
