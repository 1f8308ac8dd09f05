// UITransitionGameFailed: naming the failed objective, waiting for the click and closing.
#include "hud/UITransitionGameFailed.h"

#include "characters/TipsController.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "hud/CardClicks.h"
#include "hud/HudLevel.h"
#include "hud/MissionCardRows.h"
#include "hud/UIGameBeginsObjective.h"
#include "scripting/MissionObjective.h"

namespace game {

// Fills the failed card and sees it through to the caller's callback. Activate resets the click
// state, sets up the objective row, tip and level name, and starts ShowRoutine, which owns the
// callback from then on. That routine holds the card for a minimum time, accepts a click from
// OnClick or a press anywhere, hides the card and calls back. Opening the card again stops a
// running routine, and its callback is dropped without being called.
void UITransitionGameFailed::Activate(Callback callback) {
    if (showing.IsRunning()) StopRoutine(showing);
    awaitingClick = clicked = false;
    if (!defeatSong.empty()) engine::Audio::TriggerPlaylistClip(defeatSong);
    UIGameBeginsObjective* row = primaryObjective.get();
    HudLevel* level = HudLevel::Current();
    // A level without objectives names none; the row stays off.
    MissionObjective* objective = level ? level->FailedCardObjective() : nullptr;
    if (row) row->gameObject()->SetActive(objective != nullptr);
    if (row && objective) {
        row->Setup(objective->GetUIMissionName(), false,
                   mission_card_rows::PrimaryIndicator(*objective, level->LevelFacts().missionType));
        row->ShowStatus(false, true);
    }
    // The scene's tips controller chooses; without one the configured text stands.
    if (TipsController* tips = TipsController::instance()) tipText = tips->GenerateLevelFailedTip();
    // The controller's choice has replaced the configured text in tipText itself, so it also
    // stands for later openings without a controller.
    SetTip(tipText);
    SetContinueShown(false);
    Show("", UICardPanel::CurrentLevelName());
    showing = StartRoutine(ShowRoutine(std::move(callback)), "ShowRoutine");
}

engine::Routine UITransitionGameFailed::ShowRoutine(Callback callback) {
    co_await engine::WaitSeconds{minimumShowSeconds};
    awaitingClick = true;
    // Continue appears together with awaitingClick, the flag that lets OnClick count; earlier
    // clicks on the card are dropped, not remembered.
    SetContinueShown(true);
    while (!clicked && !card_clicks::Pressed()) co_await engine::NextFrame{};
    awaitingClick = false;
    Hide();
    co_await engine::WaitSeconds{closeSeconds};
    if (callback) callback();
}

void UITransitionGameFailed::OnClick() {
    if (awaitingClick) clicked = true;
}

VQZ_COMPONENT(UITransitionGameFailed, UICardPanel) {
    VQZ_FIELDS(r, primaryObjective, defeatSong, minimumShowSeconds, closeSeconds, tipText);
    r.Operation("OnClick", &UITransitionGameFailed::OnClick);
}

}  // namespace game
