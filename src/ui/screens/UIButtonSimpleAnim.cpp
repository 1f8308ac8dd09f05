// UIButtonSimpleAnim: the looks, the pointer handlers and the animation between them.
#include "ui/screens/UIButtonSimpleAnim.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ui/screens/PrimaryPointer.h"
#include "ui/screens/TweenProgress.h"

namespace game {

// Animates a target's scale together with the tint of an optional graphic. Setup captures the rest
// scale and colour once, and the other looks are derived from them or from the configured colours.
// HoverIn, HoverOut and ShowReleased store the current look as the start and the wanted one as the
// end, reset the progress and call StartAnimation; ShowPressed and SetInteractable write their
// look at once. Pointer handlers add the tests for interactability and button, while the protected
// helpers run without them, so a derived class calling those makes its own tests.
void UIButtonSimpleAnim::Setup() {
    if (isInitialized) return;
    isInitialized = true;
    if (!target) target = gameObject();
    normalScale = Target()->transform().localScale();
    linearLerpValue = 1.0f;
    // Fixed from here on: changing transitionTime after Setup does not change the speed.
    transitionSpeed = tween_progress::SpeedFor(transitionTime);
    pPointerInGraphic = false;
    if (engine::Graphic* tint = tintTarget.get()) normalColor = tint->color();
    localImage = GetComponent<engine::Image>();
}

// Falls back to the button's own object whenever the reference yields null, so callers use the
// result without a test.
engine::SceneObject* UIButtonSimpleAnim::Target() const {
    engine::SceneObject* t = target.get();
    return t ? t : gameObject();
}

void UIButtonSimpleAnim::Awake() {
    Setup();
}

// Needs Setup to have run, since normalColor is plain white until then. Scale and hover state are
// left alone.
void UIButtonSimpleAnim::OnEnable() {
    SetTint(normalColor);
}

void UIButtonSimpleAnim::SetTint(engine::Color c) {
    if (engine::Graphic* tint = tintTarget.get()) tint->SetColor(c);
}

// The fallback only fills the start of a blend that is never shown, because SetTint does nothing
// without a graphic.
engine::Color UIButtonSimpleAnim::CurrentTint() const {
    const engine::Graphic* tint = tintTarget.get();
    return tint ? tint->color() : normalColor;
}

void UIButtonSimpleAnim::StartAnimation() {
    // On an inactive object the ends and the progress stay stored, but nothing moves until a later
    // hover or release starts the routine.
    if (routine.IsRunning() || !gameObject()->activeInHierarchy()) return;
    routine = StartRoutine(AnimationRoutine(), "AnimationRoutine");
}

engine::Routine UIButtonSimpleAnim::AnimationRoutine() {
    // One routine per button: hovers and releases while it runs only move its ends and restart the progress.
    while (linearLerpValue < 1.0f) {
        linearLerpValue = tween_progress::Advance(
            linearLerpValue, static_cast<float>(engine::Time::unscaledDeltaTime()), transitionSpeed);
        // Example: with a rest scale of 1, a release under the pointer goes from 0.95 to 1.05, so
        // half progress gives 1.0.
        Target()->transform().SetLocalScale(engine::Vec3::Lerp(scaleFrom, scaleTo, linearLerpValue));
        if (tintTarget) SetTint(engine::Color::Lerp(transitionColor0, transitionColor1, linearLerpValue));
        co_await engine::NextFrame{};
    }
}

void UIButtonSimpleAnim::HoverIn() {
    scaleFrom = Target()->transform().localScale();
    // Always multiplied from the rest scale, not the current one, so repeated hovers do not add
    // up: a rest scale of 2 gives 2.1 every time at the default 1.05.
    scaleTo = normalScale * OnEnterScale;
    linearLerpValue = 0.0f;
    pPointerInGraphic = true;
    transitionColor0 = CurrentTint();
    transitionColor1 = rollColor;
    StartAnimation();
    // Raised last, so a listener finds pointerInGraphic() already true, and one that disables the
    // button can still stop the animation just started.
    if (raiseHoverEvents) enterEvents.Invoke();
}

void UIButtonSimpleAnim::HoverOut() {
    scaleFrom = Target()->transform().localScale();
    scaleTo = normalScale;
    pPointerInGraphic = false;
    linearLerpValue = 0.0f;
    transitionColor0 = CurrentTint();
    transitionColor1 = normalColor;
    StartAnimation();
    if (raiseHoverEvents) exitEvents.Invoke();
}

void UIButtonSimpleAnim::OnPointerEnter(engine::PointerEventData& data) {
    pointerInsideRaw = true;
    // A drag that comes over the button shows no hover.
    if (primary_pointer::Held() || !pInteractable) return;
    HoverIn();
}

void UIButtonSimpleAnim::OnPointerExit(engine::PointerEventData& data) {
    pointerInsideRaw = false;
    if (!pInteractable) return;
    HoverOut();
}

void UIButtonSimpleAnim::ManualPointerEnter() {
    if (pInteractable) HoverIn();
}

void UIButtonSimpleAnim::ManualPointerExit() {
    if (pInteractable) HoverOut();
}

void UIButtonSimpleAnim::OnPointerDown(engine::PointerEventData& data) {
    if (!pInteractable || !IsPrimary(data)) return;
    ShowPressed();
}

void UIButtonSimpleAnim::ShowPressed() {
    // Makes a running routine finish at its next pass, so the pressed scale and tint are not
    // overwritten.
    linearLerpValue = 1.0f;
    Target()->transform().SetLocalScale(normalScale * OnDownScale);
    SetTint(clickColor);
}

void UIButtonSimpleAnim::OnPointerUp(engine::PointerEventData& data) {
    if (!pInteractable || !IsPrimary(data)) return;
    ShowReleased();
}

void UIButtonSimpleAnim::ShowReleased() {
    linearLerpValue = 0.0f;
    scaleFrom = Target()->transform().localScale();
    // An exit during the press has cleared the flag, so letting go outside returns to the rest
    // scale and colour.
    scaleTo = pPointerInGraphic ? normalScale * OnEnterScale : normalScale;
    transitionColor0 = CurrentTint();
    transitionColor1 = pPointerInGraphic ? rollColor : normalColor;
    StartAnimation();
}

void UIButtonSimpleAnim::OnPointerClick(engine::PointerEventData& data) {
    if (!pInteractable || !IsPrimary(data)) return;
    PlayClickSound();
    // Listeners run before the derived class's own action. Interactability was tested above only,
    // so ButtonClicked still follows when a listener switches the button off.
    clickEvents.Invoke();
    ButtonClicked();
}

void UIButtonSimpleAnim::SetInteractable(bool on) {
    // Must come first: if the disabled tint were written before Setup, it would be recorded as the
    // rest colour.
    Setup();
    if (!on) {
        // Stopping the routine first keeps it from scaling the target after the rest scale is
        // restored.
        if (routine.IsRunning()) StopRoutine(routine);
        linearLerpValue = 1.0f;
        Target()->transform().SetLocalScale(normalScale);
        pPointerInGraphic = false;
        // Otherwise the tint remains as it is at this moment.
        if (useDisabledColor) SetTint(disabledColor);
    } else {
        SetTint(pPointerInGraphic ? rollColor : normalColor);
    }
    pInteractable = on;
}

void UIButtonSimpleAnim::SetBaseColor(engine::Color newColor) {
    normalColor = newColor;
    // While hovered the new colour only waits in normalColor, and the next exit animates to it.
    if (!pPointerInGraphic) SetTint(newColor);
}

// An Image on the button's own object decides by being enabled and active, whatever the
// interactable state. Without one, the button has to be interactable and its target active.
bool UIButtonSimpleAnim::IsOnScreen() const {
    if (const engine::Image* image = localImage.get())
        return image->enabled() && image->gameObject()->activeInHierarchy();
    return pInteractable && Target()->activeInHierarchy();
}

VQZ_COMPONENT(UIButtonSimpleAnim, UIButtonSimple) {
    // The captured rest look and the animation state are not listed, as Setup and the handlers
    // fill them in at run time.
    VQZ_FIELDS(r, transitionTime, OnEnterScale, OnDownScale, tintTarget, rollColor, clickColor, disabledColor,
               useDisabledColor, target);
}

}  // namespace game
