// UITransitionGameBeginsTokens: the mission start card; it shows the mission's name and objective, then
// hands the level over to play once its time is up or the player continues.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class UICardPanel;

class UITransitionGameBeginsTokens : public engine::Component {
public:
    using Callback = std::function<void()>;

    // How long the card stays up, in game seconds, unless the player continues sooner.
    float displaySeconds = 2.0f;

    void Activate(Callback callback);
    // The card's "Continue" (or "Submit"): ends the card early.
    void OnClick();
    void Update() override;
    bool isActivated() const { return activated; }

    // The objective line of the card: the objective kind and the primary objective's state.
    static std::string ObjectiveLine();

private:
    engine::Routine ShowThenComplete(Callback callback);
    UICardPanel* view() const;

    bool activated = false;
    bool clicked = false;
};

}  // namespace game
