// UITransitionSpecialCancel: the cancel button shown while a power asks the player to choose on the board;
// its press calls the callback the power gave.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class SceneObject;
}

namespace game {

class UITransitionSpecialCancel : public engine::Component,
                                  public engine::SceneSingleton<UITransitionSpecialCancel> {
public:
    using Callback = std::function<void()>;

    // The button's canvas, inactive while closed.
    engine::Ref<engine::SceneObject> panel;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Opens the button; a later Activate replaces the callback.
    void Activate(Callback callback);
    // Closes the button and forgets the callback.
    void Deactivate();
    // The button's press: closes it and calls the callback once.
    void CancelClicked();
    bool isActivated() const { return activated; }

private:
    bool activated = false;
    Callback onCancel;
};

}  // namespace game
