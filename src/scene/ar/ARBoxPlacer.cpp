// ARBoxPlacer: the once-a-second hit test, the marker on a surface or floating, and the confirmation.
#include "scene/ar/ARBoxPlacer.h"

#include <string>

#include <fmt/format.h>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "scene/ar/ARCameraDoubleManager.h"
#include "scene/ar/PlacementMarker.h"

namespace game {

namespace {
// Up to six decimals, trailing zeros dropped, as the position line of the log wants it.
std::string Decimals(float v) {
    std::string s = fmt::format("{:.6f}", v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The zero trimming stops at the point, so whole tens survive: 10 goes from 10.000000 to "10."
    // and then to 10.
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0000001 rounds to -0.000000 and would otherwise print as -0.
    return s == "-0" ? "0" : s;
}
}  // namespace

engine::Transform* ARBoxPlacer::Marker() const {
    if (engine::SceneObject* target = placementTargetTransform.get()) return &target->transform();
    return nullptr;
}

void ARBoxPlacer::Start() {
    timeSinceLastDetect = 0.0f;
    showingPlacementBox = false;
    currentlyPlacedOnSurface = false;
    // Only references left empty are filled in, the target first, because Marker() reads it to
    // find the parent below.
    if (!placementTargetTransform)
        if (PlacementMarker* m = marker.get()) placementTargetTransform = m->gameObject();
    if (!placementTargetParentTransform)
        if (engine::Transform* t = Marker(); t && t->parent()) placementTargetParentTransform = t->parent()->gameObject();
    if (ARCameraDoubleManager* manager = arCameraManager.get()) manager->EnablePlaneDetection(false);
    if (PlacementMarker* m = marker.get()) m->SetInvisible();
}

void ARBoxPlacer::OnDestroy() {
    // The session would otherwise go on calling FrameUpdated on a destroyed component.
    Listen(false);
}

void ARBoxPlacer::Listen(bool on) {
    engine::ARSession& session = engine::ARSession::Current();
    // Removing before adding keeps at most one registration, however often this is called with
    // true.
    if (listening) session.frameUpdated.Remove(this, &ARBoxPlacer::FrameUpdated);
    listening = on;
    if (on) session.frameUpdated.Add(this, &ARBoxPlacer::FrameUpdated);
}

void ARBoxPlacer::FrameUpdated(const engine::ARCameraFrame& frame) {
    // Overwritten with each camera frame, so readiness drops again when tracking degrades.
    trackingReady = frame.trackingState == engine::ARTrackingState::Normal;
}

void ARBoxPlacer::ShowPlacementBox(ShowPlacementBoxMode boxMode) {
    const bool show = boxMode == ShowPlacementBoxMode::Show;
    if (ARCameraDoubleManager* manager = arCameraManager.get()) manager->EnablePlaneDetection(show);
    currentlyPlacedOnSurface = false;
    // From zero, the first Update with any elapsed time goes negative and hit-tests at once
    // instead of waiting a second.
    timeSinceLastDetect = 0.0f;
    showingPlacementBox = show;
    // Readiness from an earlier placement does not count; a new camera frame has to report normal
    // tracking.
    trackingReady = false;
    Listen(false);
    PlacementMarker* m = marker.get();
    if (show) {
        Listen(true);
        if (m) m->SetFloating();
        return;
    }
    // With hideBoxAfterPlacing off, the marker keeps the look it had when placement ended.
    if (!hideBoxAfterPlacing || !m) return;
    if (boxMode == ShowPlacementBoxMode::DespawnAndHide)
        m->SetDespawned();
    else
        m->SetInvisible();
}

void ARBoxPlacer::Update() {
    if (!showingPlacementBox) return;
    engine::Transform* target = Marker();
    engine::Camera* camera = arCamera.get();
    if (!target || !camera) return;
    // Despite its name this counts down to the next test, in unscaled time so that a paused or
    // slowed game does not delay it.
    timeSinceLastDetect -= static_cast<float>(engine::Time::unscaledDeltaTime());
    if (timeSinceLastDetect < 0.0f) {
        timeSinceLastDetect = kSecondsBetweenHitTests;
        const bool wasOnSurface = currentlyPlacedOnSurface;
        // Cleared first so that a miss counts as floating; the old value is kept so that the
        // marker's look changes only when the state does.
        currentlyPlacedOnSurface = false;
        if (HitTestWithResultType({0.5f, 0.5f}, engine::ARHitTestResultType::ExistingPlaneUsingExtent,
                                  wasOnSurface))
            currentlyPlacedOnSurface = true;
        if (currentlyPlacedOnSurface != wasOnSurface)
            if (PlacementMarker* m = marker.get()) {
                if (currentlyPlacedOnSurface)
                    m->SetPlaced();
                else
                    m->SetFloating();
            }
    }
    const engine::Vec3 cameraPosition = camera->transform().position();
    if (currentlyPlacedOnSurface) {
        engine::SceneObject* parent = placementTargetParentTransform.get();
        engine::Transform* parentTransform = parent ? &parent->transform() : nullptr;
        if (target->parent() != parentTransform) target->SetParent(parentTransform, true);
        const engine::Vec3 up = target->up();
        // Projects the camera onto the marker's plane, so the marker turns without tilting: marker
        // at the origin, up (0, 1, 0) and camera (1, 2, 3) give a dot product of 2 and the point
        // (1, 0, 3).
        const engine::Vec3 onPlane = cameraPosition - up * engine::Vec3::Dot(up, cameraPosition - target->position());
        const engine::Vec3 facing = onPlane - target->position();
        // With the camera straight above the marker there is no direction to face, so the last
        // rotation stays.
        if (facing.sqrMagnitude() > 1e-10f) target->SetRotation(engine::Quat::LookRotation(facing, up));
        return;
    }
    // As a child of the camera, the marker floats ahead of the view at the local offset set below.
    if (target->parent() != &camera->transform()) target->SetParent(&camera->transform(), true);
    target->SetLocalPosition(engine::Vec3(0.0f, 0.0f, floatDistanceFromCamera));
    const engine::Vec3 at = target->position();
    // Taking the camera's x and z at the marker's own height keeps the marker upright when the
    // device is tilted.
    const engine::Vec3 facing = engine::Vec3(cameraPosition.x, at.y, cameraPosition.z) - at;
    if (facing.sqrMagnitude() > 1e-10f) target->SetRotation(engine::Quat::LookRotation(facing, engine::Vec3::up()));
}

bool ARBoxPlacer::HitTestWithResultType(engine::Vec2 viewportPoint, uint32_t resultType, bool markerOnSurface) {
    engine::Transform* target = Marker();
    engine::Camera* camera = arCamera.get();
    if (!camera) return false;
    const std::vector<engine::ARHitTestResult> hits = engine::ARSession::Current().HitTest(viewportPoint, resultType);
    if (hits.empty()) return false;
    const engine::Vec3 cameraPosition = camera->transform().position();
    for (const engine::ARHitTestResult& hit : hits) {
        const float distance = (hit.position - cameraPosition).magnitude();
        engine::Log::Info("Magnitude: {}", distance);
        // Skips only this hit, since a later one in the list may still be within reach.
        if (distance > placeDistanceFromCamera) continue;
        // Only a marker already standing on a surface may stay put; a floating one must be moved onto it,
        // or it would be confirmed in the air where it floated.
        if (markerOnSurface && (hit.position - currentlyPlacedOnSurfacePos).magnitude() <= kSamePlaceDistance)
            return true;
        engine::Log::Info("Got hit!");
        if (target) {
            engine::SceneObject* parent = placementTargetParentTransform.get();
            target->SetParent(parent ? &parent->transform() : nullptr, true);
            target->SetPositionAndRotation(hit.position, hit.rotation);
        }
        const engine::Vec3 p = target ? target->position() : hit.position;
        engine::Log::Info("x:{} y:{} z:{}", Decimals(p.x), Decimals(p.y), Decimals(p.z));
        // Stored only when a hit is taken up, so small drifts are measured from one fixed point
        // and cannot add up: a hit 0.05 away leaves the marker, one 0.2 away moves it.
        currentlyPlacedOnSurfacePos = p;
        return true;
    }
    return false;
}

// Returns false only when no placement is running. A floating marker also confirms, with
// wasPlacedOnSurface false. Placement mode stays on until ShowPlacementBox is called with another
// mode.
bool ARBoxPlacer::PlaceBox(bool& wasPlacedOnSurface) {
    wasPlacedOnSurface = false;
    if (!showingPlacementBox) return false;
    engine::Transform* target = Marker();
    if (target) {
        // AlignTargetToPlacedObject works with the marker's local rotation, which equals its world
        // rotation only while it has no parent. The cast picks the Transform overload of
        // SetParent.
        target->SetParent(static_cast<engine::Transform*>(nullptr), true);
        if (ARCameraDoubleManager* manager = arCameraManager.get()) manager->AlignTargetToPlacedObject(target);
        engine::SceneObject* parent = placementTargetParentTransform.get();
        // Takes the marker from the camera or the root back under its own parent, with its world
        // pose kept.
        target->SetParent(parent ? &parent->transform() : nullptr, true);
    }
    wasPlacedOnSurface = currentlyPlacedOnSurface;
    return true;
}

// Only the settings are registered; the running state is left out, and Start resets the timer and
// both placement flags.
VQZ_COMPONENT(ARBoxPlacer, engine::Component) {
    VQZ_FIELDS(r, arCamera, arCameraManager, placeDistanceFromCamera, floatDistanceFromCamera, marker,
               placementTargetTransform, placementTargetParentTransform, hideBoxAfterPlacing);
}

}  // namespace game
