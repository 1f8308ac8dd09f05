// EnvironmentEffects: the part of the level's environment object that the board and the rules use: the
// pooled short-lived effect triggers it hands out, a few single shared effect objects and the grid mesh that
// draws the tile collectibles. The level's EnvironmentControl derives from it and adds the scenery.
#pragma once

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class CharacterStateControl;
class CollectibleStaticMeshControl;
class FieldElement;
class TriggerActiveObject;
class TriggerNoAttack;
class TriggerPersistentEffectFX;
class TriggerPool;
class TriggerStandard;
class TriggerTileDrainFX;
class TutorialPath;

class EnvironmentEffects : public engine::Component, public engine::SceneSingleton<EnvironmentEffects> {
public:
    engine::Ref<TriggerActiveObject> activeObjectFX;
    engine::Ref<TriggerStandard> changedTileFX;
    engine::Ref<TriggerNoAttack> noAttackFX;
    engine::Ref<TriggerPool> targetIndicatorPool, tileSelectedPool, laserImpactPool, healthFlashPool,
        collectibleTrailPool, collectiblePopPool, shieldHitPool, shieldActivatePool, shieldActivateSmallPool,
        explodePlayerOrganic, explodePlayerTech, flippedHostilePool, pickupAutoCollectPool,
        pickupAutoCollectTrailPool, tutorialPathPool, beamDownFXPool, tileDrainPool, zerididTileHurtPool,
        tileDetonationPool, tileDetonationYellowPool, tileDetonationPurplePool, tileDetonationRedPool,
        tileDetonationGreenPool, tileDetonationZerididPool, damageIndicatorPool, freezingColdPool,
        aboutToMutatePool;
    engine::Ref<TriggerStandard> targetGridFX;
    // The grid mesh of the scenery now shown, which draws the tile collectibles; set with the scenery.
    engine::Ref<CollectibleStaticMeshControl> collectibleStaticMesh;

    static EnvironmentEffects* instance() { return engine::SceneSingleton<EnvironmentEffects>::instance(); }
    // Derived controllers that override these hooks call the base versions so the instance stays known.
    void OnEnable() override;
    void OnDisable() override;

    void ShowTileChangeFX(FieldElement* fieldElement);
    // Hands a laser death to the level's laser-death effect; false when the level has none, so the avatar
    // dies as by any other blow.
    virtual bool ShowLaserExplode(engine::Vec3 positionOfKiller, CharacterStateControl* target) {
        return false;
    }

    // Flashes the board's grid for `time` seconds, unless the level has switched the grid flash off.
    virtual void ActivateFieldFlash(float time) {}

    // The collision planes under a line effect: with `stopEarly` they stand at `stopAt` facing `origin`, so
    // the effect's particles end there; otherwise they go far below the board, out of the way.
    virtual void PlaceParticleCollisionPlanes(engine::SceneObject* effect, bool stopEarly,
                                              engine::Vec3 origin, engine::Vec3 stopAt) {}

    // The target marker and the grid's target effect on a character's model for a second.
    void ShowTargetFXOnCharacter(engine::Component* targetCharacter);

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

protected:
    static TriggerStandard* From(const engine::Ref<TriggerPool>& pool);

private:
    engine::Routine ShowTargetFXRoutine(engine::Ref<engine::Component> targetCharacter);
};

}  // namespace game
