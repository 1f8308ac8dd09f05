// The options screen's setting toggles.
#include "frontend/UITransitionOptions.h"

#include "engine/content/Reflection.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"

namespace game {

VQZ_COMPONENT(UITransitionOptions, engine::Component) {
    r.Operation("FastForwardToggled", &UITransitionOptions::FastForwardToggled);
}

void UITransitionOptions::FastForwardToggled(bool on) {
    SaveControl::SetFastForwardEnabled(on);
    ZQPlayerPrefs::Save();
}

}  // namespace game
