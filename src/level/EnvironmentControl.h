// EnvironmentControl: the level scene's environment object. It loads the level's scenery in the variant
// that suits the platform and mode, makes it current and can swap to the table-top floating cube, and it
// hands out pooled short-lived effect triggers and a few single shared effect objects.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "board/Enumerations.h"
#include "board/EnvironmentEffects.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/render/RenderSettings.h"

namespace engine {
class Material;
}

namespace game {

class Character;
class CharacterStateControl;
class CollectibleStaticMeshControl;
class ExplodeLaserController;
class FieldElement;
class FieldGridFlash;
class LevelControl;
class LevelRender;
class TriggerStandard;

class EnvironmentControl : public EnvironmentEffects, public engine::SceneSingleton<EnvironmentControl> {
public:
    static constexpr const char* kShadowColorProperty = "_ShadowColor";
    // How far below the effect a free line effect's collision planes go.
    static constexpr float kPlanesOutOfTheWay = 50.0f;

    engine::Ref<LevelRender> levelRender;  // the scenery now shown
    engine::Ref<LevelRender> levelRenderBase;
    engine::Ref<LevelRender> levelRenderARFloat;
    engine::Ref<FieldGridFlash> fieldGridFlash;
    bool disableFieldGridFlash = false;
    engine::Color defaultShadowColor;
    engine::Ref<ExplodeLaserController> explodeLaserController;
    engine::Ref<LevelControl> levelControl;
    std::shared_ptr<engine::Material> dropShadowMaterial;

    static EnvironmentControl* instance() { return engine::SceneSingleton<EnvironmentControl>::instance(); }
    void OnEnable() override;
    // Gives the shared drop-shadow material back the colour it had before the level changed it, and the
    // world its light and fog, so the next scene does not inherit the scenery's.
    void OnDisable() override;

    // Called once by the level definition while it sets the level up; false when there is no scenery.
    bool Init(LevelControl* level);
    // The scenery template Init loads: the AR one in table-top mode, else the HI one off the mobile render
    // path, else the normal one (empty variants fall back).
    static std::string ChooseLevelRenderResource(const LevelControl& level, bool inARMode, bool mobileRender);
    void SetupLevelRender(LevelRender* newLevelRender, bool swapGrid);
    // Bakes the current scenery's baked lights over the board into its lightmap; nothing before the board
    // stands (the level calls it again once its board is loaded).
    void LightBoard();
    void SwitchToFloatingCube();
    void SwitchToBaseLevelRender();

    void ActivateFieldFlash(float time) override;
    void PlaceParticleCollisionPlanes(engine::SceneObject* effect, bool stopEarly, engine::Vec3 origin,
                                      engine::Vec3 stopAt) override;
    bool ShowLaserExplode(engine::Vec3 positionOfKiller, CharacterStateControl* target) override;

private:
    LevelRender* InstantiateLevelRender(const std::string& path, LevelControl* level);
    bool shadowColorRead = false;
    std::optional<engine::RenderSettings> settingsBeforeLevel;
};

}  // namespace game
