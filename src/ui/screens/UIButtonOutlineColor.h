// UIButtonOutlineColor: a button that shows hover and press by blending the colour of an outline effect
// and the tint of one graphic, in real time. It raises only its click event.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "ui/screens/UIButtonSimple.h"

namespace engine {
class Graphic;
}

namespace game {

class BetterOutlineGeneric;

class UIButtonOutlineColor : public UIButtonSimple,
                             public engine::PointerEnterHandler,
                             public engine::PointerExitHandler,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler,
                             public engine::PointerClickHandler {
public:
    float transitionTime = 1.0f;
    engine::Ref<engine::Graphic> tintTarget;
    engine::Color rollColor = engine::Color::white();
    engine::Color clickColor = engine::Color::white();
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool useDisabledColor = true;
    engine::Color outlineColorRoll = engine::Color::white();
    engine::Color outlineColorClick = engine::Color::white();
    // The outline to recolour; the one on the button's own object when unset. Without one the button
    // switches itself off.
    engine::Ref<BetterOutlineGeneric> outlineComponent;

    void Awake() override;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    bool interactable() const { return pInteractable; }
    void SetInteractable(bool on);
    bool IsOnScreen() const override;
    bool hoverLook() const { return pointerInGraphicTested; }

private:
    void Setup();
    void AnimateTo(engine::Color outline, engine::Color tint);
    void SetOutline(engine::Color c);
    void SetTint(engine::Color c);
    engine::Routine AnimationRoutine();

    float transitionSpeed = 1.0f;
    engine::Color normalColor = engine::Color::white();
    engine::Color transitionColor0;
    engine::Color transitionColor1;
    engine::Color outlineColorNormal;
    engine::Color transitionColorOutline0;
    engine::Color transitionColorOutline1;
    bool isInitialized = false;
    bool pInteractable = true;
    float linearLerpValue = 1.0f;
    bool pointerInGraphicTested = false;
    engine::RoutineHandle routine;
};

}  // namespace game
