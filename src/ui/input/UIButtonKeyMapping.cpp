// UIButtonKeyMapping: the visibility test and the click.
#include "ui/input/UIButtonKeyMapping.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Awake looks up the button and its image once, and ClickIfVisible invokes the click events only
// if IsButtonVisible accepts both.
void UIButtonKeyMapping::Awake() {
    button = GetComponent<UIButtonSimple>();
    // Without a button the image stays unset too, and the visibility test then fails.
    if (UIButtonSimple* b = button.get()) image = b->GetComponent<engine::Image>();
}

bool UIButtonKeyMapping::IsButtonVisible() const {
    const UIButtonSimple* b = button.get();
    const engine::Image* i = image.get();
    // An object can be active while its image is disabled, so both are tested; a button without an
    // image counts as not visible.
    return b && i && b->gameObject()->activeInHierarchy() && i->gameObject()->activeInHierarchy() &&
           i->enabled();
}

void UIButtonKeyMapping::ClickIfVisible() {
    if (!IsButtonVisible()) {
        engine::Log::Info("{} is not visible", buttonID);
        return;
    }
    if (button->clickEvents.Empty()) {
        engine::Log::Info("{} has no click events", buttonID);
        return;
    }
    button->clickEvents.Invoke();
}

VQZ_COMPONENT(UIButtonKeyMapping, engine::Component) {
    VQZ_FIELDS(r, buttonID);
    r.Operation("ClickIfVisible", &UIButtonKeyMapping::ClickIfVisible);
}

}  // namespace game
