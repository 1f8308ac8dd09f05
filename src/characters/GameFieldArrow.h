// GameFieldArrow: the eight direction arrows drawn around a character while a line power waits for a
// direction. A click or touch on a shown arrow's collider, or the gamepad's submit on the arrow its
// directions selected, raises the chosen-arrow event.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "board/GameFieldArrow.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/input/GamepadInputManagerMap.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

class GameFieldArrow : public engine::Component, public GameFieldDirections {
public:
    using ArrowClicked = engine::Event<ArrowDirection>;
    // A selected arrow grows by this much.
    static constexpr float kSelectedScale = 1.3f;

    // The arrow objects, one per direction in the order of ArrowDirection; any may be absent, and a
    // template's list may be shorter. Each carries a collider on itself or a child.
    std::vector<engine::Ref<engine::SceneObject>> arrows;
    // The camera the pointer's ray comes from; the main camera when none is set.
    engine::Ref<engine::Camera> inputCamera;
    // Raised when a shown arrow is chosen.
    ArrowClicked arrowClickedEvent;

    void Update() override;
    void OnDisable() override;

    void ShowArrow(ArrowDirection direction, bool show);
    bool IsArrowShown(ArrowDirection direction) const;
    // Shows every arrow, the four straight ones or the four diagonals, then takes the gamepad focus.
    void ShowAllArrows();
    void ShowCrossMode();
    void ShowXMode();
    // Hides all eight, then gives the gamepad focus back.
    void HideAllArrows();
    // The arrow object of a direction; none for Undefined, other values or an arrow the template lacks.
    engine::SceneObject* GetArrowByDirection(ArrowDirection direction) const;
    // A pointer or the gamepad chose the arrow: raises the event when that arrow is shown, else nothing.
    void ChooseArrow(ArrowDirection direction);
    // A press at a screen position: chooses the shown arrow whose collider the ray meets first; true when
    // one was chosen.
    bool ChooseArrowAt(engine::Vec3 screenPosition);

    // While the widget holds the gamepad focus its eight directions select shown arrows and submit chooses
    // the selected one; cancel does nothing here (the power's cancel button answers it).
    void TakeGamepadFocus();
    void LoseGamepadFocus();
    bool HasGamepadFocus() const { return gamepadFocus; }
    ArrowDirection SelectedArrow() const { return selected; }
    // Selects a shown arrow (the select animation: it grows); an arrow not shown is ignored and the
    // highlight stays where it was.
    void SelectArrow(ArrowDirection direction);
    // The gamepad's direction: selects only while the menu pad is in use.
    void SetArrowSelectedByGamepad(ArrowDirection direction);

private:
    void Deselect();
    void SubmitSelected();
    void ShowOnly(bool straight, bool diagonal);
    static bool PadInUse();
    int ArrowHit(engine::SceneObject* hit) const;

    std::array<bool, kDirectionCount> shown{};
    engine::Ref<GamepadInputManagerMap> focusedPad;
    std::vector<std::pair<engine::Event<>*, engine::HandlerId>> padHandlers;
    std::array<engine::Vec3, kDirectionCount> baseScale{};
    bool gamepadFocus = false;
    ArrowDirection selected = ArrowDirection::Undefined;
    // Only a press that began on this widget's arrows while they were shown counts as a click.
    bool pressStartedHere = false;
};

}  // namespace game
