// LevelRenderVariants: the scripted moments of particular sceneries.
#include "level/LevelRenderVariants.h"

#include <limits>

#include "board/FieldElement.h"
#include "board/WayPointPath.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "level/LevelControl.h"
#include "scene/CameraAnimControl.h"
#include "scene/effects/SceneAnimation.h"

namespace game {

namespace {

// Gives particular sceneries their scripted moments on top of the common scenery behaviour. Where
// a variant overrides Init, it runs the base version first and then sets its own starting state.
// The later moments, such as a collapse, an explosion or an opening door, are separate methods,
// many of them registered by name at the end so they can be reached from outside the class. They
// mostly switch prepared objects, triggers and lights on or off, and references left empty in the
// template are skipped, so a scenery may fill in only part of them.
void SetAllActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

// Shared by the sceneries that shake during enemy turns; without a camera control the request is
// simply dropped.
void LongShakesOn() {
    if (CameraAnimControl* camera = CameraAnimControl::instance())
        camera->PlayLongShakesDuringEnemyTurns(true);
}

void ActivateAll(const std::vector<engine::Ref<SpinningLight>>& lights) {
    for (const auto& light : lights)
        if (light) light->Activate();
}

}  // namespace

// ---- The refinery's collapsing platform ----

void LevelRenderCoreEntryExplode::Init(LevelControl* levelControl) {
    LevelRender::Init(levelControl);
    LongShakesOn();
}

void LevelRenderCoreEntryExplode::CollapsePlatform() {
    engine::Audio::PlaySound("RefineryPlatformCollapse");
    if (collapsePlatformFXTrigger) collapsePlatformFXTrigger->Activate();
    // The debris stops standing in for the ground once the platform falls.
    if (engine::SceneObject* debris = fallingDebrisController.get())
        for (engine::Collider* collider : debris->GetComponentsInChildren<engine::Collider>(true))
            collider->SetEnabled(false);
    // These objects are only deactivated, not destroyed, and nothing in this class brings them
    // back.
    SetAllActive(deactivateOnCollapse, false);
}

engine::SceneObject* LevelRenderCoreEntryExplode::GetPlatformForObjectInWorld(
    const engine::Transform& object) const {
    const engine::Vec3 point = object.position();
    // The two lists are parallel: boundary 2 belongs to platform 2. With three boundaries and two
    // platforms, the third boundary is never tested.
    for (size_t i = 0; i < platformBoundaries.size() && i < platformObjects.size(); ++i) {
        const WayPointPath* boundary = platformBoundaries[i].get();
        // The first boundary containing the point wins, so the order of the list decides where
        // shapes overlap. The result may be null if that platform's reference is empty.
        if (boundary && boundary->PointInShape(point)) return platformObjects[i].get();
    }
    return nullptr;
}

// ---- The interior of the great engine ----

void LevelRenderJusticeInterior::Init(LevelControl* levelControl) {
    LevelRender::Init(levelControl);
    if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = kBackground;
}

// ---- The locked sphere and its force field ----

void LevelRenderLockedSphere::Init(LevelControl* levelControl) {
    LevelRender::Init(levelControl);
    // The link sits on the level, not on the scenery, so levels sharing this scenery can start it
    // in different states.
    const LevelRenderLockedSphereLink* link =
        levelControl ? levelControl->GetComponent<LevelRenderLockedSphereLink>() : nullptr;
    // Without a link the objects keep the active states the template gave them.
    if (!link) return;
    if (link->forceFieldIsOn) {
        SetupWithForceFieldOn();
    } else {
        SetupWithForceFieldOff();
    }
    // Independent of the force field: the emergency lights can be on in either state.
    if (link->emergencyLightsOn) LightsOn();
}

void LevelRenderLockedSphere::SetupWithForceFieldOn() {
    // Both setup methods write both lists, so the result does not depend on the previous state and
    // calling one twice changes nothing.
    SetAllActive(objectsWhenForceFieldIsOn, true);
    SetAllActive(objectsWhenForceFieldIsOff, false);
}

void LevelRenderLockedSphere::SetupWithForceFieldOff() {
    SetAllActive(objectsWhenForceFieldIsOn, false);
    SetAllActive(objectsWhenForceFieldIsOff, true);
}

void LevelRenderLockedSphere::LightsOn() {
    ActivateAll(lights);
}

engine::Routine LevelRenderLockedSphere::ActivateForceFieldRoutine() {
    if (activateForceFieldTrigger) activateForceFieldTrigger->Activate();
    // The trigger gets a quarter of a second before the objects are swapped. Until then the
    // scenery still shows its earlier state.
    co_await engine::WaitSeconds{0.25};
    SetupWithForceFieldOn();
}

// ---- The power core ----

void LevelRenderPowerCore::Init(LevelControl* levelControl) {
    LevelRender::Init(levelControl);
    // All weak spots begin with their effect running; WeakSpotDestroyed later turns them off one
    // at a time.
    for (const auto& trigger : weakSpotTriggers)
        if (trigger) trigger->Activate();
}

void LevelRenderPowerCore::WeakSpotDestroyed(CharacterStateControl* weakSpot) {
    // The weak spot must still be linked to its tile when this is called, since the tile is the
    // only source of the position.
    FieldElement* tile = weakSpot ? weakSpot->characterFieldElement.get() : nullptr;
    if (!tile) return;
    engine::SceneObject* locator = tile->terrainLocator.get();
    // The terrain locator is preferred and the tile's own position is the fallback.
    const engine::Vec3 at = locator ? locator->transform().position() : tile->transform().position();
    TriggerStandard* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& trigger : weakSpotTriggers) {
        if (!trigger) continue;
        // Squared distances order the triggers just as real ones would, without a root: 3 and 4
        // units compare as 9 and 16. On a tie the earlier trigger in the list is kept.
        const float d = (trigger->transform().position() - at).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = trigger.get();
        }
    }
    // There is no distance limit, so the closest trigger is taken however far away it is. Null
    // remains only when the list has no usable trigger.
    if (nearest) nearest->Deactivate();
}

void LevelRenderPowerCore::ActivatePowerCoreFX() {
    if (powerCoreFX) powerCoreFX->Activate();
}

void LevelRenderPowerCore::DeactivatePowerCoreFX() {
    if (powerCoreFX) powerCoreFX->Deactivate();
}

void LevelRenderPowerCore::ExplodeLevel() {
    SetAllActive(deactivateOnExplode, false);
    // Switches the renderers themselves, not their objects, unlike the list deactivated above.
    for (const auto& renderer : activateOnExplode)
        if (renderer) renderer->SetEnabled(true);
    for (const auto& core : powerCores)
        if (core) core->material()->SetFloat(kIllumProperty, 0.0f);
    // The music stops first, so the explosion is heard without it.
    engine::Audio::StopPlaylist();
    engine::Audio::PlaySound("PowerCore_Explodes");
}

// ---- The garden on fire ----

void LevelRenderRoseGardenFire::ExtinguishFlames() {
    if (fireFX) fireFX->Deactivate();
    // Writes straight into the world's settings and leaves the fog switch and mode alone, so it
    // relies on linear fog being on already. Applying the scenery's settings again would bring
    // back the fog values from before the fire was put out.
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.fogStartDistance = postFireFogNear;
    settings.fogEndDistance = postFireFogFar;
    settings.fogColor = postFireFogColor;
}

// ---- The escape pods ----

void LevelRenderShipEscapePods::Init(LevelControl* levelControl) {
    LevelRender::Init(levelControl);
    LongShakesOn();
}

// ---- The train ----

void LevelRenderTrainCockpit::ActivateDangerFX() {
    if (dangerLights) dangerLights->Activate();
    ActivateAll(spinningLights);
}

void LevelRenderTrainRoof::Awake() {
    if (engine::Animator* doc = decorativeDoc.get()) {
        doc->Play("DocHacks");
    } else {
        // A missing figure is only logged, and the scenery goes on without it.
        engine::Log::Error(kMissingDecorativeDoc);
    }
}

void LevelRenderTrainRoof::OpenDoor() {
    engine::Audio::PlaySound("TrainDoorOpen");
    // The door opens before the figure is looked up, so a missing figure cannot keep it shut.
    if (openDoor) openDoor->Activate();
    if (engine::Animator* doc = decorativeDoc.get()) {
        // Blends out of the animation started in Awake over a quarter of a second instead of
        // cutting to the idle pose.
        doc->CrossFade("Idle", 0.25f);
    } else {
        engine::Log::Error(kMissingDecorativeDoc);
    }
}

VQZ_COMPONENT(LevelRenderCoreEntryExplode, game::LevelRender) {
    VQZ_FIELDS(r, collapsePlatformFXTrigger, fallingDebrisController, deactivateOnCollapse, platformObjects,
               platformBoundaries);
    r.Operation("CollapsePlatform", &LevelRenderCoreEntryExplode::CollapsePlatform);
}

VQZ_COMPONENT(LevelRenderJusticeEngineBoss, game::LevelRender) {
    VQZ_FIELDS(r, revealInteriorTrigger);
}

VQZ_COMPONENT(LevelRenderJusticeInterior, game::LevelRender) {}

VQZ_COMPONENT(LevelRenderLockedSphere, game::LevelRender) {
    VQZ_FIELDS(r, objectsWhenForceFieldIsOn, objectsWhenForceFieldIsOff, lights, activateForceFieldTrigger);
    // Registered as a routine, not as a plain operation, because it waits partway through.
    r.RoutineNamed("ActivateForceFieldRoutine", &LevelRenderLockedSphere::ActivateForceFieldRoutine);
}

VQZ_COMPONENT(LevelRenderLockedSphereLink, engine::Component) {
    VQZ_FIELDS(r, forceFieldIsOn, emergencyLightsOn);
}

VQZ_COMPONENT(LevelRenderPowerCore, game::LevelRender) {
    VQZ_FIELDS(r, weakSpotTriggers, powerCoreFX, deactivateOnExplode, activateOnExplode, powerCores);
    r.Operation("ExplodeLevel", &LevelRenderPowerCore::ExplodeLevel);
}

VQZ_COMPONENT(LevelRenderRoseGardenFire, game::LevelRender) {
    VQZ_FIELDS(r, fireFX, postFireFogColor, postFireFogNear, postFireFogFar);
    r.Operation("ExtinguishFlames", &LevelRenderRoseGardenFire::ExtinguishFlames);
}

VQZ_COMPONENT(LevelRenderShipEscapePods, game::LevelRender) {}

VQZ_COMPONENT(LevelRenderTrainCockpit, game::LevelRender) {
    VQZ_FIELDS(r, dangerLights, spinningLights);
    r.Operation("ActivateDangerFX", &LevelRenderTrainCockpit::ActivateDangerFX);
}

VQZ_COMPONENT(LevelRenderTrainRoof, game::LevelRender) {
    VQZ_FIELDS(r, decorativeDoc, openDoor);
    r.Operation("OpenDoor", &LevelRenderTrainRoof::OpenDoor);
}

}  // namespace game
