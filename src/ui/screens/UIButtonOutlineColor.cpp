// UIButtonOutlineColor: the looks and their animation.
#include "ui/screens/UIButtonOutlineColor.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "ui/screens/BetterOutlineGeneric.h"
#include "ui/screens/PrimaryPointer.h"
#include "ui/screens/TweenProgress.h"

namespace game {

// Drives two colours from one progress value: that of an outline effect and that of an optional
// graphic. Setup runs once, from Awake or from the first SetInteractable, and reads the rest
// colours off the live components. Hover, exit and release go through AnimateTo, which stores
// start and end colours and sets linearLerpValue to 0 for a single routine to carry to 1. A press
// and SetInteractable write their colours at once instead. pointerInGraphicTested remembers
// whether a release returns to the hover or the rest look.
void UIButtonOutlineColor::Setup() {
    if (isInitialized) return;
    isInitialized = true;
    if (!outlineComponent) outlineComponent = GetComponent<BetterOutlineGeneric>();
    BetterOutlineGeneric* outline = outlineComponent.get();
    if (!outline) {
        SetEnabled(false);
        return;
    }
    // Rest colours have to be read before any look is written; read later, a hover or disabled
    // colour would become the rest look.
    outlineColorNormal = outline->effectColor();
    linearLerpValue = 1.0f;
    // Worked out once, so a transitionTime changed after Setup no longer affects the speed.
    transitionSpeed = tween_progress::SpeedFor(transitionTime);
    pointerInGraphicTested = false;
    if (engine::Graphic* tint = tintTarget.get()) normalColor = tint->color();
}

void UIButtonOutlineColor::Awake() {
    Setup();
}

void UIButtonOutlineColor::SetOutline(engine::Color c) {
    if (BetterOutlineGeneric* outline = outlineComponent.get()) outline->SetEffectColor(c);
}

void UIButtonOutlineColor::SetTint(engine::Color c) {
    if (engine::Graphic* tint = tintTarget.get()) tint->SetColor(c);
}

// Starts from the colours now showing, not from the rest or hover colours, so a fade reversed
// halfway turns back without a jump. A missing component takes the end colour as its start.
void UIButtonOutlineColor::AnimateTo(engine::Color outline, engine::Color tint) {
    linearLerpValue = 0.0f;
    const BetterOutlineGeneric* o = outlineComponent.get();
    transitionColorOutline0 = o ? o->effectColor() : outline;
    transitionColorOutline1 = outline;
    const engine::Graphic* t = tintTarget.get();
    transitionColor0 = t ? t->color() : tint;
    transitionColor1 = tint;
    // A running routine reads the new ends and the reset progress on its next pass, so a second
    // one is not started.
    if (!routine.IsRunning() && gameObject()->activeInHierarchy())
        routine = StartRoutine(AnimationRoutine(), "AnimationRoutine");
}

engine::Routine UIButtonOutlineColor::AnimationRoutine() {
    while (linearLerpValue < 1.0f) {
        linearLerpValue = tween_progress::Advance(
            linearLerpValue, static_cast<float>(engine::Time::unscaledDeltaTime()), transitionSpeed);
        // Painted after the progress moves, so the pass that reaches 1 still shows the end colours
        // before the loop ends.
        SetOutline(engine::Color::Lerp(transitionColorOutline0, transitionColorOutline1, linearLerpValue));
        if (tintTarget) SetTint(engine::Color::Lerp(transitionColor0, transitionColor1, linearLerpValue));
        co_await engine::NextFrame{};
    }
}

void UIButtonOutlineColor::OnPointerEnter(engine::PointerEventData& data) {
    pointerInsideRaw = true;
    if (primary_pointer::Held() || !pInteractable) return;
    pointerInGraphicTested = true;
    AnimateTo(outlineColorRoll, rollColor);
}

void UIButtonOutlineColor::OnPointerExit(engine::PointerEventData& data) {
    pointerInsideRaw = false;
    if (!pInteractable) return;
    pointerInGraphicTested = false;
    AnimateTo(outlineColorNormal, normalColor);
}

void UIButtonOutlineColor::OnPointerDown(engine::PointerEventData& data) {
    if (!pInteractable || !IsPrimary(data)) return;
    // Full progress makes a running routine leave its loop when it resumes, so it does not paint
    // over the click colours.
    linearLerpValue = 1.0f;
    SetOutline(outlineColorClick);
    SetTint(clickColor);
}

void UIButtonOutlineColor::OnPointerUp(engine::PointerEventData& data) {
    if (!pInteractable || !IsPrimary(data)) return;
    // The flag is cleared by an exit during the press, so a release off the button fades to rest.
    if (pointerInGraphicTested)
        AnimateTo(outlineColorRoll, rollColor);
    else
        AnimateTo(outlineColorNormal, normalColor);
}

void UIButtonOutlineColor::OnPointerClick(engine::PointerEventData& data) {
    if (!pInteractable || !IsPrimary(data)) return;
    PlayClickSound();
    clickEvents.Invoke();
}

void UIButtonOutlineColor::SetInteractable(bool on) {
    // Set up on any write, so a button switched on before its creation shows its own rest tint.
    Setup();
    if (!on) {
        // Stopped before the colours are written, so that no later pass of a fade replaces the
        // disabled look.
        if (routine.IsRunning()) StopRoutine(routine);
        linearLerpValue = 1.0f;
        SetOutline(outlineColorNormal);
        pointerInGraphicTested = false;
        SetTint(useDisabledColor ? disabledColor : normalColor);
    } else {
        // The outline needs no write here: disabling has already put it back to its rest colour.
        SetTint(pointerInGraphicTested ? rollColor : normalColor);
    }
    pInteractable = on;
}

// With a tint graphic, its visibility alone decides and the interactable state is not consulted;
// without one, that state is the answer.
bool UIButtonOutlineColor::IsOnScreen() const {
    if (const engine::Graphic* tint = tintTarget.get())
        return tint->enabled() && tint->gameObject()->activeInHierarchy();
    return pInteractable;
}

VQZ_COMPONENT(UIButtonOutlineColor, UIButtonSimple) {
    VQZ_FIELDS(r, transitionTime, tintTarget, rollColor, clickColor, disabledColor, useDisabledColor,
               outlineColorRoll, outlineColorClick, outlineComponent);
}

}  // namespace game
