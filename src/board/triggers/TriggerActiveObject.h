// TriggerActiveObject: the marker under the character whose turn it is. While a power asks the player to
// choose on the board, Disable hides its targets without ending the activation and Enable shows them again.
#pragma once

#include "board/triggers/TriggerStandard.h"

namespace game {

class TriggerActiveObject : public TriggerStandard {
public:
    using TriggerStandard::Activate;

    void Enable() { ShowTargets(true); }
    void Disable() { ShowTargets(false); }
    bool targetsShown() const { return shown; }

private:
    void ShowTargets(bool show);
    bool shown = true;
};

}  // namespace game
