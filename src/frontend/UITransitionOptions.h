// The in-level options screen; here its open state and the fast-forward toggle, which writes its device
// setting.
#pragma once

#include "hud/OptionsScreen.h"

namespace game {

class UITransitionOptions : public OptionsScreen {
public:
    // Settings screens flush what they change at once.
    void FastForwardToggled(bool on);
#ifdef VQZ_DEVELOPER_BUILD
    // The developer build's cheat button: the end of the next turn counts as a victory; closes the screen.
    void CheatNextTurnVictory();
#endif
};

}  // namespace game
