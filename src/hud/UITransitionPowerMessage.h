// UITransitionPowerMessage: the tutorial's hint that a power is ready: shown while the current player has a
// ready power and may use it, hidden while a path is dragged, and gone for good once the player has opened
// the power panel after seeing it.
#pragma once

#include "engine/core/Routine.h"
#include "ui/screens/UITransition.h"

namespace game {

class UITransitionPowerMessage : public UITransition {
public:
    bool openedInfoBox = false;
    bool wasActivated = false;

    void Start() override;
    // Starts watching; the tutorial calls it.
    void ActivateAsNeeded();
    void SpecialPowerInfoOpened(CompletionType);
    // Whether the hint should show for the current character now.
    static bool HintWanted();

private:
    engine::Routine Watch();
    engine::RoutineHandle watching;
};

}  // namespace game
