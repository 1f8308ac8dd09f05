// LevelRender: showing and hiding a scenery: its effects, lights, ambient light, reflection and fog.
#include "level/LevelRender.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "level/LevelControl.h"
#include "level/PrefabLightmapData.h"
#include "engine/render/HeightFog.h"

namespace game {

// Puts a scenery's look onto the world and takes its loaded effects away again. Activation loads
// the environment effects, then writes lights, ambient light, reflection and fog into the global
// render settings, choosing between a mobile and a desktop path. Those settings are shared by the
// whole world, so each scenery overwrites what the last one left. The list of instantiated effects
// links the two ends: loading fills it and disabling destroys what it holds.
void LevelRender::Init(LevelControl*) {
    instantiatedObjects.clear();
    if (PrefabLightmapData* lightmaps = GetComponent<PrefabLightmapData>()) lightmaps->Init();
}

void LevelRender::ActivateLevelRender(LevelControl* levelControl) {
    LoadEnvironmentFX();
    ApplyLevelRenderSettingsToWorld(levelControl);
}

void LevelRender::LoadEnvironmentFX() {
    // Effects hang under the trigger when there is one, otherwise directly under the scenery.
    engine::SceneObject* parent = environmentFX ? environmentFX->gameObject() : gameObject();
    for (const auto& name : environmentFXPaths) {
        std::string path = kEnvironmentFXFolder + name;
        engine::SceneObject* tpl = engine::TemplateLoader::Load(path);
        if (!tpl) {
            // A template that fails to load costs only its own effect; the remaining names are
            // still tried.
            engine::Log::Warning("{}: couldn't load environment effect {}", gameObject()->name, path);
            continue;
        }
        engine::SceneObject* made = engine::Instantiate(tpl);
        if (!made) continue;
        // The effect keeps its own scale and sits at the trigger's origin.
        made->transform().SetParent(parent, false);
        made->transform().SetLocalPosition(engine::Vec3{});
        instantiatedObjects.emplace_back(made);
    }
    // Comes after the loop so that the new effects are already attached when the trigger gathers
    // its targets and fires.
    if (environmentFX) {
        environmentFX->GatherTargets();
        environmentFX->Activate();
    }
}

void LevelRender::ApplyAmbientAndReflection() const {
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    // The mobile path takes one flat colour and returns early, so the three-colour ambient, the
    // reflection intensity and the skybox are desktop matters.
    if (engine::PlatformFlags::isMobileRender()) {
        settings.ambientMode = engine::AmbientMode::Flat;
        settings.ambientLight = ambientColor;
        if (alsoUseReflectionInMobile) {
            settings.defaultReflectionMode = engine::ReflectionMode::Custom;
            settings.customReflection = optionalReflectionForDesktop;
        } else {
            settings.defaultReflectionMode = engine::ReflectionMode::Skybox;
            // Cleared explicitly, or the custom reflection of an earlier scenery would stay
            // referenced in the shared settings.
            settings.customReflection = nullptr;
        }
        return;
    }
    settings.ambientMode = engine::AmbientMode::Trilight;
    settings.ambientSkyColor = ambientSkyColor;
    settings.ambientEquatorColor = ambientEquatorColor;
    settings.ambientGroundColor = ambientGroundColor;
    settings.defaultReflectionMode = engine::ReflectionMode::Custom;
    settings.customReflection = optionalReflectionForDesktop;
    settings.reflectionIntensity = reflectionIntensity;
    if (optionalSkyboxForDesktop) {
        if (engine::Camera* camera = engine::Camera::main())
            camera->clearFlags = engine::CameraClearFlags::Skybox;
        settings.skybox = optionalSkyboxForDesktop;
    }
}

void LevelRender::ApplyFog() const {
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    // Written even when false, so that a scenery without fog switches off the fog of the one
    // before it.
    settings.fog = useLinearFog;
    if (!engine::PlatformFlags::isMobileRender()) {
        engine::Camera* camera = engine::Camera::main();
        // Height fog is optional: without a main camera, or without the component on it, only the
        // linear fog below applies.
        if (engine::HeightFog* heightFog = camera ? camera->GetComponent<engine::HeightFog>() : nullptr) {
            heightFog->SetEnabled(useLinearFog);
            if (useLinearFog) {
                heightFog->heightFog = useHeightFogIfDesktop;
                heightFog->heightDensity = heightDensity;
                heightFog->height = height;
            }
        }
    }
    // With fog off, its mode, distances and colour have no effect and are left as they were.
    if (!useLinearFog) return;
    settings.fogMode = engine::FogMode::Linear;
    settings.fogStartDistance = fogStart;
    settings.fogEndDistance = fogEnd;
    settings.fogColor = fogColor;
}

void LevelRender::ApplyLevelRenderSettingsToWorld(LevelControl*) {
    for (const auto& light : bakedLights) {
        // A null entry is reported and skipped, so the other baked lights are still switched off
        // and do not light the scene twice.
        if (!light) {
            engine::Log::Error("LevelRender {} has a null baked light. why? Rebake it?", gameObject()->name);
            continue;
        }
        light->SetEnabled(false);
    }
    ApplyAmbientAndReflection();
    if (engine::Light* light = realtimeLight.get()) {
        light->gameObject()->SetActive(true);
        light->SetEnabled(true);
        // On mobile the realtime light loses its shadows here, whatever its template says; the
        // warning appears only when there was something to remove.
        if (engine::PlatformFlags::isMobileRender() && light->shadows != engine::LightShadows::None) {
            engine::Log::Warning(
                "Disabling shadows on realtime light... You should probably disable this in the prefab.");
            light->shadows = engine::LightShadows::None;
        }
    }
    // The table-top board floats in the room: fog would hide it.
    LevelSession* session = LevelSession::instance();
    // Returns before ApplyFog, which would write useLinearFog over the value just set.
    if (session && session->inARMode()) {
        engine::RenderSettings::Current().fog = false;
        return;
    }
    ApplyFog();
}

void LevelRender::DisableLevelRender() {
    for (const auto& object : instantiatedObjects)
        if (object) engine::Destroy(object.get());
    // Activation only appends to this list, so without clearing it the dead references would pile
    // up each time the scenery is shown.
    instantiatedObjects.clear();
    gameObject()->SetActive(false);
}

VQZ_COMPONENT(LevelRender, engine::Component) {
    VQZ_FIELDS(r, bakedLights, ambientColor, ambientSkyColor, ambientEquatorColor, ambientGroundColor,
               realtimeLight, sfxOnLoad, environmentFX, environmentFXPaths, shadowColor, useLinearFog,
               useHeightFogIfDesktop, height, heightDensity, fogColor, fogStart, fogEnd, jitterCamera,
               playShakesDuringEnemyTurn, fxPrefix, optionalReflectionForDesktop, alsoUseReflectionInMobile,
               reflectionIntensity, optionalSkyboxForDesktop, customTrigger);
}

}  // namespace game
