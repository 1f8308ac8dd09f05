// EnvironmentControl: the level scene's environment object. It loads the level's scenery in the variant
// that suits the platform and mode, makes it current and can swap to the table-top floating cube, and it
// hands out pooled short-lived effect triggers and a few single shared effect objects.
#pragma once

#include <memory>
#include <string>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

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
class TriggerActiveObject;
class TriggerNoAttack;
class TriggerPersistentEffectFX;
class TriggerPool;
class TriggerStandard;
class TriggerTileDrainFX;
class TutorialPath;

class EnvironmentControl : public engine::Component, public engine::SceneSingleton<EnvironmentControl> {
public:
    static constexpr const char* kShadowColorProperty = "_ShadowColor";

    engine::Ref<LevelRender> levelRender;  // the scenery now shown
    engine::Ref<LevelRender> levelRenderBase;
    engine::Ref<LevelRender> levelRenderARFloat;
    engine::Ref<FieldGridFlash> fieldGridFlash;
    bool disableFieldGridFlash = false;
    engine::Ref<TriggerActiveObject> activeObjectFX;
    engine::Ref<TriggerStandard> changedTileFX;
    engine::Ref<TriggerNoAttack> noAttackFX;
    engine::Color defaultShadowColor;
    engine::Ref<TriggerPool> targetIndicatorPool, tileSelectedPool, laserImpactPool, healthFlashPool,
        collectibleTrailPool, collectiblePopPool, shieldHitPool, shieldActivatePool, shieldActivateSmallPool,
        explodePlayerOrganic, explodePlayerTech, flippedHostilePool, pickupAutoCollectPool,
        pickupAutoCollectTrailPool, tutorialPathPool, beamDownFXPool, tileDrainPool, zerididTileHurtPool,
        tileDetonationPool, tileDetonationYellowPool, tileDetonationPurplePool, tileDetonationRedPool,
        tileDetonationGreenPool, tileDetonationZerididPool, damageIndicatorPool, freezingColdPool,
        aboutToMutatePool;
    engine::Ref<ExplodeLaserController> explodeLaserController;
    engine::Ref<TriggerStandard> targetGridFX;
    engine::Ref<CollectibleStaticMeshControl> collectibleStaticMesh;
    engine::Ref<LevelControl> levelControl;
    std::shared_ptr<engine::Material> dropShadowMaterial;

    static EnvironmentControl* instance() { return engine::SceneSingleton<EnvironmentControl>::instance(); }
    void OnEnable() override;
    // Gives the shared drop-shadow material back the colour it had before the level changed it.
    void OnDisable() override;

    // Called once by the level definition while it sets the level up; false when there is no scenery.
    bool Init(LevelControl* level);
    // The scenery template Init loads: the AR one in table-top mode, else the HI one off the mobile render
    // path, else the normal one (empty variants fall back).
    static std::string ChooseLevelRenderResource(const LevelControl& level, bool inARMode, bool mobileRender);
    void SetupLevelRender(LevelRender* newLevelRender, bool swapGrid);
    void SwitchToFloatingCube();
    void SwitchToBaseLevelRender();

    void ActivateFieldFlash(float time);
    void ShowTileChangeFX(FieldElement* fieldElement);
    void ShowLaserExplode(engine::Vec3 positionOfKiller, CharacterStateControl* target);
    void ShowTargetFXOnCharacter(Character* targetCharacter);

    TriggerStandard* GetTargetIndicator();
    TriggerStandard* GetTileSelectedFX();
    TriggerStandard* GetLaserImpactFX();
    TriggerStandard* GetHealthFlashFX();
    TriggerStandard* GetCollectibleTrailFX();
    TriggerStandard* GetCollectiblePopFX();
    TriggerStandard* GetShieldFX();
    TriggerStandard* GetShieldActivateFX();
    TriggerStandard* GetShieldActivateFXSmall();
    TriggerStandard* GetExplodePlayerOrganic();
    TriggerStandard* GetExplodePlayerTech();
    TriggerPersistentEffectFX* GetFlippedHostileFX();
    TriggerStandard* GetPickupAutoCollectFX();
    TriggerStandard* GetPickupAutoCollectTrailFX();
    TutorialPath* GetTutorialPathFX();
    TriggerStandard* GetBeamDownFX();
    TriggerTileDrainFX* GetTileDrainFX();
    TriggerStandard* GetZerididTileHurtFX();
    TriggerStandard* GetTileDetonationFX();
    TriggerStandard* GetTileDetonationExplodeFX(CollectibleType type);
    TriggerStandard* GetDamageIndicatorFX();
    TriggerStandard* GetFreezingColdFX();
    TriggerStandard* GetAboutToMutateFX();

private:
    engine::Routine ShowTargetFXRoutine(engine::Ref<Character> targetCharacter);
    LevelRender* InstantiateLevelRender(const std::string& path, LevelControl* level);
    static TriggerStandard* From(const engine::Ref<TriggerPool>& pool);
    bool shadowColorRead = false;
};

}  // namespace game
