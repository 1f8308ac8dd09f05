// UISpecialInfo: the information banner at the top or bottom of the screen: shown for a while and then
// hidden by itself, or shown until it is told to close (the tip of a power's choice).
#pragma once

#include <string>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

namespace special_info_detail {
VQZ_ENUM(Position, Top = 0, Bottom = 1)
}

class UISpecialInfo : public engine::Component, public engine::SceneSingleton<UISpecialInfo> {
public:
    using Position = special_info_detail::Position;

    // What draws the banner; any may be missing (then the banner is only known, not drawn).
    engine::Ref<engine::SceneObject> panel;    // its canvas, inactive while hidden
    engine::Ref<engine::RectTransform> frame;  // moved to the top or the bottom edge
    engine::Ref<engine::Text> label;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // A newer call replaces the text and the pending hide.
    void ActivateThenHide(const std::string& text, float duration, Position position);
    // Shown until Deactivate; replaces a message that was to hide by itself.
    void Activate(const std::string& text, Position position);
    void Deactivate();
    void SetDisplayTimeToZero();

    bool isShowing() const { return showing; }
    const std::string& text() const { return shownText; }
    float duration() const { return shownDuration; }
    Position position() const { return shownPosition; }

private:
    engine::Routine HideAfter(float duration);
    void Show(const std::string& text, Position position);
    void Hide();
    bool showing = false;
    float waitTimer = 0.0f;  // real seconds before the message closes
    std::string shownText;
    float shownDuration = 0.0f;
    Position shownPosition = Position::Bottom;
};

}  // namespace game
