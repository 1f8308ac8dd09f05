// UISpecialInfo: showing a text and hiding it when its time is up.
#include "hud/UISpecialInfo.h"

#include "engine/content/Reflection.h"
#include "engine/core/Time.h"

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
    waitTimer = 0.0f;
    StopAllRoutines();
    showing = false;
}

engine::Routine UISpecialInfo::HideAfter(float duration) {
    // Counted in real time, so a message shown while the level is paused still closes on time.
    waitTimer = duration;
    while (waitTimer > 0.0f) {
        waitTimer -= static_cast<float>(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    showing = false;
}

VQZ_COMPONENT(UISpecialInfo, engine::Component) {}

}  // namespace game
