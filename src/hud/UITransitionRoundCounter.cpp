// UITransitionRoundCounter: showing the round number and closing again.
#include "hud/UITransitionRoundCounter.h"

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/UICardPanel.h"
#include "ui/screens/UITransitionTween.h"

namespace game {

// Shows a banner with the round number and a message, closes it by itself and then calls back.
// Activate places the banner, writes the texts, opens and starts ShowThenClose, which runs until
// the time is up or the mouse is clicked. When the level has its game UI disabled, nothing is
// shown and the callback runs at once, so the caller goes on either way.
void UITransitionRoundCounter::Activate(int round, const std::string& message, Callback callback) {
    const HudLevel* level = HudLevel::Current();
    if (level && level->GameUIDisabled()) {
        if (callback) callback();
        return;
    }
    // Counts real showings only; calls that returned early because the UI is disabled are left
    // out.
    ++activations;
    // Comes before the opening, so the slide already has its target when the transition starts.
    PlaceBanner();
    pShownRoundText = UICardPanel::ReplaceHash(engine::Localization::Get("UI/RoundX"), std::to_string(round));
    pShownMessage = message;
    if (engine::Text* t = roundText.get()) t->SetText(pShownRoundText);
    if (engine::Text* t = missionText.get()) t->SetText(pShownMessage);
    UITransition::Activate();
    // A routine left from an earlier showing would close the new banner too soon. Stopping it also
    // means that its callback is not run.
    if (showing.IsRunning()) StopRoutine(showing);
    showing = StartRoutine(ShowThenClose(std::move(callback)), "ShowThenClose");
}

void UITransitionRoundCounter::PlaceBanner() {
    // The first character of the round's turn order.
    CharacterStateControl* first = nullptr;
    // With no session or no eligible character, first stays null and the banner goes to the top.
    if (LevelSession* loop = LevelSession::instance())
        for (const auto& c : loop->characterTurnList)
            if (c && !c->excludeFromTurnList) {
                first = c.get();
                break;
            }
    engine::Camera* camera = engine::Camera::main();
    auto* view = first ? static_cast<engine::Component*>(first->characterModelRef.get()) : nullptr;
    // The left side is tested first, so neither pointer is used while null; if either is missing,
    // the top is the fallback.
    atTop = !(camera && view) || BannerAtTop(camera->WorldToViewportPoint(view->transform().position()).y);
    engine::RectTransform* frame = banner.get();
    if (!frame) return;
    // The value 1 is the top edge and 0 the bottom. Anchors and pivot share it, so the banner's
    // own edge lines up with that edge of its parent.
    float edge = atTop ? 1.0f : 0.0f;
    frame->SetAnchorMin({0.5f, edge});
    frame->SetAnchorMax({0.5f, edge});
    frame->SetPivot({0.5f, edge});
    // Positive y points up, so the margin is negated at the top: an edgeMargin of 40 gives -40
    // there and 40 at the bottom, inwards both times.
    frame->SetAnchoredPosition({0.0f, atTop ? -edgeMargin : edgeMargin});
    // The banner slides in to where it was placed, not to where the template put it.
    if (UITransitionTween* slide = frame->gameObject()->GetComponent<UITransitionTween>())
        slide->SetOnPosition(frame->anchoredPosition());
}

engine::Routine UITransitionRoundCounter::ShowThenClose(Callback callback) {
    // Real time, so a paused level does not hold the banner; a click closes it early.
    float timer = autoDeactivateTime;
    // A time of 0 or less skips the loop and closes at once. A time of 2 with frames of 0.5
    // seconds closes after four frames.
    while (timer > 0.0f) {
        co_await engine::NextFrame{};
        timer -= static_cast<float>(engine::Time::unscaledDeltaTime());
        // Read after the frame wait, so the click of the opening frame does not close the banner.
        if (engine::Input::GetMouseButtonDown(0)) timer = 0.0f;
    }
    Deactivate();
    // Runs right after Deactivate, without waiting for a closing transition to finish.
    if (callback) callback();
}

VQZ_COMPONENT(UITransitionRoundCounter, UITransition) {
    VQZ_FIELDS(r, autoDeactivateTime, roundText, missionText, banner, edgeMargin);
}

}  // namespace game
