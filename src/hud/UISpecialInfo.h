// UISpecialInfo: the information banner at the top or bottom of the screen that hides itself after a while.
#pragma once

#include <string>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace game {

namespace special_info_detail {
VQZ_ENUM(Position, Top = 0, Bottom = 1)
}

class UISpecialInfo : public engine::Component, public engine::SceneSingleton<UISpecialInfo> {
public:
    using Position = special_info_detail::Position;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // A newer call replaces the text and the pending hide.
    void ActivateThenHide(const std::string& text, float duration, Position position);
    void SetDisplayTimeToZero();

    bool isShowing() const { return showing; }
    const std::string& text() const { return shownText; }
    float duration() const { return shownDuration; }
    Position position() const { return shownPosition; }

private:
    engine::Routine HideAfter(float duration);
    bool showing = false;
    float waitTimer = 0.0f;  // real seconds before the message closes
    std::string shownText;
    float shownDuration = 0.0f;
    Position shownPosition = Position::Bottom;
};

}  // namespace game
