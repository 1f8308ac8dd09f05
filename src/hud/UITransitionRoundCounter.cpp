// UITransitionRoundCounter: showing the round number and closing again.
#include "hud/UITransitionRoundCounter.h"

#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "hud/HudLevel.h"

namespace game {

void UITransitionRoundCounter::Activate(int round, const std::string& message, Callback callback) {
    const HudLevel* level = HudLevel::Current();
    if (level && level->GameUIDisabled()) {
        if (callback) callback();
        return;
    }
    ++activations;
    std::string text = engine::Localization::Get("UI/RoundX");
    std::string number = std::to_string(round);
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + number.size()))
        text.replace(at, 1, number);
    shownRoundText = text;
    shownMessage = message;
    showing = true;
    StopAllRoutines();
    StartRoutine(ShowThenClose(std::move(callback)), "ShowThenClose");
}

engine::Routine UITransitionRoundCounter::ShowThenClose(Callback callback) {
    co_await engine::WaitSeconds{displaySeconds};
    showing = false;
    if (callback) callback();
}

VQZ_COMPONENT(UITransitionRoundCounter, engine::Component) {
    VQZ_FIELDS(r, displaySeconds);
}

}  // namespace game
