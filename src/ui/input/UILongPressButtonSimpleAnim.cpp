// UILongPressButtonSimpleAnim: the hold timer and the press's start and end.
#include "ui/input/UILongPressButtonSimpleAnim.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace game {

void UILongPressButtonSimpleAnim::Awake() {
    // The hold gesture is the whole point of this button; it raises no hover events.
    raiseHoverEvents = false;
    UIButtonSimpleAnim::Awake();
}

void UILongPressButtonSimpleAnim::Update() {
    // The timer runs only while a press is held, so an idle button adds no time.
    if (!pPressedDown) return;
    // Game time: a paused level never reaches the long press, unless the button is timed in real time.
    pPressedDownTime +=
        static_cast<float>(holdInRealTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
    // With LongPressTime at 1.0 and frames of 0.4 s the sum goes 0.4, 0.8, 1.2, so the event comes
    // on the third frame; the flag then blocks it until the next press.
    if (pPressedDownTime >= LongPressTime && !pCalledLongPress) {
        // Set before the handlers run, so one that ends the press from inside the event still gets
        // longPressEndEvents.
        pCalledLongPress = true;
        longPressEvents.Invoke();
    }
}

void UILongPressButtonSimpleAnim::BeginPress() {
    pCalledLongPress = false;
    pPressedDown = true;
    pPressedDownTime = 0.0f;
}

void UILongPressButtonSimpleAnim::EndPress() {
    // A release after the pointer has already left finds no press, so the end event is not raised
    // twice.
    if (!pPressedDown) return;
    pPressedDown = false;
    // pCalledLongPress stays set until the next BeginPress, because the click handling after the
    // release still reads it.
    if (pCalledLongPress) longPressEndEvents.Invoke();
}

void UILongPressButtonSimpleAnim::OnPointerExit(engine::PointerEventData& data) {
    EndPress();
    UIButtonSimpleAnim::OnPointerExit(data);
}

void UILongPressButtonSimpleAnim::OnPointerDown(engine::PointerEventData& data) {
    if (!interactable() || !IsPrimary(data)) return;
    UIButtonSimpleAnim::OnPointerDown(data);
    BeginPress();
}

void UILongPressButtonSimpleAnim::OnPointerUp(engine::PointerEventData& data) {
    // Not gated by interactable(), so a button disabled during the hold still ends its press.
    EndPress();
    UIButtonSimpleAnim::OnPointerUp(data);
}

void UILongPressButtonSimpleAnim::OnPointerClick(engine::PointerEventData& data) {
    if (pCalledLongPress) return;
    UIButtonSimpleAnim::OnPointerClick(data);
}

void UILongPressButtonSimpleAnim::KeyPressDown() {
    if (!interactable()) return;
    ShowPressed();
    BeginPress();
}

void UILongPressButtonSimpleAnim::KeyPressUp(bool click) {
    // Read before EndPress clears it; a key release with no press behind it must not click.
    const bool wasPressed = pPressedDown;
    EndPress();
    if (!interactable()) return;
    ShowReleased();
    if (!click || !wasPressed || pCalledLongPress) return;
    PlayClickSound();
    clickEvents.Invoke();
    ButtonClicked();
}

void UILongPressButtonSimpleAnim::ResetState() {
    Setup();
    // Without a target the button's own object is scaled.
    engine::SceneObject* scaled = target ? target.get() : gameObject();
    scaled->transform().SetLocalScale(restScale());
    if (engine::Graphic* tint = tintTarget.get()) tint->SetColor(normalTint());
}

VQZ_COMPONENT(UILongPressButtonSimpleAnim, UIButtonSimpleAnim) {
    VQZ_FIELDS(r, LongPressTime, holdInRealTime);
    r.Operation("ResetState", &UILongPressButtonSimpleAnim::ResetState);
}

}  // namespace game
