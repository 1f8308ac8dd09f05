// UITransitionGameCompleteTokens: opening, banking the rewards and closing on a click.
#include "hud/UITransitionGameCompleteTokens.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "hud/HudLevel.h"
#include "hud/UICardPanel.h"
#include "save/SaveControl.h"

namespace game {

UICardPanel* UITransitionGameCompleteTokens::view() const {
    return GetComponent<UICardPanel>();
}

void UITransitionGameCompleteTokens::Activate(Callback callback) {
    StopAllRoutines();
    activated = true;
    awaitingClick = clicked = false;
    StartRoutine(ShowRoutine(std::move(callback)), "ShowRoutine");
}

engine::Routine UITransitionGameCompleteTokens::ShowRoutine(Callback callback) {
    bool darkVictory = false;
    if (const HudLevel* level = HudLevel::Current()) darkVictory = level->IsDarkVictory();
    if (darkVictory) co_await engine::WaitSeconds{darkVictoryDelay};

    // Asked again after the wait: the level may have gone meanwhile.
    if (HudLevel* level = HudLevel::Current()) credits = level->BankVictoryRewards();
    if (SaveControl* save = SaveControl::instance()) save->Save();

    if (UICardPanel* panel = view()) {
        std::string line = UICardPanel::CurrentLevelName();
        if (credits > 0) {
            if (!line.empty()) line += "\n";
            line += UICardPanel::ReplaceHash(engine::Localization::Get("UI/CreditsEarned"),
                                             std::to_string(credits));
        }
        panel->Show("", line);
        panel->SetContinueShown(false);
    }
    co_await engine::WaitRealSeconds{minimumShowSeconds};
    awaitingClick = true;
    if (UICardPanel* panel = view()) panel->SetContinueShown(true);
    while (!clicked) co_await engine::NextFrame{};
    awaitingClick = false;
    activated = false;
    if (UICardPanel* panel = view()) panel->Hide();
    if (callback) callback();
}

void UITransitionGameCompleteTokens::OnClick() {
    if (awaitingClick) clicked = true;
}

void UITransitionGameCompleteTokens::Update() {
    if (awaitingClick && engine::Input::GetButtonDown("Submit")) OnClick();
}

VQZ_COMPONENT(UITransitionGameCompleteTokens, engine::Component) {
    VQZ_FIELDS(r, darkVictoryDelay, minimumShowSeconds);
    r.Operation("OnClick", &UITransitionGameCompleteTokens::OnClick);
}

}  // namespace game
