// InputTracker: the per-frame pointer state machine, the hit tests and the tracking switches.
#include "ui/input/InputTracker.h"

#include <cmath>
#include <vector>

#include "board/FieldElement.h"
#include "board/FieldElementObject.h"
#include "engine/content/Reflection.h"
#include "engine/core/Assert.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EventSystem.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/InputSelection.h"
#include "ui/input/PointerClaims.h"

namespace game {

namespace {
float GameTime() {
    return static_cast<float>(engine::Time::time());
}

// Compares each screen axis on its own and ignores z: with a distance of 10, a move of (8, 8) is
// not beyond it and (11, 0) is.
bool MovedBeyond(engine::Vec3 a, engine::Vec3 b, float distance) {
    return std::abs(a.x - b.x) > distance || std::abs(a.y - b.y) > distance;
}

// Whether a raycast-target graphic of the interface lies under a screen point.
bool OverInterface(engine::Vec3 screen) {
    engine::CanvasUpdate::Run();  // the interface as it is drawn now
    return !engine::EventSystem::RaycastAll({screen.x, screen.y}).empty();
}

// The avatar whose body the collider belongs to: the first character avatar on the collider's object or on
// one above it.
FieldElementObject* CharacterBodyOf(const engine::Collider* collider) {
    // A null collider gives null. A FieldElementObject that is not a character does not end the
    // climb; the search goes on to the parents.
    for (engine::SceneObject* o = collider ? collider->gameObject() : nullptr; o; o = o->parent())
        for (FieldElementObject* standing : o->GetComponents<FieldElementObject>())
            if (standing->AsCharacter()) return standing;
    return nullptr;
}

// The character avatar standing on a tile, or none.
FieldElementObject* CharacterOn(FieldElement* tile) {
    FieldElementObject* standing = tile ? tile->GetObject() : nullptr;
    return standing && standing->AsCharacter() ? standing : nullptr;
}
}  // namespace

// Comes before Start has chosen inputMode, so SetActive takes the mouse or gamepad branch by the
// mode set in the template.
void InputTracker::Awake() {
    SetActive(activeAtStartUp);
}

void InputTracker::Start() {
    const GamepadInputManager* pad = GamepadInputManager::instance();
    // Picks up a gamepad mode that came on before this tracker started.
    inputMode = pad && pad->gamePadInputEnabled ? InputMode::GAMEPAD : InputMode::MOUSE;
    groundPlane = engine::Plane(engine::Vec3{0, 0, 0}, engine::Vec3{-1, 0, 0}, engine::Vec3{0, 0, 1});
    // Whatever handedness the three points give, the ground is the plane y = 0 facing up.
    if (groundPlane.normal.y < 0) groundPlane = engine::Plane(engine::Vec3{0, 1, 0}, engine::Vec3{0, 0, 0});
    // The depth that ScreenToWorldPoint uses when a pointer ray misses the ground.
    if (inputCamera) inputCameraDistanceFromOrigin = inputCamera->transform().position().magnitude();
}

// InputSelection is not itself a component, so the component is what gets stored, and selection()
// casts it at each use. Null is accepted and leaves the tracker bare; callers of selection() have
// to test for that.
void InputTracker::SetSelection(engine::Component* source) {
    VQZ_ASSERT(!source || dynamic_cast<InputSelection*>(source),
               "InputTracker '{}': the selection installed does not implement InputSelection",
               gameObject()->name);
    selectionSource = source;
}

InputSelection* InputTracker::selection() const {
    return dynamic_cast<InputSelection*>(selectionSource.get());
}

void InputTracker::Update() {
    if (inputMode == InputMode::GAMEPAD)
        UpdateGamepad();
    else
        UpdateMouse();
}

// The manager does the reading; the tracker only names the player it is for. An inactive tracker
// does not poll, so just the active player's path is driven.
void InputTracker::UpdateGamepad() {
    if (!inputTrackerActive) return;
    if (GamepadInputManager* pad = GamepadInputManager::instance()) pad->PollInput(this);
}

// Works in three stages: the primary button's presses and releases, then hold, drag and move while
// it is down, then right clicks while it is up.
void InputTracker::UpdateMouse() {
    if (!inputTrackerActive) return;
    // A scene whose main camera appears after the character was set up still gets picking.
    if (!inputCamera) inputCamera = engine::Camera::main();

    // Presses and releases are taken in the order they happened, each where it happened: a click shorter
    // than a frame is still a press followed by a release.
    const std::vector<engine::MouseButtonChange> changes = engine::Input::mouseButtonChanges();
    bool primaryChanged = false;
    for (const engine::MouseButtonChange& change : changes) {
        if (change.button != 0) continue;
        primaryChanged = true;
        const engine::Vec3 at(change.position.x, change.position.y, 0.0f);
        // While a release is owed, presses are ignored and the release itself is swallowed,
        // raising neither ClickEvent nor MouseUpEvent. If one frame brings a release and then a
        // press, the release clears the flag and the press starts normally.
        if (requireMouseUp) {
            if (!change.down) requireMouseUp = false;
        } else if (change.down) {
            // A press on a card or a HUD button belongs to the interface alone, up to its release; so does
            // a press that a box waiting for a click anywhere has claimed.
            pressOnInterface = OverInterface(at) || PointerClaims::Claimed();
            if (!pressOnInterface) PrimaryPressed(at);
        } else if (pressOnInterface) {
            // The release goes the way of its press: nothing on the board hears a click that began
            // on the interface, even if the pointer has since slid off it.
            pressOnInterface = false;
        } else {
            PrimaryReleased(at);
        }
    }
    // Also ends the wait when RequireMouseUp was called with no button down, where no release
    // would ever arrive.
    if (requireMouseUp) {
        if (!engine::Input::GetMouseButton(0)) requireMouseUp = false;
        return;
    }
    // Hold and drag tests thus begin in a later frame than the press, against the start position
    // and time that PrimaryPressed stored.
    if (primaryChanged) return;

    engine::Vec3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButton(0)) {
        if (pressOnInterface) return;
        engine::Vec3 ground = ScreenToWorldPoint(pointer);
        if (tapStarted && !dragInProgress) {
            if (!MouseHoldEvent.Empty() && GameTime() - tapStartTime > LONG_HOLD_DURATION) {
                // Clearing the tap makes the hold fire once and keeps the coming release from
                // raising ClickEvent. With no hold handler the tap stays alive, so a long press
                // can still turn into a drag.
                tapStarted = false;
                MouseHoldEvent.Invoke(tappedGO.get(), pointer);
            }
            if (std::abs(ground.x - tapStartPosWorld.x) > dragDeadZoneWorld ||
                std::abs(ground.y - tapStartPosWorld.y) > dragDeadZoneWorld) {
                dragInProgress = true;
                // Counts the current position as reported, so the start is not followed by a
                // DragMoveEvent in the same frame. The start event itself carries the place of the
                // press, not the place where the dead zone was left, so a path begins where the
                // player pressed.
                lastDragUpdatePos = pointer;
                DragStartEvent.Invoke(tappedGO.get(), OffsetMousePosition(tapStartPos));
            }
        }
        // Measured from the last reported position, not from the last frame, so slow movement adds
        // up: with an update distance of 5, a pointer moving 3 pixels a frame is reported every
        // second frame, at 6.
        if (dragInProgress && MovedBeyond(pointer, lastDragUpdatePos, dragUpdateDistance)) {
            lastDragUpdatePos = pointer;
            DragMoveEvent.Invoke(tappedGO.get(), OffsetMousePosition(pointer));
        }
        if (!MouseMoveEvent.Empty() && MovedBeyond(pointer, lastMoveUpdatePos, moveUpdateDistance)) {
            lastMoveUpdatePos = pointer;
            engine::SceneObject* hit = nullptr;
            engine::Vec3 adjusted;
            // Passing true keeps the offset taken at the press. Passing false would run the press
            // test again and overwrite it in mid-drag.
            IsMouseOverObject(pointer, hit, adjusted, true);
            MouseMoveEvent.Invoke(hit, adjusted);
        }
        return;
    }

    for (const engine::MouseButtonChange& change : changes) {
        if (change.button != 1) continue;
        const engine::Vec3 at(change.position.x, change.position.y, 0.0f);
        if (change.down && !tapStarted && !dragInProgress) {
            engine::SceneObject* hit = nullptr;
            engine::Vec3 adjusted;
            // The interface is asked first, so a right press on it does no board test and leaves
            // `hit` null. The press test may set the drag offset, which is why the click below is
            // reported through OffsetMousePosition.
            if (!OverInterface(at) && IsMouseOverObject(at, hit, adjusted, false)) {
                rightTapStarted = true;
                rightTapStartTime = GameTime();
                rightTapStartPos = at;
            } else {
                rightTapStarted = false;
            }
            rightTappedGO = hit;
            lastMoveUpdatePos = at;
        } else if (!change.down && rightTapStarted) {
            rightTapStarted = false;
            if (GameTime() - rightTapStartTime < MAX_CLICK_DURATION)
                RightClickEvent.Invoke(rightTappedGO.get(), OffsetMousePosition(rightTapStartPos));
        }
    }
}

// The hit test runs first because it sets the offset that the later events of this press go
// through. MouseDownEvent is raised even when nothing was hit, so its handlers must accept a null
// object.
void InputTracker::PrimaryPressed(engine::Vec3 pointer) {
    engine::SceneObject* hit = nullptr;
    engine::Vec3 adjusted;
    if (IsMouseOverObject(pointer, hit, adjusted, false)) {
        tapStarted = true;
        tapStartTime = GameTime();
        tapStartPos = pointer;
        tapStartPosWorld = ScreenToWorldPoint(pointer);
    } else {
        // A press on nothing starts no tap, and so leads to no hold, drag or click; its release
        // can still raise MouseUpEvent.
        tapStarted = false;
    }
    tappedGO = hit;
    dragInProgress = false;
    MouseDownEvent.Invoke(hit, adjusted);
    lastMoveUpdatePos = pointer;
}

// Events come in the order click, drag end, mouse up. Starting a drag does not clear the tap, so a
// drag finished within MAX_CLICK_DURATION raises both ClickEvent and DragEndEvent.
void InputTracker::PrimaryReleased(engine::Vec3 pointer) {
    if (tapStarted) {
        tapStarted = false;
        if (GameTime() - tapStartTime < MAX_CLICK_DURATION)
            ClickEvent.Invoke(tappedGO.get(), OffsetMousePosition(tapStartPos));
    }
    if (dragInProgress) {
        dragInProgress = false;
        // Ends at the last reported drag position, not at the release, so the end agrees with what
        // the drag handlers last saw.
        DragEndEvent.Invoke(tappedGO.get(), OffsetMousePosition(lastDragUpdatePos));
    }
    if (!MouseUpEvent.Empty()) {
        engine::SceneObject* hit = nullptr;
        engine::Vec3 adjusted;
        IsMouseOverObject(pointer, hit, adjusted, true);
        MouseUpEvent.Invoke(hit, adjusted);
    }
}

// Goes by the current inputMode, and the two branches close a path differently. A tracker that
// changes mode should be deactivated before inputMode is changed, so that the branch that opened
// the path also closes it.
void InputTracker::SetActive(bool active) {
    if (inputMode == InputMode::GAMEPAD)
        SetActiveGamepad(active);
    else
        SetActiveMouse(active);
}

// A call that changes nothing returns at once and leaves a running drag alone. Switching off
// during a drag raises the events a release would have raised, at the last known positions, so
// that handlers can finish the path.
void InputTracker::SetActiveMouse(bool active) {
    if (inputTrackerActive == active) return;
    if (!active && dragInProgress) {
        DragEndEvent.Invoke(tappedGO.get(), OffsetMousePosition(lastDragUpdatePos));
        if (!MouseUpEvent.Empty()) {
            engine::SceneObject* hit = nullptr;
            engine::Vec3 adjusted;
            IsMouseOverObject(lastMoveUpdatePos, hit, adjusted, true);
            MouseUpEvent.Invoke(hit, adjusted);
        }
    }
    tapStarted = false;
    dragInProgress = false;
    inputTrackerActive = active;
}

// A gamepad path is kept as one long drag, from activation to deactivation. That lets the end of
// the path reach handlers through the same DragEndEvent the mouse uses; MouseUpEvent is not raised
// here.
void InputTracker::SetActiveGamepad(bool active) {
    if (inputTrackerActive == active) return;
    if (active) {
        dragInProgress = true;
        tapStarted = true;
        inputTrackerActive = true;
        // Called last, so that the selection finds the tracker already active and dragging when it
        // seeds the path. A bare tracker is still activated.
        if (InputSelection* source = selection()) source->BeginGamepadSelection();
        return;
    }
    if (dragInProgress) DragEndEvent.Invoke(tappedGO.get(), OffsetMousePosition(lastDragUpdatePos));
    dragInProgress = false;
    tapStarted = false;
    inputTrackerActive = false;
}

// Unlike SetActive(false), this drops the tap and the drag silently: no ClickEvent or DragEndEvent
// follows. The caller has to settle the path itself. UpdateMouse then ignores the primary button
// until it has been let go.
void InputTracker::RequireMouseUp() {
    tapStarted = false;
    dragInProgress = false;
    requireMouseUp = true;
}

// Does nothing on a bare tracker.
void InputTracker::SelectionCompletedGamepad() {
    if (InputSelection* source = selection())
        StartRoutine(source->GamepadSelectionDone(), "GamepadSelectionDone");
}

// Moves a pointer position by the distance held since the press, so that events speak of the
// avatar's tile and not of the body the player grabbed.
engine::Vec3 InputTracker::OffsetMousePosition(engine::Vec3 currMousePos) const {
    if (!useCharacterColliders) return currMousePos;
    return {currMousePos.x + dragWithOffsetX, currMousePos.y + dragWithOffsetY, currMousePos.z};
}

// Returns the ground point under the pointer. A ray that runs level with the ground or away from
// it has none, so the camera's own conversion at a fixed depth stands in; without a camera the
// result is the zero vector.
engine::Vec3 InputTracker::ScreenToWorldPoint(engine::Vec3 inputPosition) const {
    if (!inputCamera) return {};
    engine::Ray ray = inputCamera->ScreenPointToRay(inputPosition);
    float enter = 0.0f;
    if (groundPlane.Raycast(ray, enter)) return ray.GetPoint(enter);
    return inputCamera->ScreenToWorldPoint({inputPosition.x, inputPosition.y, inputCameraDistanceFromOrigin});
}

// `hitObject` is cleared before any early return, so false goes with null and a caller cannot read
// an old object.
bool InputTracker::Raycast(engine::Vec3 screenPos, uint32_t mask, engine::SceneObject*& hitObject) const {
    hitObject = nullptr;
    if (!inputCamera) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(inputCamera->ScreenPointToRay(screenPos), hit, rayDistance, mask))
        return false;
    hitObject = hit.collider ? hit.collider->gameObject() : nullptr;
    return hitObject != nullptr;
}

// With `maintainCurrentOffset` false this is a press: it picks a character or tile and sets the
// held offset. With true it follows a pointer already pressed and uses that offset. `adjusted` is
// the screen position to report and is filled in even when nothing is hit.
bool InputTracker::IsMouseOverObject(engine::Vec3 mousePos, engine::SceneObject*& hit, engine::Vec3& adjusted,
                                     bool maintainCurrentOffset) {
    hit = nullptr;
    adjusted = mousePos;
    if (!useCharacterColliders) return Raycast(mousePos, tappableLayerMask, hit);

    InputSelection* selection = this->selection();
    auto isOwn = [selection](FieldElementObject* avatar) {
        return selection && selection->IsOwnCharacter(avatar);
    };
    if (!maintainCurrentOffset) {
        // Press test: the player's own body wins over other characters the ray passes through.
        FieldElementObject* chosen = nullptr;
        if (inputCamera) {
            for (const engine::RaycastHit& h : engine::Physics::RaycastAll(
                     inputCamera->ScreenPointToRay(mousePos), rayDistance, characterColliderLayerMask)) {
                FieldElementObject* character = CharacterBodyOf(h.collider);
                if (!character) continue;
                // The player's own body ends the search wherever it comes among the hits. Failing
                // that, the first other character found stays chosen.
                if (isOwn(character)) {
                    chosen = character;
                    break;
                }
                if (!chosen) chosen = character;
            }
        }
        engine::SceneObject* tappable = nullptr;
        Raycast(mousePos, tappableLayerMask, tappable);
        // Remembers the tile seen behind the body at the press. The follow test needs it so as not
        // to take that tile as the first step.
        startOffsetPointedAtGameObject = tappable;

        bool noPathYet = !selection || selection->SelectionLength() == 0;
        bool chosenIsOwn = chosen && isOwn(chosen);
        // Before a path exists, the player's own tile wins over another character's body drawn in
        // front of it. The pointer is already on the tile, so no offset is held.
        if (noPathYet && !chosenIsOwn) {
            FieldElement* tile = tappable ? tappable->GetComponent<FieldElement>() : nullptr;
            FieldElementObject* standing = CharacterOn(tile);
            if (standing && isOwn(standing)) {
                hit = tappable;
                ClearHeldOffset();
                return true;
            }
        }
        FieldElement* chosenTile = chosen && selection ? selection->CharacterTile(chosen) : nullptr;
        if (chosenTile && inputCamera) {
            FieldElement* tile = chosenTile;
            hit = tile->gameObject();
            engine::Vec3 screen = inputCamera->WorldToScreenPoint(tile->transform().position());
            // The offset runs from the pointer to the centre of the avatar's tile. A body pressed
            // at (400, 300) over a tile centred at (390, 260) gives (-10, -40), and a later
            // pointer at (500, 320) is then tested at (490, 280).
            dragWithOffsetX = screen.x - mousePos.x;
            dragWithOffsetY = screen.y - mousePos.y;
            adjusted = screen;
            return true;
        }
        // Reached when no character was hit, or when the selection knows no tile for it.
        if (tappable) {
            hit = tappable;
            ClearHeldOffset();
            return true;
        }
        return false;
    }

    // Hold-offset test: the raw pointer takes over once it is over a tile the path can take.
    if (selection && dragWithOffsetX != 0.0f && dragWithOffsetY != 0.0f) {
        engine::SceneObject* rawHit = nullptr;
        Raycast(mousePos, tappableLayerMask, rawHit);
        FieldElement* candidate = rawHit ? rawHit->GetComponent<FieldElement>() : nullptr;
        if (candidate) {
            std::vector<FieldElement*> current = selection->CurrentSelection();
            bool drop = false;
            // Say the player on tile A was grabbed with the pointer over tile B behind, and the
            // path is just A. While the pointer stays over B the offset is kept, even if B is a
            // legal step, so a press alone adds nothing. Over another tile C that the step rule
            // accepts, the offset goes and C is hit. Once the path has two tiles, B may be taken
            // too. Coming back to the path's first tile also drops the offset.
            if ((candidate->gameObject() != startOffsetPointedAtGameObject.get() || current.size() > 1) &&
                selection->AcceptsStep(current, candidate))
                drop = true;
            else if (!current.empty() && current.front() == candidate)
                drop = true;
            if (drop) {
                ClearHeldOffset();
                hit = candidate->gameObject();
                adjusted = mousePos;
                return true;
            }
        }
    }
    // The raw pointer is over nothing the path can take, so the shifted point decides.
    adjusted = OffsetMousePosition(mousePos);
    return Raycast(adjusted, tappableLayerMask, hit);
}

// The selection is not among the template's fields; it has to be installed at run time through
// SetSelection.
VQZ_COMPONENT(InputTracker, engine::Component) {
    VQZ_FIELDS(r, inputMode, inputCamera, tappableLayerMask, dragUpdateDistance, moveUpdateDistance,
               activeAtStartUp, useCharacterColliders, characterColliderLayerMask);
}

}  // namespace game
