// UIButtonRectAnim: a button that resizes its rectangle (absolute sizes) and tints one graphic while
// hovered and pressed. Its click is raised even when it is not interactable: the screens using it test
// interactable in their handler.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "ui/screens/UIButtonSimple.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace game {

class UIButtonRectAnim : public UIButtonSimple,
                         public engine::PointerEnterHandler,
                         public engine::PointerExitHandler,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::PointerClickHandler {
public:
    float transitionTime = 1.0f;
    engine::Vec2 rectScaleEnter{1, 1};
    engine::Vec2 rectScaleClick{1, 1};
    engine::Ref<engine::Graphic> tintTarget;
    engine::Color rollColor = engine::Color::white();
    engine::Color clickColor = engine::Color::white();
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool useDisabledColor = true;
    // The rectangle that is resized; the button's own when unset.
    engine::Ref<engine::RectTransform> target;

    void Awake() override;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void Hover(bool hovering) override;

    bool interactable() const { return pInteractable; }
    void SetInteractable(bool on);
    bool IsOnScreen() const override;
    engine::Vec2 rectScaleNormal() const { return normalSize; }

private:
    void Setup();
    void AnimateTo(engine::Vec2 size, engine::Color tint);
    void SetSize(engine::Vec2 size);
    engine::Vec2 CurrentSize() const;
    void SetTint(engine::Color c);
    engine::Routine AnimationRoutine();

    float transitionSpeed = 1.0f;
    engine::Vec2 normalSize;
    engine::Color normalColor = engine::Color::white();
    engine::Color transitionColor0;
    engine::Color transitionColor1;
    bool pInteractable = true;
    bool isInitialized = false;
    engine::Vec2 scaleFrom;
    engine::Vec2 scaleTo;
    float linearLerpValue = 1.0f;
    bool pointerInGraphicTested = false;
    engine::RoutineHandle routine;
};

}  // namespace game
