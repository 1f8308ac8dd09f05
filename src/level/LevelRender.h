// LevelRender: a level's scenery: the surroundings of the board, the environment effects loaded beside it,
// the drop-shadow colour and the camera behaviour while it is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class LevelControl;
class TriggerStandard;

class LevelRender : public engine::Component {
public:
    static constexpr const char* kEnvironmentFXFolder = "Prefabs/EnvironmentFX/";

    // The world's ambient light while the scenery is shown: flat on the mobile render path, sky, equator and
    // ground colours on the desktop path.
    engine::Color ambientColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color ambientSkyColor = engine::Color::white();
    engine::Color ambientEquatorColor = engine::Color::white();
    engine::Color ambientGroundColor = engine::Color::white();
    engine::Ref<TriggerStandard> environmentFX;
    std::vector<std::string> environmentFXPaths;  // names under "Prefabs/EnvironmentFX/"
    engine::Color shadowColor{0.2117647f, 0.156862f, 0.160784f, 1.0f};
    bool jitterCamera = false;
    bool playShakesDuringEnemyTurn = false;
    engine::Ref<TriggerStandard> customTrigger;
    // Environment effects loaded by this scenery; destroyed when it is disabled.
    std::vector<engine::Ref<engine::SceneObject>> instantiatedObjects;

    // Called once right after the environment instantiates the scenery.
    virtual void Init(LevelControl* levelControl);
    void ActivateLevelRender(LevelControl* levelControl);
    void DisableLevelRender();
    void LoadEnvironmentFX();
    void ApplyAmbientLight() const;
};

}  // namespace game
