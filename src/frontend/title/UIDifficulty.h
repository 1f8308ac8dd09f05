// UIDifficulty: the difficulty choice: Easy or Normal, the current one shown selected, and a close button
// that runs the caller's callback. Arrow keys and the pad's stick switch the choice; Return and the pad's A
// or B close it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/screens/DifficultyChooser.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UIButtonSimple;
class UIButtonSimpleTintSwap;

class UIDifficulty : public UITransition, public DifficultyChooser {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<UIButtonSimpleTintSwap> buttonEasy;
    engine::Ref<UIButtonSimpleTintSwap> buttonNormal;
    engine::Ref<engine::Text> buttonEasyText;
    engine::Ref<engine::Text> buttonNormalText;
    engine::Color textColorSelected{1.0f, 0.85f, 0.35f, 1.0f};
    engine::Color textColorUnselected{0.75f, 0.78f, 0.85f, 1.0f};
    // The chosen button is filled, the other plain: one cue, the same on both buttons.
    engine::Color buttonColorSelected{0.98f, 0.8f, 0.3f, 1.0f};
    engine::Color buttonColorUnselected{0.28f, 0.34f, 0.48f, 1.0f};
    engine::Ref<UIButtonSimple> closeButton;

    // Registered while enabled, so it is empty while the dialog is disabled.
    static UIDifficulty* instance() { return current.get(); }

    void Awake() override;
    void OnEnable() override {
        current = this;
        RegisterChooser();
    }
    void OpenChooser(std::function<void()> closedCallback) override { Activate(std::move(closedCallback)); }
    void OnDisable() override;
    using UITransition::Activate;
    void Activate(Action closeCallback);
    void Activate(const std::string& titleString, Action closeCallback);
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void ClickedEasy();
    void ClickedNormal();
    void SetButtonsPerDifficulty();
    void Close();

private:
    void Toggle();
    static inline engine::Ref<UIDifficulty> current;
    Action onClose;
};

}  // namespace game
