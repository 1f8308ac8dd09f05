// LevelRenderVariants: sceneries with scripted moments of their own (a collapsing platform, a power core
// that explodes, a force field, fire that goes out, train doors and danger lights), and the link a level
// definition carries to set the locked sphere's starting state.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "level/LevelRender.h"

namespace engine {
class Animator;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class CharacterStateControl;
class SpinningLight;
class WayPointPath;

class LevelRenderCoreEntryExplode : public LevelRender {
public:
    engine::Ref<TriggerStandard> collapsePlatformFXTrigger;
    engine::Ref<engine::SceneObject> fallingDebrisController;
    std::vector<engine::Ref<engine::SceneObject>> deactivateOnCollapse;
    std::vector<engine::Ref<engine::SceneObject>> platformObjects;
    std::vector<engine::Ref<WayPointPath>> platformBoundaries;  // one per platform object

    void Init(LevelControl* levelControl) override;
    void CollapsePlatform();
    // The platform whose boundary holds the object's position: the first in list order; none without.
    engine::SceneObject* GetPlatformForObjectInWorld(const engine::Transform& object) const;
};

class LevelRenderJusticeEngineBoss : public LevelRender {
public:
    engine::Ref<TriggerStandard> revealInteriorTrigger;
};

class LevelRenderJusticeInterior : public LevelRender {
public:
    static constexpr engine::Color kBackground{0.4509804f, 0.18431373f, 0.6039216f, 1.0f};
    void Init(LevelControl* levelControl) override;
};

class LevelRenderLockedSphere : public LevelRender {
public:
    std::vector<engine::Ref<engine::SceneObject>> objectsWhenForceFieldIsOn;
    std::vector<engine::Ref<engine::SceneObject>> objectsWhenForceFieldIsOff;
    std::vector<engine::Ref<SpinningLight>> lights;
    engine::Ref<TriggerStandard> activateForceFieldTrigger;

    void Init(LevelControl* levelControl) override;
    void SetupWithForceFieldOn();
    void SetupWithForceFieldOff();
    void LightsOn();
    engine::Routine ActivateForceFieldRoutine();
};

// Placed on a level definition: how the locked sphere scenery starts in that level.
class LevelRenderLockedSphereLink : public engine::Component {
public:
    bool forceFieldIsOn = false;
    bool emergencyLightsOn = false;
};

class LevelRenderPowerCore : public LevelRender {
public:
    static constexpr const char* kIllumProperty = "_IllumMultiply";
    std::vector<engine::Ref<TriggerStandard>> weakSpotTriggers;
    engine::Ref<TriggerStandard> powerCoreFX;
    std::vector<engine::Ref<engine::SceneObject>> deactivateOnExplode;
    std::vector<engine::Ref<engine::Renderer>> activateOnExplode;
    std::vector<engine::Ref<engine::Renderer>> powerCores;

    void Init(LevelControl* levelControl) override;
    // Puts out the weak spot trigger nearest to the destroyed weak spot's tile.
    void WeakSpotDestroyed(CharacterStateControl* weakSpot);
    void ActivatePowerCoreFX();
    void DeactivatePowerCoreFX();
    void ExplodeLevel();
};

class LevelRenderRoseGardenFire : public LevelRender {
public:
    engine::Ref<TriggerStandard> fireFX;
    engine::Color postFireFogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float postFireFogNear = 15.0f;
    float postFireFogFar = 60.0f;

    void ExtinguishFlames();
};

class LevelRenderShipEscapePods : public LevelRender {
public:
    void Init(LevelControl* levelControl) override;
};

class LevelRenderTrainCockpit : public LevelRender {
public:
    engine::Ref<TriggerStandard> dangerLights;
    std::vector<engine::Ref<SpinningLight>> spinningLights;

    void ActivateDangerFX();
};

class LevelRenderTrainRoof : public LevelRender {
public:
    static constexpr const char* kMissingDecorativeDoc =
        "Decorative Doc in LevelRenderTrainRoof has not been set! It's null.";
    engine::Ref<engine::Animator> decorativeDoc;
    engine::Ref<TriggerStandard> openDoor;

    void Awake() override;
    void OpenDoor();
};

}  // namespace game
