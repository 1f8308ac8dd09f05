// The timed receivers: what each does with the timer's time.
#include "scene/triggers/TargetTimerReceivers.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace game {

namespace {
// Turns a timer's progress t and its state into an alpha, colour, position or scale on the
// receiver's own object. Awake finds the components and captures the resting value that later
// steps compute from, so it has to run before the other hooks. Activate prepares the start,
// UpdateMe writes the value for the given t, and the visibility switches sit around these steps
// according to each type's settings. No update builds on the value written by the one before it,
// so a skipped or repeated t causes no drift. End-of-run steps test t against exactly 1.
float Eased(float t, EaseHelper::EaseType type) {
    return EaseHelper::GetTweenValue(0.0f, 1.0f, t, type, false);
}
}  // namespace

// ---- Canvas group ----

void TargetCanvasGroupToggle::Awake() {
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    GatherRenders();
    // Must be read before Activate writes 0 to the group. A group authored at 0.8 then fades
    // between 0 and 0.8 instead of up to 1. Without a group the field keeps its value and UpdateMe
    // does nothing.
    if (engine::CanvasGroup* g = canvasGroup.get()) baseAlpha = g->alpha;
    SetRendersActive(false);
}

void TargetCanvasGroupToggle::Activate() {
    SetRendersActive(true);
    if (engine::CanvasGroup* g = canvasGroup.get()) g->alpha = 0.0f;
}

void TargetCanvasGroupToggle::UpdateMe(float t, State state) {
    engine::CanvasGroup* g = canvasGroup.get();
    if (!g) return;
    // Both formulas expect t to rise from 0 to 1. With baseAlpha 0.8 and t 0.25, activation gives
    // 0.2 and the other branch gives 0.6.
    g->alpha = state == State::Activate ? baseAlpha * t : (1.0f - t) * baseAlpha;
}

// ---- The colour target ----

void FadeColourTarget::Find(engine::Component& owner, const std::string& materialPropertyName) {
    render = owner.gameObject()->GetComponent<engine::Renderer>();
    spriteRenderer = owner.gameObject()->GetComponent<engine::SpriteRenderer>();
    graphic = owner.gameObject()->GetComponent<engine::Graphic>();
    property = materialPropertyName;
}

// Tries sprite, renderer and graphic in the same order as Apply, so a colour is read from the
// place it will be written to. With none of them it returns false and leaves `out` untouched,
// which lets callers ignore the result and keep the base colour they had.
bool FadeColourTarget::ReadColour(engine::Color& out) const {
    if (engine::SpriteRenderer* s = spriteRenderer.get()) {
        out = s->color;
        return true;
    }
    if (engine::Renderer* r = render.get()) {
        out = r->material()->GetColor(property);
        return true;
    }
    if (engine::Graphic* g = graphic.get()) {
        out = g->color();
        return true;
    }
    return false;
}

void FadeColourTarget::Apply(engine::Color c) const {
    if (engine::SpriteRenderer* s = spriteRenderer.get())
        s->color = c;
    else if (engine::Renderer* r = render.get())
        r->material()->SetColor(property, c);
    else if (engine::Graphic* g = graphic.get())
        g->SetColor(c);
}

// Does not stop at the first match as Apply does: a renderer and a graphic on the same object are
// both switched. The sprite reference is not consulted, only `render`.
void FadeColourTarget::SetVisible(bool on) const {
    if (engine::Renderer* r = render.get()) r->SetEnabled(on);
    if (engine::Graphic* g = graphic.get()) g->SetEnabled(on);
}

// The renderer's flag decides when there is one; the graphic counts only without it.
bool FadeColourTarget::Visible() const {
    if (engine::Renderer* r = render.get()) return r->enabled();
    if (engine::Graphic* g = graphic.get()) return g->enabled();
    return false;
}

// ---- Fade ----

void TargetFade::Awake() {
    // Find comes first because both reading the colour and switching visibility go through the
    // references it stores.
    target.Find(*this, materialPropertyName);
    target.ReadColour(baseColor);
    SetRendersActive(renderBehaviour == RenderBeahviour::Ignore);
}

void TargetFade::Activate() {
    if (renderBehaviour == RenderBeahviour::ActivateAndDeactivate) SetRendersActive(true);
}

void TargetFade::UpdateMe(float t, State state) {
    if (state != State::Activate) return;
    const engine::Color g = gradientActivate.Evaluate(t);
    // OverrideColor has no branch of its own: c simply stays the gradient's colour.
    engine::Color c = g;
    if (colorBehaviour == ColorBehaviour::MultiplyOriginal) c = baseColor * g;
    // Lays the gradient over the base by the gradient's alpha and makes the result opaque.
    // Gradient (1, 0, 0, 0.25) over base (0, 0, 1) gives (0.25, 0, 0.75, 1).
    if (colorBehaviour == ColorBehaviour::OverrideTimesAlpha)
        c = {g.r * g.a + baseColor.r * (1 - g.a), g.g * g.a + baseColor.g * (1 - g.a),
             g.b * g.a + baseColor.b * (1 - g.a), 1.0f};
    target.Apply(c);
    // Needs t to be exactly 1; at 0.999 the object stays visible. Deactivate hides it as well,
    // which covers a run that ends earlier.
    if (t == 1.0f && renderBehaviour == RenderBeahviour::ActivateAndDeactivate) SetRendersActive(false);
}

void TargetFade::Deactivate() {
    if (renderBehaviour == RenderBeahviour::ActivateAndDeactivate) SetRendersActive(false);
}

void TargetFade::SetColor(engine::Color color) {
    baseColor = color;
    target.Apply(color);
}

// ---- Fade toggle ----

void TargetFadeToggle::Awake() {
    target.Find(*this, materialPropertyName);
    target.ReadColour(baseColor);
    SetRendersActive(renderBehaviour != RenderBeahviour::TiedToToggle);
}

engine::Color TargetFadeToggle::Blend(const Gradient& g, float t) const {
    const engine::Color c = g.Evaluate(t);
    return colorBehaviour == ColorBehaviour::OverrideColor ? c : baseColor * c;
}

void TargetFadeToggle::Activate() {
    if (baseColorCanChange) target.ReadColour(baseColor);
    if (renderBehaviour == RenderBeahviour::TiedToToggle) {
        // Written before the renderer is enabled, so the object does not appear with the colour
        // left over from its last run.
        target.Apply(baseColor * gradientActivate.Evaluate(0.0f));
        SetRendersActive(true);
    }
}

void TargetFadeToggle::UpdateMe(float t, State state) {
    target.Apply(Blend(state == State::Activate ? gradientActivate : gradientDeactivate, t));
    // In the reversed mode the object is visible at rest and disappears only once the activation
    // gradient has played to its end. DeactivateStateBegins brings it back so that the
    // deactivation gradient can be seen.
    if (state == State::Activate && t == 1.0f && renderBehaviour == RenderBeahviour::TiedToToggleReversed)
        SetRendersActive(false);
}

void TargetFadeToggle::DeactivateStateBegins() {
    if (renderBehaviour == RenderBeahviour::TiedToToggleReversed) SetRendersActive(true);
}

void TargetFadeToggle::Deactivate() {
    if (baseColorCanChange) target.ReadColour(baseColor);
    if (renderBehaviour == RenderBeahviour::TiedToToggle) SetRendersActive(false);
}

void TargetFadeToggle::SetColor(engine::Color color) {
    baseColor = color;
    // A hidden target only has its base stored; the colour reaches it with a later blend, unless
    // baseColorCanChange makes Activate read the base afresh. A visible one takes the plain colour
    // at once, until the next UpdateMe blends over it.
    if (target.Visible()) target.Apply(color);
}

// ---- Fade toggle on a light ----

void TargetFadeToggleLight::Awake() {
    m_light = gameObject()->GetComponent<engine::Light>();
    if (engine::Light* l = m_light.get()) baseColor = l->color;
    SetRendersActive(renderBehaviour != RenderBeahviour::TiedToToggle);
}

void TargetFadeToggleLight::SetRendersActive(bool isActive) {
    // Visibility in this class means the light's enabled flag, so the shared mode logic works
    // unchanged; without a light the call does nothing.
    if (engine::Light* l = m_light.get()) l->SetEnabled(isActive);
}

void TargetFadeToggleLight::Apply(engine::Color c) const {
    if (engine::Light* l = m_light.get()) l->color = c;
}

engine::Color TargetFadeToggleLight::Blend(const Gradient& g, float t) const {
    const engine::Color c = g.Evaluate(t);
    return colorBehaviour == ColorBehaviour::OverrideColor ? c : baseColor * c;
}

void TargetFadeToggleLight::Activate() {
    if (baseColorCanChange)
        if (engine::Light* l = m_light.get()) baseColor = l->color;
    if (renderBehaviour == RenderBeahviour::TiedToToggle) {
        Apply(baseColor * gradientActivate.Evaluate(0.0f));
        SetRendersActive(true);
    }
}

void TargetFadeToggleLight::UpdateMe(float t, State state) {
    Apply(Blend(state == State::Activate ? gradientActivate : gradientDeactivate, t));
    if (state == State::Activate && t == 1.0f && renderBehaviour == RenderBeahviour::TiedToToggleReversed)
        SetRendersActive(false);
}

void TargetFadeToggleLight::DeactivateStateBegins() {
    if (renderBehaviour == RenderBeahviour::TiedToToggleReversed) SetRendersActive(true);
}

void TargetFadeToggleLight::Deactivate() {
    if (baseColorCanChange)
        if (engine::Light* l = m_light.get()) baseColor = l->color;
    if (renderBehaviour == RenderBeahviour::TiedToToggle) SetRendersActive(false);
}

void TargetFadeToggleLight::SetColor(engine::Color color) {
    baseColor = color;
    if (engine::Light* l = m_light.get(); l && l->enabled()) Apply(color);
}

// ---- Movement along curves ----

void TargetLocalCurveMovement::Awake() {
    defaultLocalPosition = gameObject()->transform().localPosition();
}

// The curves give offsets from the position captured in Awake, not steps from the current one.
// With a default y of 2 and curveY at 0.5, the object sits at 2.5 however often this runs.
void TargetLocalCurveMovement::Move(float t) {
    gameObject()->transform().SetLocalPosition(
        defaultLocalPosition + engine::Vec3{curveX.Evaluate(t), curveY.Evaluate(t), curveZ.Evaluate(t)});
}

// ---- Scale ----

void TargetScale::Awake() {
    // Captured once, so without setStartScale each run eases from the scale the object had at
    // Awake, even if an earlier run left it at the goal.
    scale0 = setStartScale ? startScale : gameObject()->transform().localScale();
    scale1 = goalScale;
    // Done even when toggleRenders is off, because the other two render flags also lead to
    // SetRendersActive.
    GatherRenders();
    if (toggleRenders) SetRendersActive(false);
}

void TargetScale::Activate() {
    if (setStartScale) gameObject()->transform().SetLocalScale(scale0);
    if (toggleRenders || enableRendersOnActivate) SetRendersActive(true);
}

void TargetScale::UpdateMe(float t, State state) {
    if (state != State::Activate) return;
    // From scale 1 to 3 with an eased value of 0.5 this gives 2.
    gameObject()->transform().SetLocalScale(scale0 + (scale1 - scale0) * Eased(t, easeType));
    if (t == 1.0f && (toggleRenders || disableRendersOnComplete)) SetRendersActive(false);
}

void TargetScaleToggle::Awake() {
    if (deactivateRendersWhileInactive) {
        GatherRenders();
        SetRendersActive(false);
    }
    // Has to be read before the first Activate overwrites the scale with startScale; it is the
    // goal of activation and the start of deactivation.
    normalScale = gameObject()->transform().localScale();
}

void TargetScaleToggle::Activate() {
    if (deactivateRendersWhileInactive) SetRendersActive(true);
    gameObject()->transform().SetLocalScale(startScale);
}

// Runs start to normal on activation and normal to end otherwise. With start 0, normal 2 and end
// 0, an eased 0.25 gives 0.5 on the way in and 1.5 on the way out.
void TargetScaleToggle::UpdateMe(float t, State state) {
    if (state == State::Activate)
        gameObject()->transform().SetLocalScale(startScale +
                                                (normalScale - startScale) * Eased(t, easeActivate));
    else
        gameObject()->transform().SetLocalScale(normalScale -
                                                (normalScale - endScale) * Eased(t, easeDeactivate));
}

void TargetScaleToggle::Deactivate() {
    if (deactivateRendersWhileInactive) SetRendersActive(false);
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(TargetCanvasGroupToggle, TargetTimerReceiver) {
    VQZ_FIELDS(r, baseAlpha, canvasGroup);
}
VQZ_COMPONENT(TargetFade, TargetTimerReceiver) {
    VQZ_FIELDS(r, colorBehaviour, renderBehaviour, gradientActivate, baseColor, materialPropertyName);
}
VQZ_COMPONENT(TargetFadeToggle, TargetTimerReceiver) {
    VQZ_FIELDS(r, colorBehaviour, renderBehaviour, gradientActivate, gradientDeactivate, baseColorCanChange,
               baseColor, materialPropertyName);
}
VQZ_COMPONENT(TargetFadeToggleLight, TargetTimerReceiver) {
    VQZ_FIELDS(r, colorBehaviour, renderBehaviour, gradientActivate, gradientDeactivate, baseColorCanChange,
               m_light, baseColor, materialPropertyName);
}
// defaultLocalPosition is left out because Awake takes it from the transform.
VQZ_COMPONENT(TargetLocalCurveMovement, TargetTimerReceiver) {
    VQZ_FIELDS(r, curveY, curveX, curveZ);
}
// scale0 and scale1 are not listed: Awake derives them from these fields.
VQZ_COMPONENT(TargetScale, TargetTimerReceiver) {
    VQZ_FIELDS(r, setStartScale, startScale, goalScale, easeType, toggleRenders, enableRendersOnActivate,
               disableRendersOnComplete);
}
VQZ_COMPONENT(TargetScaleToggle, TargetTimerReceiver) {
    VQZ_FIELDS(r, easeActivate, easeDeactivate, deactivateRendersWhileInactive, startScale, endScale);
}
