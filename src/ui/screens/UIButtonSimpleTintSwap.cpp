// UIButtonSimpleTintSwap: the tints and sprites of each look.
#include "ui/screens/UIButtonSimpleTintSwap.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ui/screens/PrimaryPointer.h"

namespace game {

void UIButtonSimpleTintSwap::Setup() {
    if (isInitialized) return;
    isInitialized = true;
    if (!target) target = GetComponent<engine::Image>();
    engine::Image* image = target.get();
    if (!image) {
        engine::Log::Error("You need to define a target, or place component on a gameobject with an image");
        SetEnabled(false);
        return;
    }
    pPointerInGraphic = false;
    normalColor = image->color();
    normalSprite = image->sprite();
}

void UIButtonSimpleTintSwap::Awake() {
    Setup();
}

void UIButtonSimpleTintSwap::Show(engine::Color c, const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* image = target.get()) {
        image->SetColor(c);
        image->SetSprite(sprite);
    }
}

void UIButtonSimpleTintSwap::OnEnable() {
    Show(normalColor, normalSprite);
}

void UIButtonSimpleTintSwap::Hover(bool hovering) {
    pPointerInGraphic = hovering;
    if (hovering) {
        Show(rollColor, rollSprite ? rollSprite : normalSprite);
        enterEvents.Invoke();
    } else {
        Show(normalColor, normalSprite);
        exitEvents.Invoke();
    }
}

void UIButtonSimpleTintSwap::OnPointerEnter(engine::PointerEventData& data) {
    pointerInsideRaw = true;
    if (primary_pointer::Held() || !interactable()) return;
    Hover(true);
}

void UIButtonSimpleTintSwap::OnPointerExit(engine::PointerEventData& data) {
    pointerInsideRaw = false;
    if (interactable()) Hover(false);
}

void UIButtonSimpleTintSwap::OnPointerDown(engine::PointerEventData& data) {
    if (!interactable() || !IsPrimary(data)) return;
    if (engine::Image* image = target.get()) {
        image->SetColor(clickColor);
        if (clickedSprite) image->SetSprite(clickedSprite);
    }
}

void UIButtonSimpleTintSwap::OnPointerUp(engine::PointerEventData& data) {
    if (!interactable() || !IsPrimary(data)) return;
    if (pPointerInGraphic)
        Show(rollColor, rollSprite ? rollSprite : normalSprite);
    else
        Show(normalColor, normalSprite);
}

void UIButtonSimpleTintSwap::OnPointerClick(engine::PointerEventData& data) {
    if (!interactable() || !IsPrimary(data)) return;
    PlayClickSound();
    clickEvents.Invoke();
    ButtonClicked();
}

void UIButtonSimpleTintSwap::SetInteractable(bool on) {
    Setup();
    if (!on) {
        pPointerInGraphic = false;
        if (useDisabledColor) Show(disabledColor, disabledSprite ? disabledSprite : normalSprite);
    } else if (pPointerInGraphic) {
        Show(rollColor, rollSprite ? rollSprite : normalSprite);
    } else {
        Show(normalColor, normalSprite);
    }
    pInteractable = on;
}

void UIButtonSimpleTintSwap::SetBaseColor(engine::Color newColor) {
    normalColor = newColor;
    if (!pPointerInGraphic)
        if (engine::Image* image = target.get()) image->SetColor(newColor);
}

void UIButtonSimpleTintSwap::SetBaseSprite(std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* image = target.get();
    if (!image) return;
    normalSprite = std::move(sprite);
    image->SetSprite(normalSprite);
}

void UIButtonSimpleTintSwap::SetToNoRaycast() {
    if (engine::Image* image = target.get()) image->SetRaycastTarget(false);
}

void UIButtonSimpleTintSwap::EnableRaycast() {
    if (engine::Image* image = target.get()) image->SetRaycastTarget(true);
}

bool UIButtonSimpleTintSwap::IsOnScreen() const {
    const engine::Image* image = target.get();
    return image && image->enabled() && image->gameObject()->activeSelf() && interactable();
}

VQZ_COMPONENT(UIButtonSimpleTintSwap, UIButtonSimple) {
    VQZ_FIELDS(r, target, rollColor, clickColor, disabledColor, clickedSprite, rollSprite, disabledSprite,
               useDisabledColor);
}

}  // namespace game
