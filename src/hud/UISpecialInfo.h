// UISpecialInfo: the information banner at the top or bottom of the screen: a message that hides itself
// after a while, or a tip (a power's choice) shown until it is told to close.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

namespace special_info_detail {
VQZ_ENUM(Position, Top = 0, Bottom = 1)
}

class UISpecialInfo : public UITransition, public engine::SceneSingleton<UISpecialInfo> {
public:
    using Position = special_info_detail::Position;
    using UITransition::Activate;

    // The elements that present the banner at the top and at the bottom; the screen's own activation
    // leaves them to the banner (they are marked to be skipped in the template).
    std::vector<engine::Ref<UITransitionElement>> topElements;
    std::vector<engine::Ref<UITransitionElement>> bottomElements;
    // Every text that shows the message.
    std::vector<engine::Ref<engine::Text>> infoTextObject;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // A newer call replaces the text and the pending hide.
    void ActivateThenHide(const std::string& text, float duration, Position position);
    // Shown until Deactivate; replaces a message that was to hide by itself.
    void Activate(const std::string& text, Position position);
    // Closes the banner and drops a pending hide.
    void Deactivate() override;
    // Closes a shown message at once (the options screen opened).
    void SetDisplayTimeToZero();
    // While the banner is opening or open only its text changes (its timer and place stay); otherwise it
    // opens at the end of the frame, and only while the level is still being played.
    void ActivateThenHideAtEndOfFrame(const std::string& text, float duration, Position position);
    // Closes an open banner and ignores every later request in this scene.
    void DeactivateAndDisable();
    bool locked() const { return lockActivation; }

    bool isShowing() const { return isActivated(); }
    const std::string& text() const { return shownText; }
    float duration() const { return shownDuration; }
    Position position() const { return shownPosition; }

private:
    void Show(const std::string& text, Position position);
    engine::Routine HideAfter(float duration);
    engine::Routine ActivateAtEndOfFrameRoutine(std::string text, float duration, Position position);
    void SetTexts(const std::string& text);
    engine::RoutineHandle hiding;
    engine::RoutineHandle endOfFrame;
    bool lockActivation = false;
    float waitTimer = 0.0f;  // real seconds before the message closes
    std::string shownText;
    float shownDuration = 0.0f;
    Position shownPosition = Position::Bottom;
};

}  // namespace game
