// UITransitionGameBeginsTokens: showing the start card and calling back when it is done.
#include "hud/UITransitionGameBeginsTokens.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "hud/HudLevel.h"
#include "hud/UICardPanel.h"

namespace game {

UICardPanel* UITransitionGameBeginsTokens::view() const {
    return GetComponent<UICardPanel>();
}

std::string UITransitionGameBeginsTokens::ObjectiveLine() {
    const HudLevel* level = HudLevel::Current();
    return level ? level->ObjectiveLine() : std::string();
}

void UITransitionGameBeginsTokens::Activate(Callback callback) {
    StopAllRoutines();
    activated = true;
    clicked = false;
    if (UICardPanel* panel = view()) {
        panel->Show(UICardPanel::CurrentLevelName(), ObjectiveLine());
        panel->SetContinueShown(true);
    }
    StartRoutine(ShowThenComplete(std::move(callback)), "ShowThenComplete");
}

engine::Routine UITransitionGameBeginsTokens::ShowThenComplete(Callback callback) {
    const double end = engine::Time::time() + displaySeconds;
    // At least one frame, so the card is never completed inside its own opening.
    co_await engine::NextFrame{};
    engine::WaitUntil done{[this, end] { return clicked || engine::Time::time() >= end; }};
    co_await done;
    if (UICardPanel* panel = view()) panel->Hide();
    activated = false;
    if (callback) callback();
}

void UITransitionGameBeginsTokens::OnClick() {
    if (activated) clicked = true;
}

void UITransitionGameBeginsTokens::Update() {
    if (activated && engine::Input::GetButtonDown("Submit")) OnClick();
}

VQZ_COMPONENT(UITransitionGameBeginsTokens, engine::Component) {
    VQZ_FIELDS(r, displaySeconds);
    r.Operation("OnClick", &UITransitionGameBeginsTokens::OnClick);
}

}  // namespace game
