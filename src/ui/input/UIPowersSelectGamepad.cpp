// UIPowersSelectGamepad: opening, stepping, pressing and placing the highlight.
#include "ui/input/UIPowersSelectGamepad.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Text.h"
#include "ui/input/BattlePadLinks.h"
#include "ui/input/FocusFrame.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/InputSelection.h"
#include "ui/input/InputSession.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

// Polls input in LateUpdate while the transition is activated and turns it into at most one action
// per frame: a step, a close or a press. The shared state is index: Step changes it and
// RefreshPosition carries it to the highlight and the focus frame. It survives closing, so the
// next opening starts on the button last chosen. Activate and Deactivate both go through
// RestartPlayerPath, which ties the carousel to the current player's selection on the board.
void UIPowersSelectGamepad::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
}

// TurnBegins runs first, so on opening the false written after it has the last word; with
// inProgress true the selection keeps whatever TurnBegins left.
void UIPowersSelectGamepad::RestartPlayerPath(bool inProgress) {
    BattlePadLinks* links = BattlePadLinks::instance();
    InputSelection* player = links ? links->CurrentPlayerSelection() : nullptr;
    if (!player) return;
    if (GamepadInputManager* pad = GamepadInputManager::instance()) pad->TurnBegins(player);
    if (!inProgress) player->SetSelectionInProgress(false);
}

void UIPowersSelectGamepad::Activate() {
    // Stamped so that LateUpdate, if it runs later in this same frame, can tell the opening Tab
    // from a new press.
    openedAtFrame = engine::Time::frameCount();
    UITransition::Activate();
    RestartPlayerPath(false);
    engine::Log::Info("powers  activate");
    RefreshPosition();
}

void UIPowersSelectGamepad::Deactivate() {
    if (index >= 0 && index < static_cast<int>(powerButtons.size()))
        if (UIButtonSimpleAnim* button = powerButtons[index].get()) FocusFrame::Hide(button->gameObject());
    UITransition::Deactivate();
    RestartPlayerPath(true);
}

void UIPowersSelectGamepad::LateUpdate() {
    if (!isActivated()) return;
    // Set every frame: the line's own localised text fills it again whenever it is shown.
    if (engine::Text* line = prompt.get())
        line->SetText(engine::Localization::Get(InputSession::keysDrive() ? "PadBattle/CarouselPromptKeys"
                                                                          : "PadBattle/CarouselPrompt"));
    const float horizontal = ZQInput::GetBoardHorizontal();
    if (timeout > 0.0f) timeout -= static_cast<float>(engine::Time::deltaTime());
    // A direction held past half way returns before Tab, cancel and submit are read; the timeout
    // in Step spaces out the repeats.
    if (horizontal < -0.5f) {
        Previous();
        return;
    }
    if (horizontal > 0.5f) {
        Next();
        return;
    }
    // Tab, which opened the carousel, goes on to the next power.
    if (engine::Input::GetButtonDown(ZQInput::Keyboard_Next) && openedAtFrame != engine::Time::frameCount()) {
        // Drops the repeat delay so that quick taps all count; Step sets it again.
        timeout = 0.0f;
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
    // Adding count keeps the remainder from going negative: with 4 buttons, index 0 and delta -1
    // give (-1 + 4) % 4 = 3, and index 3 with delta 1 gives 0.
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
    // Closes first, so the button's handlers run after the player's path has been restarted.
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
    FocusFrame::Show(button->gameObject());
}

VQZ_COMPONENT(UIPowersSelectGamepad, game::UITransition) {
    VQZ_FIELDS(r, powerButtons, animRoot, prompt);
}

}  // namespace game
