// UIMapMessages: the game's plain message box: a title, a text and an OK button; any code can show a
// message with an action to run when the player confirms it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UIButtonSimple;

class UIMapMessages : public UITransition, public engine::SceneSingleton<UIMapMessages> {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::Text> titleLabel;
    engine::Ref<engine::Text> textLabel;
    engine::Ref<UIButtonSimple> okButton;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // The texts are shown as given (callers pass localised texts); the callback may be empty. A new message
    // replaces the texts and the action at once and plays the opening again.
    void ShowMessage(const std::string& title, const std::string& text, Callback callback);
    // The OK button: runs the message's action, once, then closes the box.
    void Dismiss();

private:
    Callback callback;
};

}  // namespace game
