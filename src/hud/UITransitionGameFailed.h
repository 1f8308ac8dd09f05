// UITransitionGameFailed: the failed card: the failed primary objective and a tip; a click hands the level
// over to the lower-difficulty check and the way back to the map.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "hud/UICardPanel.h"

namespace game {

class UIGameBeginsObjective;

class UITransitionGameFailed : public UICardPanel {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;

    engine::Ref<UIGameBeginsObjective> primaryObjective;
    std::string defeatSong;
    // Game seconds before a click counts, and from the closing click to the callback.
    float minimumShowSeconds = 1.0f;
    float closeSeconds = 0.2f;
    // The tip shown on the card (the tips controller's choice when the scene has one); empty hides the
    // tip panel.
    std::string tipText;

    void Activate(Callback callback);
    void OnClick() override;

    bool waitingForClick() const { return awaitingClick; }

private:
    engine::Routine ShowRoutine(Callback callback);

    engine::RoutineHandle showing;
    bool awaitingClick = false;
    bool clicked = false;
};

}  // namespace game
