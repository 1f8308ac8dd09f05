// UISpecialInfo: showing a text and hiding it when its time is up.
#include "hud/UISpecialInfo.h"

#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

void UISpecialInfo::Show(const std::string& text, Position position) {
    if (hiding.IsRunning()) StopRoutine(hiding);
    shownText = text;
    shownPosition = position;
    for (const auto& ref : infoTextObject)
        if (engine::Text* t = ref.get()) t->SetText(text);
    UITransition::Activate();
    for (const auto& ref : position == Position::Top ? topElements : bottomElements)
        if (UITransitionElement* e = ref.get()) e->Activate();
}

void UISpecialInfo::ActivateThenHide(const std::string& text, float duration, Position position) {
    Show(text, position);
    shownDuration = duration;
    hiding = StartRoutine(HideAfter(duration), "HideAfter");
}

void UISpecialInfo::Activate(const std::string& text, Position position) {
    Show(text, position);
    shownDuration = 0.0f;
    waitTimer = 0.0f;
}

void UISpecialInfo::Deactivate() {
    waitTimer = 0.0f;
    if (hiding.IsRunning()) StopRoutine(hiding);
    UITransition::Deactivate();
}

void UISpecialInfo::SetDisplayTimeToZero() {
    if (isActivated()) {
        Deactivate();
    } else {
        waitTimer = 0.0f;
        if (hiding.IsRunning()) StopRoutine(hiding);
    }
}

engine::Routine UISpecialInfo::HideAfter(float duration) {
    // Counted in real time, so a message shown while the level is paused still closes on time.
    waitTimer = duration;
    while (waitTimer > 0.0f) {
        waitTimer -= static_cast<float>(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    Deactivate();
}

VQZ_COMPONENT(UISpecialInfo, UITransition) {
    VQZ_FIELDS(r, topElements, bottomElements, infoTextObject);
}

}  // namespace game
