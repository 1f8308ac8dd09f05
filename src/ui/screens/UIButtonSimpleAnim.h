// UIButtonSimpleAnim: the game's usual button: it grows while hovered, shrinks while pressed and tints one
// graphic, animating between the looks in real time, and raises its enter, exit and click events.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "ui/screens/UIButtonSimple.h"

namespace engine {
class Graphic;
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class UIButtonSimpleAnim : public UIButtonSimple,
                           public engine::PointerEnterHandler,
                           public engine::PointerExitHandler,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler,
                           public engine::PointerClickHandler {
public:
    // Real seconds of a hover or release animation.
    float transitionTime = 1.0f;
    float OnEnterScale = 1.05f;
    float OnDownScale = 0.95f;
    engine::Ref<engine::Graphic> tintTarget;
    engine::Color rollColor = engine::Color::white();
    engine::Color clickColor = engine::Color::white();
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool useDisabledColor = true;
    // The object that is scaled; the button's own when unset.
    engine::Ref<engine::SceneObject> target;

    void Awake() override;
    void OnEnable() override;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    bool interactable() const { return pInteractable; }
    void SetInteractable(bool on);
    // The hover look for gamepad focus: no held-button test and pointerInsideRaw untouched.
    void ManualPointerEnter();
    void ManualPointerExit();
    void SetBaseColor(engine::Color newColor);
    bool IsOnScreen() const override;
    // The button shows its hover look.
    bool pointerInGraphic() const { return pPointerInGraphic; }
    engine::Color normalTint() const { return normalColor; }
    engine::Vec3 restScale() const { return normalScale; }

protected:
    // After every click that raised clickEvents.
    virtual void ButtonClicked() {}
    void Setup();
    void HoverIn();
    void HoverOut();
    // The pressed look at once, and the animation back to the hover or rest look.
    void ShowPressed();
    void ShowReleased();
    // Hovers raise enterEvents and exitEvents (a button that only animates clears it).
    bool raiseHoverEvents = true;

private:
    void SetTint(engine::Color c);
    engine::Color CurrentTint() const;
    engine::SceneObject* Target() const;
    void StartAnimation();
    engine::Routine AnimationRoutine();

    float transitionSpeed = 1.0f;
    engine::Color normalColor = engine::Color::white();
    engine::Color transitionColor0;
    engine::Color transitionColor1;
    engine::Vec3 normalScale{1, 1, 1};
    engine::Ref<engine::Image> localImage;
    bool pInteractable = true;
    engine::Vec3 scaleFrom;
    engine::Vec3 scaleTo;
    float linearLerpValue = 1.0f;
    bool pPointerInGraphic = false;
    engine::RoutineHandle routine;
    bool isInitialized = false;
};

}  // namespace game
