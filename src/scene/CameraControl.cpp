// CameraControl: the flash controller's choice, the turn and selection hooks and the zoom routines.
#include "scene/CameraControl.h"

#include <algorithm>

#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "save/SaveControl.h"
#include "scene/BlurHighlight.h"
#include "scene/FlashFXControlHI.h"
#include "scene/FlashFXControlMobile.h"

namespace game {

namespace {
float Dt() {
    return static_cast<float>(engine::Time::deltaTime());
}
}  // namespace

void CameraControl::Awake() {
    testPlane = engine::Plane(engine::Vec3{0, 1, 0}, engine::Vec3{});
    zoomPositionOff = {};
    zoomPositionOn = {0, 0, zoomDistance};
    cameraPositionNormal = transform().position();
    cameraRotationNormal = transform().rotation();
    if (engine::Camera* c = gameCamera.get()) cameraFOVNormal = c->fieldOfView;
    if (engine::PlatformFlags::isMobileRender()) {
        if (engine::SceneObject* group = flashFXGroupHI.get()) engine::Destroy(group);
        if (FlashFXControlHI* hi = flashFXControlHI.get()) engine::Destroy(hi);
        FlashFXControl::SetStaticReference(flashFXControlMobile.get());
    } else {
        if (engine::SceneObject* group = flashFXGroupMobile.get()) engine::Destroy(group);
        if (FlashFXControlMobile* mobile = flashFXControlMobile.get()) engine::Destroy(mobile);
        if (FlashFXControlHI* hi = flashFXControlHI.get()) {
            FlashFXControl::SetStaticReference(hi);
            hi->SetEnabled(false);
        }
    }
}

void CameraControl::Start() {
    LevelSession* session = LevelSession::instance();
    if (!session) return;
    session->turnStartedEvents.Add(this, &CameraControl::CharacterTurnBegins);
    session->turnCompletedEvents.Add(this, &CameraControl::CharacterTurnEnds);
}

void CameraControl::CharacterTurnBegins(CharacterStateControl* character) {
    auto* player = dynamic_cast<PlayerStateControl*>(character);
    if (!player || !player->selectionControlRef) return;
    player->selectionControlRef->SelectionUpdatedEvent.Add(this, &CameraControl::SelectionUpdated);
    listening = player;
}

void CameraControl::CharacterTurnEnds(CharacterStateControl* character) {
    PlayerStateControl* player = listening.get();
    if (!player || player != character) return;
    if (SelectionControl* selection = player->selectionControlRef.get())
        selection->SelectionUpdatedEvent.Remove(this, &CameraControl::SelectionUpdated);
    listening.Reset();
}

void CameraControl::SelectionUpdated(const std::vector<FieldElement*>& path) {
    // Only the touch of the character's own tile; a path being drawn changes nothing.
    if (path.size() != 1 || !SaveControl::GetCameraZoomEnabled()) return;
    LevelSession* session = LevelSession::instance();
    if (session && session->inARMode()) return;
    if (CameraControl* rig = instance()) rig->Zoom();
}

engine::Vec3 CameraControl::GetInputPosition() const {
    return engine::Input::mousePosition();
}

bool CameraControl::IsStillZooming() const {
    return engine::Input::GetMouseButton(0);
}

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
    return node ? node->transform().localPosition : engine::Vec3{};
}

void CameraControl::SetZoomNodeLocal(engine::Vec3 p) {
    if (engine::SceneObject* node = zoomNode.get()) node->transform().localPosition = p;
}

void CameraControl::Zoom() {
    if (zoomed) return;
    // The rest pose is the one the rig stands in before a zoom from rest: the level frames the board after
    // the rig was created, and a zoom must come back there, not to the pose before the framing.
    if (ZoomNodeLocal() == zoomPositionOff) cameraPositionNormal = transform().position();
    zoomed = true;
    StopAllRoutines();
    StartRoutine(ZoomIn(), "ZoomIn");
}

void CameraControl::ZoomComplete() {
    if (!zoomed) return;
    zoomed = false;
    StopAllRoutines();
    StartRoutine(ZoomOff(), "ZoomOff");
}

engine::Routine CameraControl::ZoomIn() {
    float progress = 0.0f;
    const float speed = 10.0f;
    const engine::Vec3 p = GetInputPosition();
    const engine::Vec3 before = GetMouseWorldPositionPlane(p);
    SetZoomNodeLocal(zoomPositionOn);
    const engine::Vec3 after = GetMouseWorldPositionPlane(p);
    const engine::Vec3 start = transform().position();
    const engine::Vec3 end = start + (before - after);
    SetZoomNodeLocal(zoomPositionOff);
    while (progress < 1.0f) {
        progress = std::clamp(progress + Dt() * speed, 0.0f, 1.0f);
        transform().SetPosition(engine::Vec3::Lerp(start, end, progress));
        SetZoomNodeLocal(engine::Vec3::Lerp(zoomPositionOff, zoomPositionOn, progress));
        co_await engine::NextFrame{};
    }
    mousePosition0 = {p.x, p.y, 0};
    StartRoutine(ZoomUpdate(), "ZoomUpdate");
}

engine::Routine CameraControl::ZoomUpdate() {
    for (;;) {
        if (!IsStillZooming()) {
            ZoomComplete();
            co_return;
        }
        const engine::Vec3 a = GetMouseWorldPositionPlane(GetInputPosition());
        const engine::Vec3 b = GetMouseWorldPositionPlane(mousePosition0);
        transform().SetPosition(transform().position() + (a - b) * 0.25f);
        const engine::Vec3 now = GetInputPosition();
        mousePosition0 = {now.x, now.y, 0};
        co_await engine::NextFrame{};
    }
}

engine::Routine CameraControl::ZoomOff() {
    const engine::Vec3 from = ZoomNodeLocal(), fromRig = transform().position();
    float progress = 0.0f;
    for (;;) {
        progress = std::clamp(progress + Dt() * 3.3333333f, 0.0f, 1.0f);
        SetZoomNodeLocal(engine::Vec3::Lerp(from, zoomPositionOff, progress));
        transform().SetPosition(engine::Vec3::Lerp(fromRig, cameraPositionNormal, progress));
        co_await engine::NextFrame{};
        if (progress >= 1.0f) co_return;
    }
}

void CameraControl::ActivateOverlayCamera() {
    if (!engine::PlatformFlags::isMobileRender()) return;
    engine::Camera* overlay = overlayCamera.get();
    if (!overlay) return;
    LevelSession* session = LevelSession::instance();
    if (session && session->inARMode())
        if (engine::Camera* game = gameCamera.get()) overlay->SetProjectionMatrix(game->projectionMatrix());
    overlay->SetEnabled(true);
}

void CameraControl::DeactivateOverlayCamera() {
    if (!engine::PlatformFlags::isMobileRender()) return;
    if (engine::Camera* overlay = overlayCamera.get()) overlay->SetEnabled(false);
}

void CameraControl::ActivateBlurDamageFX(engine::Transform* target) {
    if (BlurHighlight* blur = blurHighlight.get()) blur->ActivateForDamageOnTarget(target);
}

VQZ_COMPONENT(CameraControl, engine::Component) {
    VQZ_FIELDS(r, gameCamera, flashCamera, zoomNode, overlayCamera, zoomDistance, cameraFOVFramed,
               flashFXGroupMobile, flashFXGroupHI, flashFXControlHI, flashFXControlMobile, blurHighlight);
}

}  // namespace game
