// UITransitionSpecialConfirm: the confirm button shown while a power waits for the player's go-ahead; its
// press closes it and calls the callback the power gave.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace game {

class UIButtonSimple;

class UITransitionSpecialConfirm : public UITransition,
                                   public engine::SceneSingleton<UITransitionSpecialConfirm> {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;

    engine::Ref<UIButtonSimple> uiButton;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Opens the button; a later Activate replaces the callback.
    void Activate(Callback callback);
    // Closes the button and forgets the callback.
    void Deactivate() override;
    // The button's press (also the gamepad's): closes it and calls the callback once.
    void ClickOK();

private:
    Callback onConfirm;
};

}  // namespace game
