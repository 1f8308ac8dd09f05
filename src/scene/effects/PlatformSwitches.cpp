// The platform switches' decisions.
#include "scene/effects/PlatformSwitches.h"

#include "engine/content/Reflection.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Antialiasing.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "save/SaveControl.h"

namespace game {

// Kept apart from isMobileRender because a desktop can run the mobile rendering path;
// DisableImageEffects treats that case differently from a phone.
bool PlatformUtility::isMobilePlatform() {
    return engine::PlatformFlags::isMobilePlatform();
}
bool PlatformUtility::isMobileRender() {
    return engine::PlatformFlags::isMobileRender();
}

// Replaces the renderer's whole material list. There is no fallback between the two lists: if the
// chosen one is empty, the renderer is left with no materials.
void MaterialsPerPlatform::Awake() {
    engine::Renderer* renderer = gameObject()->GetComponent<engine::Renderer>();
    if (!renderer) return;
    renderer->materials = isMobileRender() ? mobileMaterials : desktopMaterials;
}

// Decided by the rendering path, not the device: a desktop on the mobile path counts as Mobile
// here. The whole object is deactivated, not just this component.
void DisablePerPlatform::Awake() {
    const bool mobile = isMobileRender();
    if ((mobile && disableForPlatform == Platform::Mobile) ||
        (!mobile && disableForPlatform == Platform::Desktop))
        gameObject()->SetActive(false);
}

void DisableBufferFX::Start() {
    // The stored instance is tested first, so the setting is not asked for when there is none, and
    // the object then stays active.
    if (SaveControl::storedInstance() && SaveControl::GetCameraBlurDisabled()) gameObject()->SetActive(false);
}

// Setting 0 gives 0 samples and 1 gives 2; 2 and any unknown value, negative ones included, give
// 4.
int DisableImageEffects::SamplesFor(int setting) {
    switch (setting) {
        case 0:
            return 0;
        case 1:
            return 2;
        default:
            return 4;
    }
}

// A camera without the pass is left alone. For None the mode is still written, but has no effect
// while the pass is off.
void DisableImageEffects::ConfigureAntialiasing(engine::SceneObject& camera, int setting) {
    engine::Antialiasing* pass = camera.GetComponent<engine::Antialiasing>();
    if (!pass) return;
    pass->SetEnabled(setting != static_cast<int>(SaveControl::AntialiasingSetting::None));
    pass->mode = setting == static_cast<int>(SaveControl::AntialiasingSetting::Fast)
                     ? engine::AntialiasingMode::Supersample
                     : engine::AntialiasingMode::EdgeSearch;
}

// There are three outcomes: the desktop path only applies the stored anti-aliasing, a phone loses
// its image effects, and a desktop on the mobile path loses them but then has its anti-aliasing
// configured again.
void DisableImageEffects::Awake() {
    const int setting = static_cast<int>(SaveControl::GetAntialiasingSetting());
    if (!isMobileRender()) {
        ConfigureAntialiasing(*gameObject(), setting);
        return;
    }
    for (engine::ImageEffect* effect : gameObject()->GetComponentsInChildren<engine::ImageEffect>(true))
        effect->SetEnabled(false);
    // Must follow the loop above, so the stored setting has the last word on the pass.
    if (!isMobilePlatform()) ConfigureAntialiasing(*gameObject(), setting);
}

// Creates the object on first use if no instance is registered. The result is null when there is
// no current world, so callers must check it.
PlatformUtilitySingleton* PlatformUtilitySingleton::instance() {
    if (PlatformUtilitySingleton* found = engine::SceneSingleton<PlatformUtilitySingleton>::instance())
        return found;
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    return engine::SceneObject::Create("PlatformUtilitySingleton")->AddComponent<PlatformUtilitySingleton>();
}

void PlatformUtilitySingleton::Awake() {
    if (engine::World* world = engine::World::CurrentOrNull()) {
        // Only a root object is carried across scenes by itself; a child is left to its parent's
        // lifetime.
        if (!gameObject()->parent()) world->KeepAcrossScenes(gameObject());
        // Recorded before the check, so the first Update does not repeat it for the same scene.
        lastScene = world->ActiveScene().name();
    }
    CheckCameras();
}

// Detects a scene change by name, so loading a scene with the same name again does not trigger a
// new check.
void PlatformUtilitySingleton::Update() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || world->ActiveScene().name() == lastScene) return;
    lastScene = world->ActiveScene().name();
    CheckCameras();
}

void PlatformUtilitySingleton::CheckCameras() {
    // Reset first, so a check that does not apply reports 0 rather than the previous count. That
    // is the result with the default override, Disabled.
    checked = 0;
    if (!ensureForwardRenderForMobile || overrideSettings != OverrideSettings::Mobile) return;
    // Every camera of this renderer draws forward; the check only counts the cameras it would set.
    checked = static_cast<int>(engine::Camera::allCameras().size());
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(PlatformUtility, engine::Component) {}
VQZ_COMPONENT(MaterialsPerPlatform, PlatformUtility) {
    VQZ_FIELDS(r, mobileMaterials, desktopMaterials);
}
VQZ_COMPONENT(DisablePerPlatform, PlatformUtility) {
    VQZ_FIELDS(r, disableForPlatform);
}
VQZ_COMPONENT(DisableBufferFX, engine::Component) {}
VQZ_COMPONENT(DisableImageEffects, PlatformUtility) {}
// lastScene and checked are not listed; Awake works them out.
VQZ_COMPONENT(PlatformUtilitySingleton, engine::Component) {
    VQZ_FIELDS(r, overrideSettings, ensureForwardRenderForMobile);
}
