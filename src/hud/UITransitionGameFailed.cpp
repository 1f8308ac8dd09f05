// UITransitionGameFailed: opening, waiting for the click and closing.
#include "hud/UITransitionGameFailed.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "hud/UICardPanel.h"

namespace game {

UICardPanel* UITransitionGameFailed::view() const {
    return GetComponent<UICardPanel>();
}

void UITransitionGameFailed::Activate(Callback callback) {
    StopAllRoutines();
    activated = true;
    awaitingClick = clicked = false;
    // The level-failed tip joins here with the tips controller.
    if (UICardPanel* panel = view()) {
        panel->Show("", UICardPanel::CurrentLevelName());
        panel->SetTip(tipText);
        panel->SetContinueShown(false);
    }
    StartRoutine(ShowRoutine(std::move(callback)), "ShowRoutine");
}

engine::Routine UITransitionGameFailed::ShowRoutine(Callback callback) {
    co_await engine::WaitRealSeconds{minimumShowSeconds};
    awaitingClick = true;
    if (UICardPanel* panel = view()) panel->SetContinueShown(true);
    while (!clicked) co_await engine::NextFrame{};
    awaitingClick = false;
    activated = false;
    if (UICardPanel* panel = view()) panel->Hide();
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
