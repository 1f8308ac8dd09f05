// The options screen's setting toggles.
#include "frontend/UITransitionOptions.h"

#include "engine/content/Reflection.h"
#include "engine/core/World.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/input/UILongPressButtonSimpleAnim.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

VQZ_COMPONENT(UITransitionOptions, OptionsScreen) {
    VQZ_FIELDS(r, resumeButton, quitButton);
    r.Operation("Resume", &UITransitionOptions::Resume);
    r.Operation("QuitGame", &UITransitionOptions::QuitGame);
    r.Operation("FastForwardToggled", &UITransitionOptions::FastForwardToggled);
#ifdef VQZ_DEVELOPER_BUILD
    r.Operation("CheatNextTurnVictory", &UITransitionOptions::CheatNextTurnVictory);
#endif
}

void UITransitionOptions::Awake() {
    OptionsScreen::Awake();
    if (UIButtonSimple* resume = resumeButton.get())
        resume->clickEvents.Add(this, &UITransitionOptions::Resume);
    if (UILongPressButtonSimpleAnim* quit = quitButton.get())
        quit->longPressEvents.Add(this, &UITransitionOptions::QuitGame);
}

void UITransitionOptions::Resume() {
    if (!isActivated()) return;
    Deactivate();
    if (MasterControl* master = MasterControl::instance()) master->OptionsClosed();
}

void UITransitionOptions::QuitGame() {
    if (engine::World* world = engine::World::CurrentOrNull()) world->RequestQuit();
}

void UITransitionOptions::FastForwardToggled(bool on) {
    SaveControl::SetFastForwardEnabled(on);
    ZQPlayerPrefs::Save();
}

#ifdef VQZ_DEVELOPER_BUILD
void UITransitionOptions::CheatNextTurnVictory() {
    if (MasterControl* master = MasterControl::instance()) {
        master->debugNextTurnIsVictory = true;
        Deactivate();
        master->OptionsClosed();
    }
}
#endif

}  // namespace game
