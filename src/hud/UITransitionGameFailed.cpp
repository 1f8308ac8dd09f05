// UITransitionGameFailed: opening, waiting for the click and closing.
#include "hud/UITransitionGameFailed.h"

#include "engine/content/Reflection.h"
#include "engine/input/Input.h"

namespace game {

void UITransitionGameFailed::Activate(Callback callback) {
    StopAllRoutines();
    activated = true;
    awaitingClick = clicked = false;
    // The level-failed tip joins here with the tips controller.
    StartRoutine(ShowRoutine(std::move(callback)), "ShowRoutine");
}

engine::Routine UITransitionGameFailed::ShowRoutine(Callback callback) {
    co_await engine::WaitRealSeconds{minimumShowSeconds};
    awaitingClick = true;
    while (!clicked) co_await engine::NextFrame{};
    awaitingClick = false;
    activated = false;
    co_await engine::WaitRealSeconds{closeSeconds};
    if (callback) callback();
}

void UITransitionGameFailed::OnClick() {
    if (awaitingClick) clicked = true;
}

void UITransitionGameFailed::Update() {
    if (awaitingClick && engine::Input::GetButtonDown("Submit")) OnClick();
}

VQZ_COMPONENT(UITransitionGameFailed, engine::Component) {
    VQZ_FIELDS(r, minimumShowSeconds, closeSeconds, tipText);
    r.Operation("OnClick", &UITransitionGameFailed::OnClick);
}

}  // namespace game
