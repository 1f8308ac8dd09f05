// UIButtonSimpleTint: a button that tints several graphics at once for hover and press, without animation.
// It raises its exit and click events.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "ui/screens/UIButtonSimple.h"

namespace engine {
class Graphic;
}

namespace game {

class UIButtonSimpleTint : public UIButtonSimple,
                           public engine::PointerEnterHandler,
                           public engine::PointerExitHandler,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler,
                           public engine::PointerClickHandler {
public:
    std::vector<engine::Ref<engine::Graphic>> tintTargets;
    engine::Color rollColor = engine::Color::white();
    engine::Color clickColor = engine::Color::white();

    void Awake() override;
    void OnEnable() override;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    bool interactable() const { return pInteractable; }
    // A button made non-interactable shows its normal colours (there is no disabled tint).
    void SetInteractable(bool on);
    bool IsOnScreen() const override;
    bool pointerInGraphic() const { return pPointerInGraphic; }

protected:
    virtual void ButtonClicked() {}

private:
    void Setup();
    void TintAll(engine::Color c);
    void RestoreNormal();

    std::vector<engine::Color> normalColors;
    bool pInteractable = true;
    bool pPointerInGraphic = false;
    bool isInitialized = false;
};

}  // namespace game
