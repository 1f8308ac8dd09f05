// Button clicks.
#include "engine/ui/Button.h"

namespace engine {

VQZ_COMPONENT(Button, Selectable) {
    VQZ_FIELDS(r, onClick);
    r.Operation("Press", &Button::Press);
}

void Button::OnPointerClick(PointerEventData& data) {
    if (!IsPrimary(data)) return;
    Press();
}

// Pointer clicks and the registered "Press" operation both end here, so this one check holds for
// both.
void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
