// The confirmation after a new resolution: a countdown from `timeOut` seconds; confirm keeps the new window,
// revert (or the end of the countdown) puts the previous one back; either way the settings screen returns.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UIButtonSimple;

class UITitleConfirmResolutionTimedRevert
    : public UITransition,
      public engine::SceneSingleton<UITitleConfirmResolutionTimedRevert> {
public:
    engine::Ref<UIButtonSimple> confirmButton, revertResButton;
    // Its text holds "XX" where the seconds left go.
    engine::Ref<engine::Text> revertText;
    int timeOut = 10;
    float timer = 0.0f;
    bool isCountingDown = false;
    std::string revertString;

    void Awake() override;
    void OnDisable() override { ClearInstance(this); }
    void Update() override;
    void Activate() override;
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void HandleConfirmResolution();
    void HandleRevertResolution();
    void RevertResolution();
    // The countdown's text for the seconds left: whole seconds, a half to the even number.
    static std::string CountdownText(const std::string& revertString, float secondsLeft);

private:
    void ShowCountdown();
};

}  // namespace game
