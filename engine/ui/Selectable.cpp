// Selection states and their visuals.
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

// Works out which state a control is in from the pointer events and the interactable check, and
// paints that state on the target graphic. The pointer handlers and OnDisable only change two
// flags, pointerInside and pointerDown, then call UpdateStateVisual. The state itself is not
// stored: currentSelectionState derives it afresh on every repaint, so flags and look cannot drift
// apart for longer than until the next repaint.
VQZ_COMPONENT(Selectable, Component) {
    VQZ_FIELDS(r, interactable, transition, targetGraphic, colors, spriteState);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UpdateStateVisual();
}

// Both flags are dropped, so a control that is enabled again does not start out highlighted or
// pressed from an earlier pointer visit.
void Selectable::OnDisable() {
    pointerInside = false;
    pointerDown = false;
    UpdateStateVisual();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableOf(gameObject());
}

void Selectable::SetInteractable(bool on) {
    interactable = on;
    UpdateStateVisual();
}

// The order of the tests is the priority. A press dragged off the control shows Normal, and
// Pressed again on return, because pointerDown stays set until the release.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown && pointerInside) return SelectionState::Pressed;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateStateVisual() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    SelectionState state = currentSelectionState();
    if (transition == SelectableTransition::ColorTint) {
        Color c = colors.normalColor;
        switch (state) {
            case SelectionState::Highlighted:
                c = colors.highlightedColor;
                break;
            case SelectionState::Pressed:
                c = colors.pressedColor;
                break;
            case SelectionState::Selected:
                c = colors.selectedColor;
                break;
            case SelectionState::Disabled:
                c = colors.disabledColor;
                break;
            case SelectionState::Normal:
                break;
        }
        g->SetRendererColor(c * colors.colorMultiplier);
    } else if (transition == SelectableTransition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(g)) {
            // The image's own sprite is taken once, before the first swap replaces it. States
            // without a sprite of their own fall back to it.
            if (!baseSpriteTaken) {
                baseSprite = image->sprite();
                baseSpriteTaken = true;
            }
            std::shared_ptr<Sprite> s;
            if (state == SelectionState::Highlighted) s = spriteState.highlightedSprite;
            if (state == SelectionState::Pressed) s = spriteState.pressedSprite;
            if (state == SelectionState::Disabled) s = spriteState.disabledSprite;
            image->SetSprite(s ? s : baseSprite);
        }
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    UpdateStateVisual();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    UpdateStateVisual();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (!IsPrimary(data)) return;
    pointerDown = true;
    // A touch presses without hovering first.
    pointerInside = true;
    UpdateStateVisual();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (!IsPrimary(data)) return;
    // pointerInside is left alone, so a release over the control goes back to Highlighted, not
    // Normal.
    pointerDown = false;
    UpdateStateVisual();
}

}  // namespace engine
