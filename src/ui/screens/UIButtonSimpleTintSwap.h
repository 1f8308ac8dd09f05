// UIButtonSimpleTintSwap: a button that tints one image and swaps its sprite for hover, press and the
// disabled look, without animation. It raises its enter, exit and click events.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "ui/screens/UIButtonSimple.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class UIButtonSimpleTintSwap : public UIButtonSimple,
                               public engine::PointerEnterHandler,
                               public engine::PointerExitHandler,
                               public engine::PointerDownHandler,
                               public engine::PointerUpHandler,
                               public engine::PointerClickHandler {
public:
    // The image on the button's own object when unset; without one the button switches itself off.
    engine::Ref<engine::Image> target;
    engine::Color rollColor = engine::Color::white();
    engine::Color clickColor = engine::Color::white();
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::shared_ptr<engine::Sprite> clickedSprite;
    std::shared_ptr<engine::Sprite> rollSprite;
    std::shared_ptr<engine::Sprite> disabledSprite;
    bool useDisabledColor = true;

    void Awake() override;
    void OnEnable() override;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void Hover(bool hovering) override;

    // Virtual, so a subclass can decide when the button takes input.
    virtual bool interactable() const { return pInteractable; }
    virtual void SetInteractable(bool on);

    void SetBaseColor(engine::Color newColor);
    void SetBaseSprite(std::shared_ptr<engine::Sprite> sprite);
    std::shared_ptr<engine::Sprite> GetBaseSprite() const { return normalSprite; }
    void SetToNoRaycast();
    void EnableRaycast();
    bool IsOnScreen() const override;
    bool pointerInGraphic() const { return pPointerInGraphic; }

protected:
    virtual void ButtonClicked() {}

private:
    void Setup();
    void Show(engine::Color c, const std::shared_ptr<engine::Sprite>& sprite);

    std::shared_ptr<engine::Sprite> normalSprite;
    engine::Color normalColor = engine::Color::white();
    bool pInteractable = true;
    bool pPointerInGraphic = false;
    bool isInitialized = false;
};

}  // namespace game
