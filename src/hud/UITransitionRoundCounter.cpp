// UITransitionRoundCounter: showing the round number and closing again.
#include "hud/UITransitionRoundCounter.h"

#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/UICardPanel.h"

namespace game {

void UITransitionRoundCounter::Activate(int round, const std::string& message, Callback callback) {
    const HudLevel* level = HudLevel::Current();
    if (level && level->GameUIDisabled()) {
        if (callback) callback();
        return;
    }
    ++activations;
    pShownRoundText = UICardPanel::ReplaceHash(engine::Localization::Get("UI/RoundX"), std::to_string(round));
    pShownMessage = message;
    if (engine::Text* t = roundText.get()) t->SetText(pShownRoundText);
    if (engine::Text* t = missionText.get()) t->SetText(pShownMessage);
    UITransition::Activate();
    if (showing.IsRunning()) StopRoutine(showing);
    showing = StartRoutine(ShowThenClose(std::move(callback)), "ShowThenClose");
}

engine::Routine UITransitionRoundCounter::ShowThenClose(Callback callback) {
    co_await engine::WaitSeconds{displaySeconds};
    Deactivate();
    if (callback) callback();
}

VQZ_COMPONENT(UITransitionRoundCounter, UITransition) {
    VQZ_FIELDS(r, displaySeconds, roundText, missionText);
}

}  // namespace game
