// UITransitionGameBeginsTokens: showing the start card and calling back when it is done.
#include "hud/UITransitionGameBeginsTokens.h"

#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "hud/HudLevel.h"

namespace game {

std::string UITransitionGameBeginsTokens::ObjectiveLine() {
    const HudLevel* level = HudLevel::Current();
    return level ? level->ObjectiveLine() : std::string();
}

void UITransitionGameBeginsTokens::Activate(Callback callback) {
    if (showing.IsRunning()) StopRoutine(showing);
    clicked = false;
    Show(UICardPanel::CurrentLevelName(), ObjectiveLine());
    SetContinueShown(true);
    showing = StartRoutine(ShowThenComplete(std::move(callback)), "ShowThenComplete");
}

engine::Routine UITransitionGameBeginsTokens::ShowThenComplete(Callback callback) {
    const double end = engine::Time::time() + displaySeconds;
    // At least one frame, so the card is never completed inside its own opening.
    co_await engine::NextFrame{};
    engine::WaitUntil done{[this, end] { return clicked || engine::Time::time() >= end; }};
    co_await done;
    Hide();
    if (callback) callback();
}

void UITransitionGameBeginsTokens::OnClick() {
    if (isActivated()) clicked = true;
}

void UITransitionGameBeginsTokens::Update() {
    if (isActivated() && engine::Input::GetButtonDown("Submit")) OnClick();
}

VQZ_COMPONENT(UITransitionGameBeginsTokens, UICardPanel) {
    VQZ_FIELDS(r, displaySeconds);
    r.Operation("OnClick", &UITransitionGameBeginsTokens::OnClick);
}

}  // namespace game
