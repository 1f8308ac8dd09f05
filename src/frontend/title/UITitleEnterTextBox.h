// UITitleEnterTextBox: the title's text prompt: a message, a one-line text field with the keyboard focus, OK
// (the button, Return, or the pad's A) and cancel (the button, Escape, or the pad's B).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class UIButtonSimple;

class UITitleEnterTextBox : public UITransition, public engine::SceneSingleton<UITitleEnterTextBox> {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Text> messageTitle;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<UIButtonSimple> OkButton;
    engine::Ref<UIButtonSimple> CancelButton;
    // The confirmed text.
    std::string lastEnteredText;

    void Awake() override;
    void OnDisable() override { ClearInstance(this); }
    void Update() override;
    void Activate() override;
    void Activate(const std::string& message, Action OkHandler, Action cancelHandler);
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;
    void HandleOK();
    void HandleCancel();

private:
    void Open();
    Action OkHandlerRef;
    Action cancelHandlerRef;
    int64_t openedFrame = -1;
};

}  // namespace game
