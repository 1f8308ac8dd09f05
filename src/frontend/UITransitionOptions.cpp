// The options screen's setting toggles.
#include "frontend/UITransitionOptions.h"

#include "engine/content/Reflection.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"

namespace game {

VQZ_COMPONENT(UITransitionOptions, OptionsScreen) {
    r.Operation("FastForwardToggled", &UITransitionOptions::FastForwardToggled);
#ifdef VQZ_DEVELOPER_BUILD
    r.Operation("CheatNextTurnVictory", &UITransitionOptions::CheatNextTurnVictory);
#endif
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
