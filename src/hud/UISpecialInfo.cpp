// UISpecialInfo: showing a text, drawing it at its edge and hiding it when its time is up or when told.
#include "hud/UISpecialInfo.h"

#include <cmath>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void UISpecialInfo::Show(const std::string& text, Position position) {
    StopAllRoutines();
    shownText = text;
    shownPosition = position;
    showing = true;
    if (engine::SceneObject* p = panel.get()) p->SetActive(true);
    if (engine::RectTransform* f = frame.get()) {
        float edge = position == Position::Top ? 1.0f : 0.0f;
        f->anchorMin.y = f->anchorMax.y = f->pivot.y = edge;
        f->anchoredPosition.y =
            position == Position::Top ? -std::abs(f->anchoredPosition.y) : std::abs(f->anchoredPosition.y);
    }
    if (engine::Text* t = label.get()) t->SetText(text);
}

void UISpecialInfo::Hide() {
    showing = false;
    if (engine::SceneObject* p = panel.get()) p->SetActive(false);
}

void UISpecialInfo::ActivateThenHide(const std::string& text, float duration, Position position) {
    Show(text, position);
    shownDuration = duration;
    StartRoutine(HideAfter(duration), "HideAfter");
}

void UISpecialInfo::Activate(const std::string& text, Position position) {
    Show(text, position);
    shownDuration = 0.0f;
    waitTimer = 0.0f;
}

void UISpecialInfo::Deactivate() {
    StopAllRoutines();
    waitTimer = 0.0f;
    Hide();
}

void UISpecialInfo::SetDisplayTimeToZero() {
    Deactivate();
}

engine::Routine UISpecialInfo::HideAfter(float duration) {
    // Counted in real time, so a message shown while the level is paused still closes on time.
    waitTimer = duration;
    while (waitTimer > 0.0f) {
        waitTimer -= static_cast<float>(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    Hide();
}

VQZ_COMPONENT(UISpecialInfo, engine::Component) {
    VQZ_FIELDS(r, panel, frame, label);
}

}  // namespace game
