// UITransitionGameCompleteTokens: the victory card: it banks the level's rewards while it opens and hands
// the level over to its post-mission steps once the player has clicked it away.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class UICardPanel;

class UITransitionGameCompleteTokens : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Game seconds before the card of a dark victory opens.
    float darkVictoryDelay = 1.5f;
    // Real seconds the card shows before a click closes it.
    float minimumShowSeconds = 1.0f;

    void Activate(Callback callback);
    // The card's click (or "Submit"): closes it once it has filled itself.
    void OnClick();
    void Update() override;

    bool isActivated() const { return activated; }
    bool waitingForClick() const { return awaitingClick; }
    // Money the card credited for the level's coins.
    int creditsAwarded() const { return credits; }

private:
    engine::Routine ShowRoutine(Callback callback);
    UICardPanel* view() const;

    bool activated = false;
    bool awaitingClick = false;
    bool clicked = false;
    int credits = 0;
};

}  // namespace game
