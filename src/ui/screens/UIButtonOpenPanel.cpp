// UIButtonOpenPanel: the panel opened on a click.
#include "ui/screens/UIButtonOpenPanel.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "ui/screens/UITransition.h"

namespace game {

void UIButtonOpenPanel::Awake() {
    UIButtonSimpleAnim::Awake();
    // On the click list, so that a key or pad press made on the player's behalf opens it too.
    clickEvents.Add(this, &UIButtonOpenPanel::Open);
}

void UIButtonOpenPanel::Open() {
    if (UITransition* target = panel.get()) {
        target->Activate();
        return;
    }
    engine::Log::Warning("UIButtonOpenPanel on '{}': no panel to open", gameObject()->name);
}

VQZ_COMPONENT(UIButtonOpenPanel, UIButtonSimpleAnim) {
    VQZ_FIELDS(r, panel);
}

}  // namespace game
