// The platform switches: the two questions every difference between phones and desktops is decided by, and
// the scene components that switch materials, objects and camera settings by them; PlatformUtilitySingleton
// keeps cameras on forward rendering where a mobile override asks for it.
#pragma once

#include <memory>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Material;
}

namespace game {

namespace platform_detail {
VQZ_ENUM(Platform, Mobile = 0, Desktop = 1)
VQZ_ENUM(OverrideSettings, Disabled = 0, Mobile = 1, Desktop = 2)
}  // namespace platform_detail

class PlatformUtility : public engine::Component {
public:
    using Platform = platform_detail::Platform;
    // Fixed for the run (`--mobile` switches both on).
    static bool isMobilePlatform();
    static bool isMobileRender();
};

class MaterialsPerPlatform : public PlatformUtility {
public:
    std::vector<std::shared_ptr<engine::Material>> mobileMaterials;
    std::vector<std::shared_ptr<engine::Material>> desktopMaterials;
    void Awake() override;
};

class DisablePerPlatform : public PlatformUtility {
public:
    Platform disableForPlatform = Platform::Mobile;
    void Awake() override;
};

class DisableBufferFX : public engine::Component {
public:
    void Start() override;
};

// On a camera: its anti-aliasing pass follows the stored setting, and on the cheaper rendering path every
// image effect on the camera and below is switched off (the anti-aliasing is kept, as set, on a desktop
// running that path). This renderer draws forward only, so the forward switch has nothing to do.
class DisableImageEffects : public PlatformUtility {
public:
    void Awake() override;
    // The anti-aliasing samples for a stored setting (None 0, Fast 1, Good 2).
    static int SamplesFor(int setting);
    // The camera's anti-aliasing pass for a stored setting: None switches it off, Fast smooths, Good (or
    // any other value) searches the edges.
    static void ConfigureAntialiasing(engine::SceneObject& camera, int setting);
};

class PlatformUtilitySingleton : public engine::Component,
                                 public engine::SceneSingleton<PlatformUtilitySingleton> {
public:
    using OverrideSettings = platform_detail::OverrideSettings;
    static constexpr bool m_DebugARMode = false;

    OverrideSettings overrideSettings = OverrideSettings::Disabled;
    bool ensureForwardRenderForMobile = true;

    static PlatformUtilitySingleton* instance();
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Update() override;
    // How many cameras the last check set to forward rendering.
    int camerasChecked() const { return checked; }

private:
    void CheckCameras();
    std::string lastScene;
    int checked = 0;
};

}  // namespace game
