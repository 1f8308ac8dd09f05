// UITransitionGameCompleteTokens: opening, banking the rewards and closing on a click.
#include "hud/UITransitionGameCompleteTokens.h"

#include "engine/content/Reflection.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "save/SaveControl.h"

namespace game {

void UITransitionGameCompleteTokens::Awake() {
    UICardPanel::Awake();
    templateActivateDelay = activateDelay;
}

void UITransitionGameCompleteTokens::Activate(Callback callback) {
    if (showing.IsRunning()) StopRoutine(showing);
    awaitingClick = clicked = false;
    bool darkVictory = false;
    if (const HudLevel* level = HudLevel::Current()) darkVictory = level->IsDarkVictory();
    // The card counts as open from here on; a dark victory shows it only once its delay is over.
    activateDelay = templateActivateDelay + (darkVictory ? darkVictoryDelay : 0.0f);
    SetContinueShown(false);
    Show("", "");
    showing = StartRoutine(ShowRoutine(std::move(callback), darkVictory), "ShowRoutine");
}

engine::Routine UITransitionGameCompleteTokens::ShowRoutine(Callback callback, bool darkVictory) {
    if (darkVictory) co_await engine::WaitSeconds{darkVictoryDelay};

    // Asked again after the wait: the level may have gone meanwhile.
    if (HudLevel* level = HudLevel::Current()) credits = level->BankVictoryRewards();
    if (SaveControl* save = SaveControl::instance()) save->Save();

    std::string line = UICardPanel::CurrentLevelName();
    if (credits > 0) {
        if (!line.empty()) line += "\n";
        line +=
            UICardPanel::ReplaceHash(engine::Localization::Get("UI/CreditsEarned"), std::to_string(credits));
    }
    if (engine::Text* text = body.get()) text->SetText(line);
    co_await engine::WaitRealSeconds{minimumShowSeconds};
    awaitingClick = true;
    SetContinueShown(true);
    while (!clicked) co_await engine::NextFrame{};
    awaitingClick = false;
    Hide();
    if (callback) callback();
}

void UITransitionGameCompleteTokens::OnClick() {
    if (awaitingClick) clicked = true;
}

void UITransitionGameCompleteTokens::Update() {
    if (awaitingClick && engine::Input::GetButtonDown("Submit")) OnClick();
}

VQZ_COMPONENT(UITransitionGameCompleteTokens, UICardPanel) {
    VQZ_FIELDS(r, darkVictoryDelay, minimumShowSeconds);
    r.Operation("OnClick", &UITransitionGameCompleteTokens::OnClick);
}

}  // namespace game
