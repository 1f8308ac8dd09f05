// The in-level options screen: its open state, Resume (also the "Cancel" key), the fast-forward toggle,
// which writes its device setting, and the "hold to quit" button, whose long press leaves the game.
#pragma once

#include "engine/core/Ref.h"
#include "hud/OptionsScreen.h"

namespace game {

class UIButtonSimple;
class UILongPressButtonSimpleAnim;

class UITransitionOptions : public OptionsScreen {
public:
    engine::Ref<UIButtonSimple> resumeButton;
    engine::Ref<UILongPressButtonSimpleAnim> quitButton;

    void Awake() override;

    // Closes the screen and lets the level go on.
    void Resume();
    // Ends the run: the game's window closes.
    void QuitGame();
    // Settings screens flush what they change at once.
    void FastForwardToggled(bool on);
#ifdef VQZ_DEVELOPER_BUILD
    // The developer build's cheat button: the end of the next turn counts as a victory; closes the screen.
    void CheatNextTurnVictory();
#endif
};

}  // namespace game
