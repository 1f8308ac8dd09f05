// CurrentUIIndicator: moving the focus, clicking and the slider and drop-down locks.
#include "ui/input/CurrentUIIndicator.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/input/FocusFrame.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIHasFocusEffect.h"

namespace game {

// Keeps one focused element at a time and sends clicks and slider steps to it. MoveTo takes the
// highlight, hover and frame off the old element, drops any lock, then looks under the target for
// a button, slider, toggle or drop-down, in that order, and remembers the first kind found. Click
// acts on that remembered control; for a slider or drop-down it flips the lock on which the slider
// steps and CanMove depend.
void CurrentUIIndicator::MoveTo(engine::SceneObject* target) {
    if (UIHasFocusEffect* effect = focusEffect.get()) effect->Focus(false);
    if (UIButtonSimple* old = currentButton.get()) old->Hover(false);
    currentButton = nullptr;
    currentSlider = nullptr;
    currentToggle = nullptr;
    currentDropdown = nullptr;
    uiElementActive = false;
    FocusFrame::Hide(framed.get());
    framed = target;
    if (!target) return;
    FocusFrame::Show(target);

    focusEffect = target->GetComponentInChildren<UIHasFocusEffect>();
    if (UIHasFocusEffect* effect = focusEffect.get()) effect->Focus(true);
    if (UIButtonSimple* button = target->GetComponentInChildren<UIButtonSimple>()) {
        currentButton = button;
        button->Hover(true);
        // A button ends the search, so a slider under the same target is not tracked and cannot be
        // locked.
        return;
    }
    if (engine::Slider* slider = target->GetComponentInChildren<engine::Slider>())
        currentSlider = slider;
    else if (engine::Toggle* toggle = target->GetComponentInChildren<engine::Toggle>())
        currentToggle = toggle;
    else if (engine::Dropdown* dropdown = target->GetComponentInChildren<engine::Dropdown>())
        currentDropdown = dropdown;
}

// Only the frame comes off here; the tracked control and its lock stay as they were.
void CurrentUIIndicator::OnDisable() {
    FocusFrame::Hide(framed.get());
}

void CurrentUIIndicator::Click() {
    if (UIButtonSimple* button = currentButton.get()) {
        button->clickEvents.Invoke();
    } else if (currentSlider) {
        // One click locks the slider and the next frees it; the click itself leaves the value
        // alone.
        uiElementActive = !uiElementActive;
        engine::Log::Info("{}", uiElementActive ? "locking on a slider." : "slider done.");
    } else if (engine::Toggle* toggle = currentToggle.get()) {
        toggle->SetIsOn(!toggle->isOn);
    } else if (engine::Dropdown* dropdown = currentDropdown.get()) {
        uiElementActive = !uiElementActive;
        // The click that locks opens the list; the one that unlocks only drops the lock here.
        if (uiElementActive) dropdown->Show();
    }
}

void CurrentUIIndicator::SliderLeft() {
    if (!IsLockedOnSlider()) return;
    engine::Log::Info("moving slider left.");
    // With a step of 0.05 a value of 0.5 goes to 0.45; the ends of the range are not checked here.
    currentSlider->SetValue(currentSlider->value - sliderStepAmount);
}

void CurrentUIIndicator::SliderRight() {
    if (!IsLockedOnSlider()) return;
    engine::Log::Info("moving slider right.");
    currentSlider->SetValue(currentSlider->value + sliderStepAmount);
}

void CurrentUIIndicator::DropdownUp() {
    if (IsLockedOnDropdown()) engine::Log::Info("dropdown up.");
}

void CurrentUIIndicator::DropdownDown() {
    if (IsLockedOnDropdown()) engine::Log::Info("dropdown down.");
}

// A slider and a drop-down share the flag, so the reference has to tell which of them is locked.
bool CurrentUIIndicator::IsLockedOnSlider() const {
    return currentSlider && uiElementActive;
}

bool CurrentUIIndicator::IsLockedOnDropdown() const {
    return currentDropdown && uiElementActive;
}

// MoveTo sets at most one of the four, so the order of the tests decides nothing. The result is
// the control's own object, which may lie below the one focusedTarget gives.
engine::SceneObject* CurrentUIIndicator::focusedObject() const {
    if (currentButton) return currentButton->gameObject();
    if (currentSlider) return currentSlider->gameObject();
    if (currentToggle) return currentToggle->gameObject();
    if (currentDropdown) return currentDropdown->gameObject();
    return nullptr;
}

VQZ_COMPONENT(CurrentUIIndicator, engine::Component) {
    VQZ_FIELDS(r, currentButton, currentSlider, currentToggle, currentDropdown, focusEffect);
}

}  // namespace game
