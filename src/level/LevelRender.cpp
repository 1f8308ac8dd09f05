// LevelRender: showing and hiding a scenery with its environment effects.
#include "level/LevelRender.h"

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "level/LevelControl.h"

namespace game {

void LevelRender::Init(LevelControl*) {
    instantiatedObjects.clear();
}

void LevelRender::ActivateLevelRender(LevelControl*) {
    ApplyAmbientLight();
    LoadEnvironmentFX();
    // The world's fog and reflection settings follow the scenery once the rest of the scenery is built.
}

void LevelRender::ApplyAmbientLight() const {
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    if (engine::PlatformFlags::isMobileRender()) {
        settings.ambientMode = engine::AmbientMode::Flat;
        settings.ambientLight = ambientColor;
    } else {
        settings.ambientMode = engine::AmbientMode::Trilight;
        settings.ambientSkyColor = ambientSkyColor;
        settings.ambientEquatorColor = ambientEquatorColor;
        settings.ambientGroundColor = ambientGroundColor;
    }
}

void LevelRender::LoadEnvironmentFX() {
    engine::SceneObject* parent = environmentFX ? environmentFX->gameObject() : gameObject();
    for (const auto& name : environmentFXPaths) {
        std::string path = kEnvironmentFXFolder + name;
        engine::SceneObject* tpl = engine::TemplateLoader::Load(path);
        if (!tpl) {
            engine::Log::Warning("{}: couldn't load environment effect {}", gameObject()->name, path);
            continue;
        }
        instantiatedObjects.emplace_back(engine::Instantiate(tpl, parent));
    }
    if (environmentFX) {
        environmentFX->GatherTargets();
        environmentFX->Activate();
    }
}

void LevelRender::DisableLevelRender() {
    for (const auto& object : instantiatedObjects)
        if (object) engine::Destroy(object.get());
    instantiatedObjects.clear();
    gameObject()->SetActive(false);
}

VQZ_COMPONENT(LevelRender, engine::Component) {
    VQZ_FIELDS(r, environmentFX, environmentFXPaths, shadowColor, jitterCamera, playShakesDuringEnemyTurn,
               customTrigger, ambientColor, ambientSkyColor, ambientEquatorColor, ambientGroundColor);
}

}  // namespace game
