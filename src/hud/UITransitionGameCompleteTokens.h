// UITransitionGameCompleteTokens: the victory card: it banks the level's rewards while it opens and hands
// the level over to its post-mission steps once the player has clicked it away.
#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "hud/UICardPanel.h"

namespace game {

class UITransitionGameCompleteTokens : public UICardPanel {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;

    // Game seconds before the card of a dark victory opens.
    float darkVictoryDelay = 1.5f;
    // Real seconds the card shows before a click closes it.
    float minimumShowSeconds = 1.0f;

    void Awake() override;
    void Activate(Callback callback);
    // The card's click (or "Submit"): closes it once it has filled itself.
    void OnClick() override;
    void Update() override;

    bool waitingForClick() const { return awaitingClick; }
    // Money the card credited for the level's coins.
    int creditsAwarded() const { return credits; }

private:
    engine::Routine ShowRoutine(Callback callback, bool darkVictory);

    engine::RoutineHandle showing;
    float templateActivateDelay = 0.0f;
    bool awaitingClick = false;
    bool clicked = false;
    int credits = 0;
};

}  // namespace game
