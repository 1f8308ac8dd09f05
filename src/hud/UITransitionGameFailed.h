// UITransitionGameFailed: the failed card: it shows until the player clicks it away, then hands the level
// over to the lower-difficulty check and the way back to the map.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "hud/UICardPanel.h"

namespace game {

class UITransitionGameFailed : public UICardPanel {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;

    // Real seconds before a click counts, and after the card closed before the callback.
    float minimumShowSeconds = 1.0f;
    float closeSeconds = 0.2f;
    // The tip shown on the card; empty hides the tip panel.
    std::string tipText;

    void Activate(Callback callback);
    void OnClick() override;
    void Update() override;

    bool waitingForClick() const { return awaitingClick; }

private:
    engine::Routine ShowRoutine(Callback callback);

    engine::RoutineHandle showing;
    bool awaitingClick = false;
    bool clicked = false;
};

}  // namespace game
