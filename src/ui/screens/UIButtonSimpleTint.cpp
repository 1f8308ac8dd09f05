// UIButtonSimpleTint: the immediate tints.
#include "ui/screens/UIButtonSimpleTint.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "ui/screens/PrimaryPointer.h"

namespace game {

// Tints a list of graphics in one step, with no routine or progress. Setup stores each graphic's
// own colour at the same index as its reference, and RestoreNormal writes them back whenever the
// button returns to rest. Hover and press paint one shared colour over all of them, and
// pPointerInGraphic tells a release which of the two looks to go back to.
void UIButtonSimpleTint::Setup() {
    if (isInitialized) return;
    isInitialized = true;
    pPointerInGraphic = false;
    normalColors.clear();
    // An empty reference still gets an entry, a white placeholder; skipping it would shift the
    // later colours onto the wrong graphics.
    for (const auto& ref : tintTargets) normalColors.push_back(ref ? ref->color() : engine::Color::white());
}

void UIButtonSimpleTint::Awake() {
    Setup();
}

void UIButtonSimpleTint::OnEnable() {
    // Differing sizes mean the target list changed after Setup, and the stored colours may then no
    // longer match by index.
    if (isInitialized && normalColors.size() == tintTargets.size()) RestoreNormal();
}

void UIButtonSimpleTint::TintAll(engine::Color c) {
    for (const auto& ref : tintTargets)
        if (engine::Graphic* g = ref.get()) g->SetColor(c);
}

void UIButtonSimpleTint::RestoreNormal() {
    // Bounded by both lists, so targets added after Setup keep their present colour.
    for (size_t i = 0; i < tintTargets.size() && i < normalColors.size(); ++i)
        if (engine::Graphic* g = tintTargets[i].get()) g->SetColor(normalColors[i]);
}

void UIButtonSimpleTint::OnPointerEnter(engine::PointerEventData& data) {
    pointerInsideRaw = true;
    if (primary_pointer::Held() || !pInteractable) return;
    pPointerInGraphic = true;
    TintAll(rollColor);
}

void UIButtonSimpleTint::OnPointerExit(engine::PointerEventData& data) {
    pointerInsideRaw = false;
    if (!pInteractable) return;
    // Cleared even during a press, so a release outside restores the rest colours.
    pPointerInGraphic = false;
    RestoreNormal();
    exitEvents.Invoke();
}

void UIButtonSimpleTint::OnPointerDown(engine::PointerEventData& data) {
    if (!pInteractable || !IsPrimary(data)) return;
    TintAll(clickColor);
}

void UIButtonSimpleTint::OnPointerUp(engine::PointerEventData& data) {
    if (!pInteractable || !IsPrimary(data)) return;
    if (pPointerInGraphic)
        TintAll(rollColor);
    else
        RestoreNormal();
}

void UIButtonSimpleTint::OnPointerClick(engine::PointerEventData& data) {
    if (!pInteractable || !IsPrimary(data)) return;
    PlayClickSound();
    clickEvents.Invoke();
    ButtonClicked();
}

void UIButtonSimpleTint::SetInteractable(bool on) {
    // Has to precede the tinting below, as RestoreNormal has nothing to write back until the
    // colours are stored.
    Setup();
    if (!on) {
        // There is no disabled tint here: a button switched off looks the same as one at rest.
        pPointerInGraphic = false;
        RestoreNormal();
    } else if (pPointerInGraphic) {
        TintAll(rollColor);
    } else {
        RestoreNormal();
    }
    pInteractable = on;
}

// One enabled graphic on an active object is enough. Interactability counts only when the list is
// empty; a list of nothing but empty references gives false.
bool UIButtonSimpleTint::IsOnScreen() const {
    if (tintTargets.empty()) return pInteractable;
    for (const auto& ref : tintTargets)
        if (const engine::Graphic* g = ref.get(); g && g->enabled() && g->gameObject()->activeInHierarchy())
            return true;
    return false;
}

VQZ_COMPONENT(UIButtonSimpleTint, UIButtonSimple) {
    VQZ_FIELDS(r, tintTargets, rollColor, clickColor);
}

}  // namespace game
