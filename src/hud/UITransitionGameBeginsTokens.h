// UITransitionGameBeginsTokens: the mission start card; it shows the mission's name and objective, then
// hands the level over to play once its time is up or the player continues.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "hud/UICardPanel.h"

namespace game {

class UITransitionGameBeginsTokens : public UICardPanel {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;

    // How long the card stays up, in game seconds, unless the player continues sooner.
    float displaySeconds = 2.0f;

    void Activate(Callback callback);
    // The card's "Continue" (or "Submit"): ends the card early.
    void OnClick() override;
    void Update() override;

    // The objective line of the card: the objective kind and the primary objective's state.
    static std::string ObjectiveLine();

private:
    engine::Routine ShowThenComplete(Callback callback);

    engine::RoutineHandle showing;
    bool clicked = false;
};

}  // namespace game
