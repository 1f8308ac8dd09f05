// UIPowersSelectGamepad: opening, stepping, pressing and placing the highlight.
#include "ui/input/UIPowersSelectGamepad.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasUpdate.h"
#include "ui/input/BattlePadLinks.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/InputSelection.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

void UIPowersSelectGamepad::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
}

void UIPowersSelectGamepad::RestartPlayerPath(bool inProgress) {
    BattlePadLinks* links = BattlePadLinks::instance();
    InputSelection* player = links ? links->CurrentPlayerSelection() : nullptr;
    if (!player) return;
    if (GamepadInputManager* pad = GamepadInputManager::instance()) pad->TurnBegins(player);
    if (!inProgress) player->SetSelectionInProgress(false);
}

void UIPowersSelectGamepad::Activate() {
    UITransition::Activate();
    RestartPlayerPath(false);
    engine::Log::Info("powers  activate");
    RefreshPosition();
}

void UIPowersSelectGamepad::Deactivate() {
    UITransition::Deactivate();
    RestartPlayerPath(true);
}

void UIPowersSelectGamepad::LateUpdate() {
    if (!isActivated()) return;
    const float horizontal = ZQInput::GetBoardHorizontal();
    if (timeout > 0.0f) timeout -= static_cast<float>(engine::Time::deltaTime());
    if (horizontal < -0.5f) {
        Previous();
        return;
    }
    if (horizontal > 0.5f) {
        Next();
        return;
    }
    if (ZQInput::GetButtonDown_AnyCancel()) {
        Deactivate();
        return;
    }
    if (ZQInput::GetButtonDown_AnySubmit()) ClickPower();
}

void UIPowersSelectGamepad::Step(int delta, const char* line) {
    if (timeout > 0.0f) return;
    timeout = STEP_INTERVAL;
    engine::Log::Info("{}", line);
    // A carousel without buttons has nowhere to go.
    const int count = static_cast<int>(powerButtons.size());
    if (count == 0) return;
    index = ((index + delta) % count + count) % count;
    RefreshPosition();
}

void UIPowersSelectGamepad::Previous() {
    Step(-1, "powers previous");
}

void UIPowersSelectGamepad::Next() {
    Step(1, "powers next");
}

void UIPowersSelectGamepad::ClickPower() {
    Deactivate();
    if (index < 0 || index >= static_cast<int>(powerButtons.size())) return;
    if (UIButtonSimpleAnim* button = powerButtons[index].get()) button->clickEvents.Invoke();
}

void UIPowersSelectGamepad::RefreshPosition() {
    engine::SceneObject* highlight = animRoot.get();
    if (!highlight || index < 0 || index >= static_cast<int>(powerButtons.size())) return;
    UIButtonSimpleAnim* button = powerButtons[index].get();
    if (!button) return;
    engine::CanvasUpdate::Run();  // the buttons where they are drawn now
    highlight->transform().SetPosition(button->transform().position());
}

VQZ_COMPONENT(UIPowersSelectGamepad, game::UITransition) {
    VQZ_FIELDS(r, powerButtons, animRoot);
}

}  // namespace game
