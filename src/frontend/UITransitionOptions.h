// The in-level options screen: its open state, Resume (also the "Cancel" key), the fast-forward toggle,
// which writes its device setting, the move confirmation switch, and the "hold to quit" button, whose long
// press leaves the game.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "hud/OptionsScreen.h"

namespace engine {
class Text;
}

namespace game {

class UIButtonSimple;
class UILongPressButtonSimpleAnim;

class UITransitionOptions : public OptionsScreen {
public:
    engine::Ref<UIButtonSimple> resumeButton;
    engine::Ref<UILongPressButtonSimpleAnim> quitButton;
    // The move confirmation setting: its button switches it, its label says whether it is on.
    engine::Ref<UIButtonSimple> moveConfirmButton;
    engine::Ref<engine::Text> moveConfirmLabel;

    void Awake() override;
    void Activate() override;
    void MoveConfirmToggled();
    std::string moveConfirmText() const;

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
