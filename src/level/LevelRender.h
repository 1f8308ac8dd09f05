// LevelRender: a level's scenery: the surroundings of the board, the lights, reflections and fog the world
// takes while it is shown, the environment effects loaded beside it, the drop-shadow colour and the camera
// behaviour, and a custom trigger that level scripts fire.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
class Material;
class SceneObject;
class Texture;
}  // namespace engine

namespace game {

class LevelControl;
class TriggerStandard;

class LevelRender : public engine::Component {
public:
    static constexpr const char* kEnvironmentFXFolder = "Prefabs/EnvironmentFX/";

    // Lights whose effect is baked into the lightmaps: switched off while the scenery is shown.
    std::vector<engine::Ref<engine::Light>> bakedLights;
    // The world's ambient light while the scenery is shown: flat on the mobile render path, sky, equator and
    // ground colours on the desktop path.
    engine::Color ambientColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color ambientSkyColor = engine::Color::white();
    engine::Color ambientEquatorColor = engine::Color::white();
    engine::Color ambientGroundColor = engine::Color::white();
    engine::Ref<engine::Light> realtimeLight;
    std::vector<std::string> sfxOnLoad;  // carried by the template; nothing here plays them
    engine::Ref<TriggerStandard> environmentFX;
    std::vector<std::string> environmentFXPaths;  // names under "Prefabs/EnvironmentFX/"
    engine::Color shadowColor{0.2117647f, 0.156862f, 0.160784f, 1.0f};
    bool useLinearFog = false;
    bool useHeightFogIfDesktop = true;
    float height = 1.0f;
    float heightDensity = 0.5f;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 15.0f;
    float fogEnd = 60.0f;
    bool jitterCamera = false;
    bool playShakesDuringEnemyTurn = false;
    std::string fxPrefix;  // carried by the template; nothing here reads it
    std::shared_ptr<engine::Texture> optionalReflectionForDesktop;
    bool alsoUseReflectionInMobile = false;
    float reflectionIntensity = 1.0f;
    std::shared_ptr<engine::Material> optionalSkyboxForDesktop;
    engine::Ref<TriggerStandard> customTrigger;
    // Environment effects loaded by this scenery; destroyed when it is disabled.
    std::vector<engine::Ref<engine::SceneObject>> instantiatedObjects;

    // Called once right after the environment instantiates the scenery.
    virtual void Init(LevelControl* levelControl);
    // The scenery becomes current: its effects are loaded anew and the world takes its settings.
    void ActivateLevelRender(LevelControl* levelControl);
    // Another scenery becomes current: the effects go and the scenery is switched off.
    void DisableLevelRender();
    void LoadEnvironmentFX();
    void ApplyLevelRenderSettingsToWorld(LevelControl* levelControl);

private:
    void ApplyAmbientAndReflection() const;
    void ApplyFog() const;
};

}  // namespace game
