// UIButtonRectAnim: the sizes, tints and their animation.
#include "ui/screens/UIButtonRectAnim.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/PrimaryPointer.h"
#include "ui/screens/TweenProgress.h"

namespace game {

// Blends a rectangle's size and an optional graphic's tint with one progress value and at most one
// running routine. Setup records the rest size and tint once, before anything alters them. Hover
// and OnPointerUp choose a look and hand it to AnimateTo, which the routine then follows frame by
// frame; OnPointerDown and SetInteractable apply theirs immediately. pointerInGraphicTested
// carries the hover state from Hover to the later release.
void UIButtonRectAnim::Setup() {
    if (isInitialized) return;
    isInitialized = true;
    if (!target) target = GetComponent<engine::RectTransform>();
    // Without a rectangle CurrentSize gives back normalSize itself, so this leaves the value as it
    // was.
    normalSize = CurrentSize();
    linearLerpValue = 1.0f;
    transitionSpeed = tween_progress::SpeedFor(transitionTime);
    pointerInGraphicTested = false;
    if (engine::Graphic* tint = tintTarget.get()) normalColor = tint->color();
}

void UIButtonRectAnim::Awake() {
    Setup();
}

engine::Vec2 UIButtonRectAnim::CurrentSize() const {
    const engine::RectTransform* r = target.get();
    return r ? r->size() : normalSize;
}

void UIButtonRectAnim::SetSize(engine::Vec2 size) {
    if (engine::RectTransform* r = target.get()) {
        r->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, size.x);
        r->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, size.y);
    }
}

void UIButtonRectAnim::SetTint(engine::Color c) {
    if (engine::Graphic* tint = tintTarget.get()) tint->SetColor(c);
}

// Takes the present size and tint as the start, so interrupting an animation causes no jump. If
// the routine is already running it picks up these ends; on an inactive object they are stored but
// no routine starts.
void UIButtonRectAnim::AnimateTo(engine::Vec2 size, engine::Color tint) {
    linearLerpValue = 0.0f;
    scaleFrom = CurrentSize();
    scaleTo = size;
    const engine::Graphic* t = tintTarget.get();
    transitionColor0 = t ? t->color() : tint;
    transitionColor1 = tint;
    if (!routine.IsRunning() && gameObject()->activeInHierarchy())
        routine = StartRoutine(AnimationRoutine(), "AnimationRoutine");
}

engine::Routine UIButtonRectAnim::AnimationRoutine() {
    while (linearLerpValue < 1.0f) {
        linearLerpValue = tween_progress::Advance(
            linearLerpValue, static_cast<float>(engine::Time::unscaledDeltaTime()), transitionSpeed);
        // The end size is absolute, not a factor: from width 100 to 120, a progress of 0.25 gives
        // 100 + 20 * 0.25 = 105.
        SetSize(scaleFrom + (scaleTo - scaleFrom) * linearLerpValue);
        if (tintTarget) SetTint(engine::Color::Lerp(transitionColor0, transitionColor1, linearLerpValue));
        co_await engine::NextFrame{};
    }
}

// Shared by the pointer handlers and outside callers, so it neither tests for a held pointer nor
// touches pointerInsideRaw. While not interactable it does nothing, which keeps the disabled look
// and the cleared hover flag.
void UIButtonRectAnim::Hover(bool hovering) {
    if (!pInteractable) return;
    pointerInGraphicTested = hovering;
    if (hovering)
        AnimateTo(rectScaleEnter, rollColor);
    else
        AnimateTo(normalSize, normalColor);
}

void UIButtonRectAnim::OnPointerEnter(engine::PointerEventData& data) {
    pointerInsideRaw = true;
    // A pointer arriving with its button held starts no hover, and the later release then animates
    // to the rest look.
    if (!primary_pointer::Held()) Hover(true);
}

void UIButtonRectAnim::OnPointerExit(engine::PointerEventData& data) {
    pointerInsideRaw = false;
    Hover(false);
}

void UIButtonRectAnim::OnPointerDown(engine::PointerEventData& data) {
    if (!pInteractable || !IsPrimary(data)) return;
    // Ends a running animation at its next pass; otherwise it would resize over the pressed look.
    linearLerpValue = 1.0f;
    SetSize(rectScaleClick);
    SetTint(clickColor);
}

void UIButtonRectAnim::OnPointerUp(engine::PointerEventData& data) {
    if (!pInteractable || !IsPrimary(data)) return;
    if (pointerInGraphicTested)
        AnimateTo(rectScaleEnter, rollColor);
    else
        AnimateTo(normalSize, normalColor);
}

void UIButtonRectAnim::OnPointerClick(engine::PointerEventData& data) {
    if (!IsPrimary(data)) return;
    clickEvents.Invoke();
}

void UIButtonRectAnim::SetInteractable(bool on) {
    // Set up on any write, so a button switched on before its creation shows its own rest tint.
    Setup();
    if (!on) {
        // The routine must stop before the rest size is set, or its next pass could move the
        // rectangle away again.
        if (routine.IsRunning()) StopRoutine(routine);
        linearLerpValue = 1.0f;
        SetSize(normalSize);
        pointerInGraphicTested = false;
        // With useDisabledColor off, the tint stays at whatever it shows at this moment.
        if (useDisabledColor) SetTint(disabledColor);
    } else {
        // Disabling cleared the hover flag, so a button switched back on under a resting pointer
        // shows its normal tint until the next hover.
        SetTint(pointerInGraphicTested ? rollColor : normalColor);
    }
    pInteractable = on;
}

// The tint graphic's own visibility is the whole answer when there is one, even for a button that
// is not interactable.
bool UIButtonRectAnim::IsOnScreen() const {
    if (const engine::Graphic* tint = tintTarget.get())
        return tint->enabled() && tint->gameObject()->activeInHierarchy();
    return pInteractable;
}

VQZ_COMPONENT(UIButtonRectAnim, UIButtonSimple) {
    VQZ_FIELDS(r, transitionTime, rectScaleEnter, rectScaleClick, tintTarget, rollColor, clickColor,
               disabledColor, useDisabledColor, target);
}

}  // namespace game
