// UISpecialInfo: showing a text and hiding it when its time is up.
#include "hud/UISpecialInfo.h"

#include "engine/content/Reflection.h"

namespace game {

void UISpecialInfo::ActivateThenHide(const std::string& text, float duration, Position position) {
    StopAllRoutines();
    shownText = text;
    shownDuration = duration;
    shownPosition = position;
    showing = true;
    StartRoutine(HideAfter(duration), "HideAfter");
}

void UISpecialInfo::SetDisplayTimeToZero() {
    StopAllRoutines();
    showing = false;
}

engine::Routine UISpecialInfo::HideAfter(float duration) {
    co_await engine::WaitSeconds{duration};
    showing = false;
}

VQZ_COMPONENT(UISpecialInfo, engine::Component) {}

}  // namespace game
