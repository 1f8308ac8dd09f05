// InputTracker: turns the primary pointer (mouse button 0, which the first touch also drives) and the right
// button into board-level reports: down, move, up, click, right click, hold and drag, each with the scene
// object a ray from the input camera finds under the pointer on the tappable layers.
#pragma once

#include <cstdint>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Plane.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

class InputSelection;

namespace input_tracker_detail {
VQZ_ENUM(InputMode, MOUSE = 0, GAMEPAD = 1)
}

class InputTracker : public engine::Component {
public:
    using InputMode = input_tracker_detail::InputMode;
    // Every report carries the object concerned (possibly none) and a screen position in pixels.
    using InputTrackerClicked = engine::Event<engine::SceneObject*, engine::Vec3>;
    using InputTrackerMouseDown = engine::Event<engine::SceneObject*, engine::Vec3>;
    using InputTrackerMouseUp = engine::Event<engine::SceneObject*, engine::Vec3>;
    using InputTrackerMouseMove = engine::Event<engine::SceneObject*, engine::Vec3>;
    using InputTrackerDragStarted = engine::Event<engine::SceneObject*, engine::Vec3>;
    using InputTrackerDragMove = engine::Event<engine::SceneObject*, engine::Vec3>;
    using InputTrackerDragEnded = engine::Event<engine::SceneObject*, engine::Vec3>;

    static constexpr float rayDistance = 500.0f;
    static constexpr float dragDeadZoneWorld = 0.05f;
    static constexpr float MAX_CLICK_DURATION = 0.5f;
    static constexpr float LONG_HOLD_DURATION = 0.51f;

    InputMode inputMode = InputMode::MOUSE;
    engine::Ref<engine::Camera> inputCamera;
    // The board's tile layer ("Tile", 8) unless the template names others.
    uint32_t tappableLayerMask = 1u << 8;
    engine::Plane groundPlane;
    float inputCameraDistanceFromOrigin = 0.0f;
    float dragUpdateDistance = 6.0f;
    float moveUpdateDistance = 6.0f;
    bool activeAtStartUp = false;
    bool useCharacterColliders = false;
    // Character bodies ("Character", 9) unless the template names others.
    uint32_t characterColliderLayerMask = 1u << 9;

    InputTrackerClicked ClickEvent;
    InputTrackerClicked RightClickEvent;
    InputTrackerMouseDown MouseDownEvent;
    InputTrackerMouseDown MouseHoldEvent;
    InputTrackerMouseDown MouseStrongPressEvent;  // never raised: pressure is not supported
    InputTrackerMouseUp MouseUpEvent;
    InputTrackerMouseMove MouseMoveEvent;
    InputTrackerDragStarted DragStartEvent;
    InputTrackerDragMove DragMoveEvent;
    InputTrackerDragEnded DragEndEvent;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Switches tracking for the current mode (see the mouse and gamepad switches in the .cpp).
    void SetActive(bool active);
    bool isTrackingActive() const { return inputTrackerActive; }
    // Ignores the pointer until button 0 has been seen released.
    void RequireMouseUp();
    void SelectionCompletedGamepad();
    static bool supportsStrongPress() { return false; }

    // The hit test: maintainCurrentOffset false is the press test, true the hold-offset test.
    bool IsMouseOverObject(engine::Vec3 mousePos, engine::SceneObject*& hit, engine::Vec3& adjustedMousePos,
                           bool maintainCurrentOffset = true);
    engine::Vec3 OffsetMousePosition(engine::Vec3 currMousePos) const;
    // The ground point of a screen position.
    engine::Vec3 ScreenToWorldPoint(engine::Vec3 inputPosition) const;

    engine::Vec2 heldOffset() const { return {dragWithOffsetX, dragWithOffsetY}; }
    bool isDragInProgress() const { return dragInProgress; }

    // Installs the selection the tracker feeds: a component of the player that implements InputSelection
    // (none: the tracker picks plain tiles only). The tracker forgets it once the component is gone.
    void SetSelection(engine::Component* selection);
    InputSelection* selection() const;

private:
    void UpdateMouse();
    void PrimaryPressed(engine::Vec3 pointer);
    void PrimaryReleased(engine::Vec3 pointer);
    void UpdateGamepad();
    void SetActiveMouse(bool active);
    void SetActiveGamepad(bool active);
    bool Raycast(engine::Vec3 screenPos, uint32_t mask, engine::SceneObject*& hitObject) const;
    void ClearHeldOffset() { dragWithOffsetX = dragWithOffsetY = 0.0f; }

    bool inputTrackerActive = false;
    bool tapStarted = false;
    float tapStartTime = 0.0f;
    engine::Vec3 tapStartPos;
    engine::Vec3 tapStartPosWorld;
    engine::Ref<engine::SceneObject> tappedGO;
    bool dragInProgress = false;
    engine::Vec3 lastDragUpdatePos;
    engine::Vec3 lastMoveUpdatePos;
    bool requireMouseUp = false;
    bool pressOnInterface = false;  // the press being held began on the interface
    bool rightTapStarted = false;
    float rightTapStartTime = 0.0f;
    engine::Vec3 rightTapStartPos;
    engine::Ref<engine::SceneObject> rightTappedGO;
    float dragWithOffsetX = 0.0f;
    float dragWithOffsetY = 0.0f;
    engine::Ref<engine::Component> selectionSource;
    engine::Ref<engine::SceneObject> startOffsetPointedAtGameObject;
};

}  // namespace game
