// UITransitionGameFailed: opening, waiting for the click and closing.
#include "hud/UITransitionGameFailed.h"

#include "engine/content/Reflection.h"
#include "engine/input/Input.h"

namespace game {

void UITransitionGameFailed::Activate(Callback callback) {
    if (showing.IsRunning()) StopRoutine(showing);
    awaitingClick = clicked = false;
    // The level-failed tip joins here with the tips controller.
    SetTip(tipText);
    SetContinueShown(false);
    Show("", UICardPanel::CurrentLevelName());
    showing = StartRoutine(ShowRoutine(std::move(callback)), "ShowRoutine");
}

engine::Routine UITransitionGameFailed::ShowRoutine(Callback callback) {
    co_await engine::WaitRealSeconds{minimumShowSeconds};
    awaitingClick = true;
    SetContinueShown(true);
    while (!clicked) co_await engine::NextFrame{};
    awaitingClick = false;
    Hide();
    co_await engine::WaitRealSeconds{closeSeconds};
    if (callback) callback();
}

void UITransitionGameFailed::OnClick() {
    if (awaitingClick) clicked = true;
}

void UITransitionGameFailed::Update() {
    if (awaitingClick && engine::Input::GetButtonDown("Submit")) OnClick();
}

VQZ_COMPONENT(UITransitionGameFailed, UICardPanel) {
    VQZ_FIELDS(r, minimumShowSeconds, closeSeconds, tipText);
    r.Operation("OnClick", &UITransitionGameFailed::OnClick);
}

}  // namespace game
