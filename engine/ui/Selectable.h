// Selectable: the base of pointer-driven controls (buttons, toggles, sliders, drop-downs, scroll bars): the
// interactable flag (combined with canvas groups), the normal, highlighted, pressed and disabled states,
// and their colour tint or sprite swap on a target graphic.
#pragma once

#include <memory>

#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class Sprite;

VQZ_ENUM(SelectableTransition, None, ColorTint, SpriteSwap)
VQZ_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public CanvasElement {
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    // The graphic that shows the state (tinted, or an image whose sprite is swapped).
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    SpriteState spriteState;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    void SetInteractable(bool on);
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside; }
    bool isPointerDown() const { return pointerDown; }

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    // Keeps the look in step with the interactable flag and the canvas groups.
    void OnCanvasUpdate(CanvasUpdateStage stage) override {
        if (stage == CanvasUpdateStage::PreLayout) UpdateStateVisual();
    }
    // Selectables, toggles and sliders bring their look up to date before the layout only.
    bool UpdatesAfterLayout() const override { return false; }

protected:
    // Shows the current state on the target graphic.
    void UpdateStateVisual();
    // Whether a pointer event comes from the primary button (controls react to that one only).
    static bool IsPrimary(const PointerEventData& data) { return data.button == PointerButton::Left; }

private:
    bool pointerInside = false;
    bool pointerDown = false;
    std::shared_ptr<Sprite> baseSprite;
    bool baseSpriteTaken = false;
};

}  // namespace engine

VQZ_STRUCT(engine::ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
           colorMultiplier)
VQZ_STRUCT(engine::SpriteState, highlightedSprite, pressedSprite, selectedSprite, disabledSprite)
