// UITransitionSpecialCancel: the cancel button shown while a power asks the player to choose on the board;
// its press closes it and calls the callback the power gave.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace game {

class UIButtonSimple;

class UITransitionSpecialCancel : public UITransition,
                                  public engine::SceneSingleton<UITransitionSpecialCancel> {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;

    engine::Ref<UIButtonSimple> cancelButton;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    // The "Cancel" input presses the button while it is open.
    void Update() override;

    // Opens the button; a later Activate replaces the callback.
    void Activate(Callback callback);
    // Closes the button and forgets the callback.
    void Deactivate() override;
    // The button's press: closes it and calls the callback once.
    void CancelClicked();

private:
    Callback onCancel;
};

}  // namespace game
