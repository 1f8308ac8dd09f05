// CameraControl: the flash controller's choice, the turn and selection hooks and the zoom routines.
#include "scene/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "board/EffectDice.h"
#include "board/FieldElement.h"
#include "board/WayPointPath.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "save/SaveControl.h"
#include "scene/BlurHighlight.h"
#include "scene/FlashFXControlHI.h"
#include "scene/FlashFXControlMobile.h"
#include "scene/iPhoneX_CameraAdjuster.h"
#include "ui/input/InputTracker.h"

namespace game {

namespace {
// The choice between framing positions, apart from the game's shared source.
EffectDice dice{0xf4a3u};

// Gives null at any broken link (no character, no view, no collider), so framing can use it as the
// test for whether a character can be framed at all.
engine::Collider* ColliderOf(CharacterStateControl* character) {
    CharacterView* view = character ? character->characterModelRef.get() : nullptr;
    return view ? view->gameObject()->GetComponentInChildren<engine::Collider>(false) : nullptr;
}
}  // namespace

// Prepares what the zoom and framing code reads later: the ground plane, the two zoom node
// positions and the rest pose. Rotation and field of view are captured only here, while Zoom()
// takes the rest position again. It also leaves just one of the two flash controllers in the
// level.
void CameraControl::Awake() {
    testPlane = engine::Plane(engine::Vec3{0, 1, 0}, engine::Vec3{});
    zoomPositionOff = {};
    // With the default zoomDistance of 4 the zoom node slides from (0, 0, 0) to (0, 0, 4) in its
    // parent's space, so a full zoom is a move along the local z axis and not a change of field of
    // view.
    zoomPositionOn = {0, 0, zoomDistance};
    cameraPositionNormal = transform().position();
    cameraRotationNormal = transform().rotation();
    if (engine::Camera* c = gameCamera.get()) cameraFOVNormal = c->fieldOfView;
    // The flash set for the other render path is destroyed, and the static reference is pointed at
    // the controller that stays, which is how other code reaches it without knowing the path.
    if (engine::PlatformFlags::isMobileRender()) {
        if (engine::SceneObject* group = flashFXGroupHI.get()) engine::Destroy(group);
        if (FlashFXControlHI* hi = flashFXControlHI.get()) engine::Destroy(hi);
        FlashFXControl::SetStaticReference(flashFXControlMobile.get());
    } else {
        if (engine::SceneObject* group = flashFXGroupMobile.get()) engine::Destroy(group);
        if (FlashFXControlMobile* mobile = flashFXControlMobile.get()) engine::Destroy(mobile);
        if (FlashFXControlHI* hi = flashFXControlHI.get()) {
            FlashFXControl::SetStaticReference(hi);
            // The desktop controller starts switched off, although it is already reachable through
            // the static reference.
            hi->SetEnabled(false);
        }
    }
}

// Without a level session no turn events are hooked, so touches and gamepad selections never start
// a zoom; direct calls to Zoom() and FrameCharacters() still work.
void CameraControl::Start() {
    LevelSession* session = LevelSession::instance();
    if (!session) return;
    session->turnStartedEvents.Add(this, &CameraControl::CharacterTurnBegins);
    session->turnCompletedEvents.Add(this, &CameraControl::CharacterTurnEnds);
}

// Hooks the selection events for the length of one player turn. Other characters, and players
// without a selection control, leave the rig unhooked, and the held flag is cleared either way so
// that it cannot carry over from an earlier turn.
void CameraControl::CharacterTurnBegins(CharacterStateControl* character) {
    zooming = false;
    auto* player = dynamic_cast<PlayerStateControl*>(character);
    if (!player || !player->selectionControlRef) return;
    SelectionControl* selection = player->selectionControlRef.get();
    selection->SelectionUpdatedEvent.Add(this, &CameraControl::SelectionUpdated);
    selection->SelectionStartedEvent.Add(this, &CameraControl::SelectionStarted);
    selection->SelectionEndedEvent.Add(this, &CameraControl::SelectionEnded);
    // Remembering the player lets CharacterTurnEnds unhook the same selection control, and
    // GamepadMode() and GetInputPosition() read the input through it.
    listening = player;
}

void CameraControl::CharacterTurnEnds(CharacterStateControl* character) {
    PlayerStateControl* player = listening.get();
    // Only the end of the turn that was hooked may unhook; the end of another character's turn
    // leaves the handlers in place.
    if (!player || player != character) return;
    if (SelectionControl* selection = player->selectionControlRef.get()) {
        selection->SelectionUpdatedEvent.Remove(this, &CameraControl::SelectionUpdated);
        selection->SelectionStartedEvent.Remove(this, &CameraControl::SelectionStarted);
        selection->SelectionEndedEvent.Remove(this, &CameraControl::SelectionEnded);
    }
    // From here GamepadMode() is false until the next player turn, so input falls back to the
    // mouse or touch position.
    listening.Reset();
}

namespace {
// The player's saved option can forbid the zoom, and so does AR mode. A missing session counts as
// not being in AR.
bool ZoomAllowed() {
    if (!SaveControl::GetCameraZoomEnabled()) return false;
    LevelSession* session = LevelSession::instance();
    return !(session && session->inARMode());
}
}  // namespace

// Any missing link from the listening player to the input tracker gives false, so the pointer path
// is the default outside a player's turn.
bool CameraControl::GamepadMode() const {
    PlayerStateControl* player = listening.get();
    SelectionControl* selection = player ? player->selectionControlRef.get() : nullptr;
    InputTracker* tracker = selection ? selection->inputTrackerRef() : nullptr;
    return tracker && tracker->inputMode == InputTracker::InputMode::GAMEPAD;
}

void CameraControl::SelectionUpdated(const std::vector<FieldElement*>& path) {
    // Only the touch of the character's own tile; a path being drawn changes nothing. A gamepad zooms with
    // its selection instead.
    if (GamepadMode() || path.size() != 1 || !ZoomAllowed()) return;
    if (CameraControl* rig = instance()) rig->Zoom();
}

// The held flag is set before the permission check and before Zoom(), because ZoomUpdate ends the
// zoom as soon as IsStillZooming() turns false.
void CameraControl::SelectionStarted() {
    if (!GamepadMode()) return;
    zooming = true;
    if (!ZoomAllowed()) return;
    if (CameraControl* rig = instance()) rig->Zoom();
}

// Only clears the flag. ZoomUpdate polls it and starts the way back, so a release during ZoomIn
// takes effect once that routine has finished.
void CameraControl::SelectionEnded(const std::vector<FieldElement*>&) {
    if (GamepadMode()) zooming = false;
}

// The tile for a gamepad is the last selected one, or else the end of the current selection.
// Without a tile or a main camera the mouse position is used, so callers get a screen point in
// every case.
engine::Vec3 CameraControl::GetInputPosition() const {
    if (GamepadMode()) {
        // The screen point of the tile under the gamepad's cursor: the tip of the path it steers.
        PlayerStateControl* player = listening.get();
        SelectionControl* selection = player ? player->selectionControlRef.get() : nullptr;
        FieldElement* tile = selection ? selection->lastSelectedFieldElement() : nullptr;
        if (!tile && selection) {
            std::vector<FieldElement*> path = selection->currSelection();
            if (!path.empty()) tile = path.back();
        }
        engine::Camera* camera = engine::Camera::main();
        if (tile && camera) {
            engine::Transform* locator = tile->GetLocator();
            return camera->WorldToScreenPoint(locator ? locator->position() : tile->transform().position());
        }
    }
    return engine::Input::mousePosition();
}

// The gamepad's hold is tracked by the selection events; for mouse and touch the state of button 0
// is read directly.
bool CameraControl::IsStillZooming() const {
    return GamepadMode() ? zooming : engine::Input::GetMouseButton(0);
}

// Casts the screen point onto the plane y = 0. From a camera at (0, 10, 0) with the ray direction
// (0, -0.8, 0.6) the distance is 12.5 and the hit is (0, 0, 7.5). A plane behind the camera counts
// as a miss.
engine::Vec3 CameraControl::GetMouseWorldPositionPlane(engine::Vec3 screenPosition) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    float enter = 0.0f;
    if (!testPlane.Raycast(ray, enter) || enter <= 0.0f) return {};
    return ray.origin + ray.direction * enter;
}

engine::Vec3 CameraControl::ZoomNodeLocal() const {
    const engine::SceneObject* node = zoomNode.get();
    return node ? node->transform().localPosition() : engine::Vec3{};
}

void CameraControl::SetZoomNodeLocal(engine::Vec3 p) {
    if (engine::SceneObject* node = zoomNode.get()) node->transform().SetLocalPosition(p);
}

void CameraControl::Zoom() {
    // Repeated selection updates during a zoom must not restart it or overwrite the rest position
    // with a zoomed one.
    if (zoomed) return;
    // The rest pose is the one the rig stands in before a zoom from rest: the level frames the board after
    // the rig was created, and a zoom must come back there, not to the pose before the framing.
    if (ZoomNodeLocal() == zoomPositionOff) cameraPositionNormal = transform().position();
    zoomed = true;
    // A ZoomOff still on its way back would otherwise go on writing the same node and rig
    // positions that ZoomIn moves.
    StopAllRoutines();
    StartRoutine(ZoomIn(), "ZoomIn");
}

// Does nothing unless a zoom is on, so a second call cannot restart the return. The flag is
// cleared before the return has finished, which lets a new touch interrupt it.
void CameraControl::ZoomComplete() {
    if (!zoomed) return;
    zoomed = false;
    StopAllRoutines();
    StartRoutine(ZoomOff(), "ZoomOff");
}

// Works out where the rig must stand for the pointed ground spot to keep its place on screen, then
// moves rig and node there together. It hands over to ZoomUpdate when done.
engine::Routine CameraControl::ZoomIn() {
    float progress = 0.0f;
    const float speed = 10.0f;
    const engine::Vec3 p = GetInputPosition();
    const engine::Vec3 before = GetMouseWorldPositionPlane(p);
    // The node is put at its zoomed place only to measure and is put back before the first wait,
    // so this trial pose is never the one left for a frame. The measurement depends on the main
    // camera moving with the node.
    SetZoomNodeLocal(zoomPositionOn);
    const engine::Vec3 after = GetMouseWorldPositionPlane(p);
    const engine::Vec3 start = transform().position();
    // If the pointer hits (6, 0, 2) at rest and (4, 0, 1.5) zoomed in, the rig shifts by (2, 0,
    // 0.5), and the same screen point then hits (6, 0, 2) again.
    const engine::Vec3 end = start + (before - after);
    SetZoomNodeLocal(zoomPositionOff);
    while (progress < 1.0f) {
        // At speed 10 the zoom takes 0.1 s. With frames of 0.03 s progress runs 0.3, 0.6, 0.9 and
        // then 1, where the clamp stops it from overshooting the target.
        progress = std::clamp(progress + engine::Time::deltaSeconds() * speed, 0.0f, 1.0f);
        transform().SetPosition(engine::Vec3::Lerp(start, end, progress));
        SetZoomNodeLocal(engine::Vec3::Lerp(zoomPositionOff, zoomPositionOn, progress));
        co_await engine::NextFrame{};
    }
    // Storing the position from the start of the zoom, not the current one, lets the first
    // ZoomUpdate step take in any drag made while zooming in.
    mousePosition0 = {p.x, p.y, 0};
    StartRoutine(ZoomUpdate(), "ZoomUpdate");
}

// Runs once a frame for as long as the zoom is held, turning pointer movement into a damped pan,
// and is what notices the release.
engine::Routine CameraControl::ZoomUpdate() {
    for (;;) {
        if (!IsStillZooming()) {
            // ZoomComplete() stops all routines, this one included, and starts ZoomOff, so the
            // routine must leave right after it and touch nothing more.
            ZoomComplete();
            co_return;
        }
        const engine::Vec3 a = GetMouseWorldPositionPlane(GetInputPosition());
        const engine::Vec3 b = GetMouseWorldPositionPlane(mousePosition0);
        // The rig follows a quarter of the pointer's ground movement since the last frame: a move
        // of (2, 0, 0) shifts it by (0.5, 0, 0). If both rays miss the ground, both points are
        // zero and the rig stays put.
        transform().SetPosition(transform().position() + (a - b) * 0.25f);
        // Read again after the rig has moved, because a gamepad tile's screen point shifts with
        // the camera. Keeping the earlier value would make the rig's own pan count as new input in
        // the next frame.
        const engine::Vec3 now = GetInputPosition();
        mousePosition0 = {now.x, now.y, 0};
        co_await engine::NextFrame{};
    }
}

// Starts from wherever the node and rig are now, so a zoom cut short returns without a jump. The
// rate of 3.3333333 makes the return last 0.3 s, three times as long as the zoom in.
engine::Routine CameraControl::ZoomOff() {
    const engine::Vec3 from = ZoomNodeLocal(), fromRig = transform().position();
    float progress = 0.0f;
    for (;;) {
        progress = std::clamp(progress + engine::Time::deltaSeconds() * 3.3333333f, 0.0f, 1.0f);
        SetZoomNodeLocal(engine::Vec3::Lerp(from, zoomPositionOff, progress));
        transform().SetPosition(engine::Vec3::Lerp(fromRig, cameraPositionNormal, progress));
        co_await engine::NextFrame{};
        if (progress >= 1.0f) co_return;
    }
}

// Without a frame extents shape no position is allowed, so framing then never takes place.
bool CameraControl::TestCameraPositionForFramed(engine::Vec3 position) const {
    const WayPointPath* extents = frameExtents.get();
    return extents && extents->PointInShape(position);
}

// Builds a box around both characters, works out the distance at which it fits the framed view,
// and picks one of up to six side positions inside the extents. Both outputs are zero whenever it
// returns false.
bool CameraControl::FindPositionForCamera(engine::Vec3& position, engine::Vec3& frameCenter,
                                          CharacterStateControl* characterAttacker,
                                          CharacterStateControl* character2) {
    position = frameCenter = {};
    engine::Collider* a = ColliderOf(characterAttacker);
    engine::Collider* b = ColliderOf(character2);
    if (!a || !b) return false;
    const engine::Vec3 attackerAt = characterAttacker->characterModelRef->transform().position();
    const engine::Vec3 otherAt = character2->characterModelRef->transform().position();
    const engine::Vec3 d = attackerAt - otherAt;
    // The box is seeded at a point half a unit behind the attacker, on the side away from the
    // other character, which leaves some room there before both colliders are added.
    engine::Bounds box(attackerAt + d.normalized() * 0.5f, engine::Vec3{});
    box.Encapsulate(a->bounds());
    box.Encapsulate(b->bounds());
    const float r = (box.center - box.max()).magnitude();
    const float halfAngle = static_cast<float>(cameraFOVFramed) * 3.14159265f / 180.0f * 0.5f;
    // Treats the box as a sphere through its corners. At a field of view of 60 degrees the half
    // angle is 30 and its sine 0.5, so a radius of 1.5 gives a distance of 3.
    const float dist = r / std::abs(std::sin(halfAngle));
    const engine::Vec3 up{0, 1, 0};
    // The two horizontal directions at right angles to the line between the characters: for d =
    // (3, 0, 4) they are (0.8, 0, -0.6) and (-0.8, 0, 0.6).
    const engine::Vec3 sides[] = {engine::Vec3{d.z, 0, -d.x}.normalized(),
                                  engine::Vec3{-d.z, 0, d.x}.normalized()};
    std::vector<engine::Vec3> allowed;
    for (const engine::Vec3& side : sides) {
        const engine::Vec3 base = box.center + side * dist;
        // Straight from the side, then turned 45 degrees either way about the world's vertical axis.
        const engine::Vec3 candidates[] = {base + up, engine::Quat::Euler(0, 45, 0) * base + up,
                                           engine::Quat::Euler(0, -45, 0) * base + up};
        for (const engine::Vec3& c : candidates)
            if (TestCameraPositionForFramed(c)) allowed.push_back(c);
    }
    if (allowed.empty()) return false;
    // The list's size is passed as the upper bound, so this relies on RangeInt leaving that bound
    // out.
    position = allowed[static_cast<size_t>(dice.RangeInt(0, static_cast<int>(allowed.size())))];
    frameCenter = box.center;
    return true;
}

void CameraControl::FrameCharacters(CharacterStateControl* characterAttacker,
                                    CharacterStateControl* character2) {
    // Checked before anything is stopped, so a call with a character that cannot be framed leaves
    // a running zoom alone.
    if (!ColliderOf(characterAttacker) || !ColliderOf(character2)) return;
    StopAllRoutines();
    engine::Vec3 position, centre;
    if (!FindPositionForCamera(position, centre, characterAttacker, character2)) return;
    StartRoutine(
        FrameCharactersRoutine(engine::Ref<CharacterStateControl>(characterAttacker), position, centre),
        "FrameCharactersRoutine");
}

// Jumps to the framing pose, holds it while the attacker acts, then restores position, rotation
// and both fields of view. The attacker must already be moving or attacking when this starts, or
// the rest pose comes back at once.
engine::Routine CameraControl::FrameCharactersRoutine(engine::Ref<CharacterStateControl> attacker,
                                                      engine::Vec3 position, engine::Vec3 frameCenter) {
    // The rig and the attacker may both be destroyed during the wait, so each is checked through a
    // Ref after every frame.
    engine::Ref<CameraControl> self(this);
    const float framed = static_cast<float>(cameraFOVFramed);
    if (engine::Camera* c = gameCamera.get()) c->fieldOfView = framed;
    // The flash camera takes the same field of view as the game camera, here and on the way back,
    // so that the two pictures keep matching.
    if (engine::Camera* c = flashCamera.get()) c->fieldOfView = framed;
    transform().SetPosition(position);
    transform().LookAt(frameCenter);
    while (self && attacker &&
           (attacker->state == CharacterStateControl::State::Movement ||
            attacker->state == CharacterStateControl::State::Attack))
        co_await engine::NextFrame{};
    if (!self) co_return;
    transform().SetPosition(cameraPositionNormal);
    transform().SetRotation(cameraRotationNormal);
    if (engine::Camera* c = gameCamera.get()) c->fieldOfView = cameraFOVNormal;
    if (engine::Camera* c = flashCamera.get()) c->fieldOfView = cameraFOVNormal;
}

void CameraControl::ActivateOverlayCamera() {
    if (!engine::PlatformFlags::isMobileRender()) return;
    engine::Camera* overlay = overlayCamera.get();
    if (!overlay) return;
    LevelSession* session = LevelSession::instance();
    // In AR mode the overlay takes over the game camera's projection each time it is switched on,
    // so that both draw with the same perspective.
    if (session && session->inARMode())
        if (engine::Camera* game = gameCamera.get()) overlay->SetProjectionMatrix(game->projectionMatrix());
    overlay->SetEnabled(true);
}

void CameraControl::DeactivateOverlayCamera() {
    if (!engine::PlatformFlags::isMobileRender()) return;
    if (engine::Camera* overlay = overlayCamera.get()) overlay->SetEnabled(false);
}

void CameraControl::ActivateBlurDamageFX(engine::Transform* target) {
    ++blurRequests;
    // Request count and target are recorded before the check for a blur component, so they are
    // kept on rigs without one too. A null target records an empty reference.
    lastBlurTarget = engine::Ref<engine::SceneObject>(target ? target->gameObject() : nullptr);
    if (BlurHighlight* blur = blurHighlight.get()) blur->ActivateForDamageOnTarget(target);
}

// Lists the rig's public settings for reflection. The rest pose and zoom positions are left out
// because Awake works them out from the scene and zoomDistance.
VQZ_COMPONENT(CameraControl, engine::Component) {
    VQZ_FIELDS(r, gameCamera, flashCamera, frameExtents, zoomNode, overlayCamera, zoomDistance,
               cameraFOVFramed, flashFXGroupMobile, flashFXGroupHI, flashFXControlHI, flashFXControlMobile,
               blurHighlight, iPhoneXCameraAdjuster);
}

}  // namespace game
