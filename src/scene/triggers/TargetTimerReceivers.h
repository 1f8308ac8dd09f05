// The receivers of a TargetTimer's time: a canvas group's alpha, colour fades of a sprite, material, UI
// graphic or light, a movement along curves and two scale eases.
#pragma once

#include <string>

#include "board/Gradient.h"
#include "board/triggers/TargetTimer.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/screens/EaseHelper.h"

namespace engine {
// Declares receivers that share one set of hooks and differ in what they write. The toggles answer
// true to requiresExplicitDeactivate and treat activation and deactivation as separate phases,
// while the fade and the plain scale act on updates of the activation phase only. The two material
// fades delegate finding, reading, writing and showing to a shared colour helper; the light fade
// repeats their logic on a light. Settings sit beside values that Awake fills in, so changing a
// captured value before Awake usually has no effect.
class CanvasGroup;
class Light;
class SpriteRenderer;
}  // namespace engine

namespace game {

namespace target_fade_detail {
// The modes decide how the gradient meets the base colour: a product of the two, the gradient
// alone, or a mix weighted by the gradient's alpha. The toggles have their own enum without the
// third mode.
VQZ_ENUM(ColorBehaviour, MultiplyOriginal = 0, OverrideColor = 1, OverrideTimesAlpha = 2)
VQZ_ENUM(RenderBeahviour, ActivateAndDeactivate = 0, Ignore = 1)
VQZ_ENUM(ToggleColorBehaviour, MultiplyOriginal = 0, OverrideColor = 1)
VQZ_ENUM(ToggleRenderBeahviour, TiedToToggle = 0, TiedToToggleReversed = 1, Ignore = 2)
}  // namespace target_fade_detail

class TargetCanvasGroupToggle : public TargetTimerReceiver {
public:
    float baseAlpha = 1.0f;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Awake() override;
    void Activate() override;
    void UpdateMe(float t, State state) override;
    // Hides the renders but leaves the alpha alone; the next Activate sets it to 0 again.
    void Deactivate() override { SetRendersActive(false); }
    bool requiresExplicitDeactivate() const override { return true; }
};

// The colour target shared by the fades: the sprite, else the renderer's material property, else the graphic.
class FadeColourTarget {
public:
    // Call before any other method. Each reference may stay empty, and the other methods check for
    // that.
    void Find(engine::Component& owner, const std::string& materialPropertyName);
    bool ReadColour(engine::Color& out) const;
    void Apply(engine::Color c) const;
    void SetVisible(bool on) const;
    bool Visible() const;

    engine::Ref<engine::Renderer> render;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Graphic> graphic;
    // Used only when the colour goes through the renderer's material; the sprite and graphic paths
    // ignore it.
    std::string property;
};

// A one-way fade: updates outside the Activate state are ignored, and the base colour is not put
// back at the end. With Ignore the target is made visible in Awake and its visibility is then left
// alone.
class TargetFade : public TargetTimerReceiver {
public:
    using ColorBehaviour = target_fade_detail::ColorBehaviour;
    using RenderBeahviour = target_fade_detail::RenderBeahviour;

    ColorBehaviour colorBehaviour = ColorBehaviour::MultiplyOriginal;
    RenderBeahviour renderBehaviour = RenderBeahviour::ActivateAndDeactivate;
    Gradient gradientActivate;
    // Replaced in Awake by the target's own colour; this value remains only when no target is
    // found.
    engine::Color baseColor = engine::Color::white();
    std::string materialPropertyName = "_TintColor";

    void Awake() override;
    void Activate() override;
    void UpdateMe(float t, State state) override;
    void Deactivate() override;
    void SetColor(engine::Color color) override;

protected:
    void SetRendersActive(bool isActive) override { target.SetVisible(isActive); }

private:
    FadeColourTarget target;
};

// A fade with a gradient for each direction. TiedToToggle shows the target from Activate to
// Deactivate, TiedToToggleReversed hides it from the end of activation until deactivation begins,
// and Ignore leaves it visible throughout.
class TargetFadeToggle : public TargetTimerReceiver {
public:
    using ColorBehaviour = target_fade_detail::ToggleColorBehaviour;
    using RenderBeahviour = target_fade_detail::ToggleRenderBeahviour;

    ColorBehaviour colorBehaviour = ColorBehaviour::MultiplyOriginal;
    RenderBeahviour renderBehaviour = RenderBeahviour::TiedToToggle;
    Gradient gradientActivate;
    Gradient gradientDeactivate;
    bool baseColorCanChange = false;
    engine::Color baseColor = engine::Color::white();
    std::string materialPropertyName = "_TintColor";

    void Awake() override;
    void Activate() override;
    void UpdateMe(float t, State state) override;
    void DeactivateStateBegins() override;
    void Deactivate() override;
    void SetColor(engine::Color color) override;
    bool requiresExplicitDeactivate() const override { return true; }

protected:
    void SetRendersActive(bool isActive) override { target.SetVisible(isActive); }

private:
    engine::Color Blend(const Gradient& g, float t) const;
    FadeColourTarget target;
};

// Follows the same phases and visibility modes as TargetFadeToggle, but reads and writes the
// light's colour directly, so it needs no FadeColourTarget.
class TargetFadeToggleLight : public TargetTimerReceiver {
public:
    using ColorBehaviour = target_fade_detail::ToggleColorBehaviour;
    using RenderBeahviour = target_fade_detail::ToggleRenderBeahviour;

    ColorBehaviour colorBehaviour = ColorBehaviour::MultiplyOriginal;
    RenderBeahviour renderBehaviour = RenderBeahviour::TiedToToggle;
    Gradient gradientActivate;
    Gradient gradientDeactivate;
    bool baseColorCanChange = false;
    engine::Ref<engine::Light> m_light;
    engine::Color baseColor = engine::Color::white();
    std::string materialPropertyName = "_TintColor";

    void Awake() override;
    void Activate() override;
    void UpdateMe(float t, State state) override;
    void DeactivateStateBegins() override;
    void Deactivate() override;
    void SetColor(engine::Color color) override;
    bool requiresExplicitDeactivate() const override { return true; }

protected:
    void SetRendersActive(bool isActive) override;

private:
    engine::Color Blend(const Gradient& g, float t) const;
    void Apply(engine::Color c) const;
};

class TargetLocalCurveMovement : public TargetTimerReceiver {
public:
    engine::AnimationCurve curveY, curveX, curveZ;
    engine::Vec3 defaultLocalPosition;

    void Awake() override;
    void Activate() override { Move(0.0f); }
    // The state is ignored: an update in either phase reads the curves at the t it is given, so
    // deactivation does not play them backwards by itself.
    void UpdateMe(float t, State) override { Move(t); }

private:
    void Move(float t);
};

class TargetScale : public TargetTimerReceiver {
public:
    bool setStartScale = false;
    // Used only with setStartScale; otherwise the object's scale at Awake is the start.
    engine::Vec3 startScale{0, 0, 0};
    engine::Vec3 goalScale{0, 0, 0};
    EaseHelper::EaseType easeType = EaseHelper::EaseType::linear;
    // The two ends of the ease, fixed in Awake. Changing startScale or goalScale afterwards does
    // not alter a run.
    engine::Vec3 scale0, scale1;
    bool toggleRenders = false;
    // Shows the renders on Activate without hiding them in Awake, which toggleRenders does.
    // disableRendersOnComplete is likewise the hiding half alone, at t of exactly 1.
    bool enableRendersOnActivate = false;
    bool disableRendersOnComplete = false;

    void Awake() override;
    void Activate() override;
    void UpdateMe(float t, State state) override;
};

class TargetScaleToggle : public TargetTimerReceiver {
public:
    EaseHelper::EaseType easeActivate = EaseHelper::EaseType::linear;
    EaseHelper::EaseType easeDeactivate = EaseHelper::EaseType::linear;
    // When false, the renders are neither gathered nor switched, and only the scale changes.
    bool deactivateRendersWhileInactive = true;
    engine::Vec3 startScale{1, 1, 1};
    engine::Vec3 endScale{1, 1, 1};
    // The object's own scale, overwritten in Awake. With startScale and endScale at their default
    // of 1, an object authored at scale 1 shows no change in size.
    engine::Vec3 normalScale{1, 1, 1};

    void Awake() override;
    void Activate() override;
    void UpdateMe(float t, State state) override;
    void Deactivate() override;
    bool requiresExplicitDeactivate() const override { return true; }
};

}  // namespace game
