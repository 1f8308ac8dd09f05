// CardClicks: reading the pointer and "Submit" for the cards.
#include "hud/CardClicks.h"

#include "engine/input/Input.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/PrimaryPointer.h"

namespace game::card_clicks {

// The pad's A counts wherever "Submit" does, so that the cards after a level close with the pad alone.
bool Held(bool submitCounts) {
    return primary_pointer::Held() || (submitCounts && (ZQInput::GetButton_Submit() ||
                                                        engine::Input::GetButton(ZQInput::GamePad_Submit)));
}

bool Pressed(bool submitCounts) {
    return primary_pointer::Pressed() || (submitCounts && (ZQInput::GetButtonDown_AnySubmit()));
}

engine::Routine WaitForFreshPress(bool* clicked, bool submitCounts) {
    while (Held(submitCounts)) co_await engine::NextFrame{};
    while (!Pressed(submitCounts)) co_await engine::NextFrame{};
    *clicked = true;
}

}  // namespace game::card_clicks
