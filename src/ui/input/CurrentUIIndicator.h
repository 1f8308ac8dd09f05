// CurrentUIIndicator: the focus cursor of the option menus: it tracks the one focused element (a button,
// slider, toggle or drop-down), shows its focus highlight and the focus frame round it, clicks it, and steps
// a slider locked for editing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Dropdown;
class SceneObject;
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class UIButtonSimple;
class UIHasFocusEffect;

class CurrentUIIndicator : public engine::Component {
public:
    static constexpr float sliderStepAmount = 0.05f;

    engine::Ref<UIButtonSimple> currentButton;
    engine::Ref<engine::Slider> currentSlider;
    engine::Ref<engine::Toggle> currentToggle;
    engine::Ref<engine::Dropdown> currentDropdown;
    // The focused slider or drop-down is locked for editing.
    bool uiElementActive = false;
    engine::Ref<UIHasFocusEffect> focusEffect;

    // Moves the focus to the target; none only removes it. A target with a button focuses the button.
    void MoveTo(engine::SceneObject* target);
    void Click();
    void Cancel() { MoveTo(nullptr); }
    void SliderLeft();
    void SliderRight();
    void DropdownUp();
    void DropdownDown();

    bool IsLockedOnSlider() const;
    bool IsLockedOnDropdown() const;
    bool CanMove() const { return !IsLockedOnSlider() && !IsLockedOnDropdown(); }
    // The object of whatever is focused, or none.
    engine::SceneObject* focusedObject() const;
    // The element MoveTo was last given, which the focus frame goes round.
    engine::SceneObject* focusedTarget() const { return framed.get(); }
    void OnDisable() override;

private:
    engine::Ref<engine::SceneObject> framed;
};

}  // namespace game
