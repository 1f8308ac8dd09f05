// EnvironmentEffects: the level environment's pooled short-lived effect triggers.
#include "board/EnvironmentEffects.h"

#include "board/FieldElement.h"
#include "board/triggers/TriggerActiveObject.h"
#include "board/triggers/TriggerNoAttack.h"
#include "board/triggers/TriggerPersistentEffectFX.h"
#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "board/triggers/TriggerTileDrainFX.h"
#include "board/triggers/TutorialPath.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

// Registers itself as the scene's instance while enabled and gives callers effect triggers from
// its pools. The getters go through From, which turns an unset pool into null, so callers check
// the result before using it. A getter neither places nor starts the trigger; that is the caller's
// job, as ShowTargetFXRoutine does with the target indicator. Two effects, for a changed tile and
// for the grid under a target, are single shared objects that are moved to each new place instead
// of being drawn from a pool.
void EnvironmentEffects::OnEnable() {
    engine::SceneSingleton<EnvironmentEffects>::RegisterInstance(this);
}

void EnvironmentEffects::OnDisable() {
    engine::SceneSingleton<EnvironmentEffects>::ClearInstance(this);
}

void EnvironmentEffects::ShowTileChangeFX(FieldElement* fieldElement) {
    // One object serves all tiles, so a second change takes the effect away from the first tile.
    // It is moved before it is activated, so that it starts at the new place.
    if (!changedTileFX || !fieldElement) return;
    changedTileFX->transform().SetPosition(fieldElement->transform().position());
    changedTileFX->Activate();
}

TriggerStandard* EnvironmentEffects::From(const engine::Ref<TriggerPool>& pool) {
    return pool ? pool->GetTrigger() : nullptr;
}

void EnvironmentEffects::ShowTargetFXOnCharacter(engine::Component* targetCharacter) {
    // The routine reads the target's transform without a check of its own, so null has to be
    // turned away here.
    if (!targetCharacter) return;
    StartRoutine(ShowTargetFXRoutine(engine::Ref<engine::Component>(targetCharacter)));
}

engine::Routine EnvironmentEffects::ShowTargetFXRoutine(engine::Ref<engine::Component> targetCharacter) {
    // Read once: the effects stay where the character stood, even if it moves during the next
    // second. The target isn't used after this line, so it may disappear during the wait.
    const engine::Vec3 position = targetCharacter->transform().position();
    if (targetGridFX) {
        targetGridFX->transform().SetPosition(position);
        targetGridFX->Activate();
    }
    // Held in a Ref because it is used again after the wait, when the trigger may be gone; the
    // second check below covers that. A level without this pool still gets the grid effect.
    engine::Ref<TriggerStandard> indicator = GetTargetIndicator();
    if (indicator) {
        indicator->transform().SetPosition(position);
        indicator->Activate();
    }
    co_await engine::WaitSeconds{1.0};
    // Only the indicator is switched off here; the shared grid effect is activated above and then
    // left to itself.
    if (indicator) indicator->Deactivate();
}

TriggerStandard* EnvironmentEffects::GetTargetIndicator() {
    return From(targetIndicatorPool);
}
TriggerStandard* EnvironmentEffects::GetTileSelectedFX() {
    return From(tileSelectedPool);
}
TriggerStandard* EnvironmentEffects::GetLaserImpactFX() {
    return From(laserImpactPool);
}
TriggerStandard* EnvironmentEffects::GetHealthFlashFX() {
    return From(healthFlashPool);
}
TriggerStandard* EnvironmentEffects::GetCollectibleTrailFX() {
    return From(collectibleTrailPool);
}
TriggerStandard* EnvironmentEffects::GetCollectiblePopFX() {
    return From(collectiblePopPool);
}
TriggerStandard* EnvironmentEffects::GetShieldFX() {
    return From(shieldHitPool);
}
TriggerStandard* EnvironmentEffects::GetShieldActivateFX() {
    return From(shieldActivatePool);
}
TriggerStandard* EnvironmentEffects::GetShieldActivateFXSmall() {
    return From(shieldActivateSmallPool);
}
TriggerStandard* EnvironmentEffects::GetExplodePlayerOrganic() {
    return From(explodePlayerOrganic);
}
TriggerStandard* EnvironmentEffects::GetExplodePlayerTech() {
    return From(explodePlayerTech);
}
TriggerPersistentEffectFX* EnvironmentEffects::GetFlippedHostileFX() {
    // Null has two causes here: the pool gave nothing, or its trigger is of another type. In the
    // second case the trigger has already been requested from the pool when the cast fails. The
    // tutorial path and tile drain getters work the same way.
    return dynamic_cast<TriggerPersistentEffectFX*>(From(flippedHostilePool));
}
TriggerStandard* EnvironmentEffects::GetPickupAutoCollectFX() {
    return From(pickupAutoCollectPool);
}
TriggerStandard* EnvironmentEffects::GetPickupAutoCollectTrailFX() {
    return From(pickupAutoCollectTrailPool);
}
TutorialPath* EnvironmentEffects::GetTutorialPathFX() {
    return dynamic_cast<TutorialPath*>(From(tutorialPathPool));
}
TriggerStandard* EnvironmentEffects::GetBeamDownFX() {
    return From(beamDownFXPool);
}
TriggerTileDrainFX* EnvironmentEffects::GetTileDrainFX() {
    return dynamic_cast<TriggerTileDrainFX*>(From(tileDrainPool));
}
TriggerStandard* EnvironmentEffects::GetZerididTileHurtFX() {
    return From(zerididTileHurtPool);
}
TriggerStandard* EnvironmentEffects::GetTileDetonationFX() {
    return From(tileDetonationPool);
}
TriggerStandard* EnvironmentEffects::GetDamageIndicatorFX() {
    return From(damageIndicatorPool);
}
TriggerStandard* EnvironmentEffects::GetFreezingColdFX() {
    return From(freezingColdPool);
}
TriggerStandard* EnvironmentEffects::GetAboutToMutateFX() {
    return From(aboutToMutatePool);
}

// Picks the pool by the collectible's colour: Melee, for example, leads to the yellow pool and
// Ranged to the purple one. A known type whose pool is unset gives null without a warning.
TriggerStandard* EnvironmentEffects::GetTileDetonationExplodeFX(CollectibleType type) {
    switch (type) {
        case CollectibleType::Health:
            return From(tileDetonationRedPool);
        case CollectibleType::Will:
            return From(tileDetonationGreenPool);
        case CollectibleType::Melee:
            return From(tileDetonationYellowPool);
        case CollectibleType::Ranged:
            return From(tileDetonationPurplePool);
        case CollectibleType::Zeridid:
            return From(tileDetonationZerididPool);
    }
    // Reached only by a value outside the five cases, such as a number cast to the enum. The
    // switch has no default label, so a compiler with switch warnings on can point out a newly
    // added type.
    engine::Log::Warning(
        "Unhandled tile type in EnvironmentControl.GetTileDetonateExplodeFX. need to add a new fx pool?");
    return nullptr;
}

VQZ_COMPONENT(EnvironmentEffects, engine::Component) {
    // A new pool has to be added to this list as well as to the class. collectibleStaticMesh is
    // absent because it is set along with the scenery.
    VQZ_FIELDS(r, activeObjectFX, changedTileFX, noAttackFX, targetIndicatorPool, tileSelectedPool,
               laserImpactPool, healthFlashPool, collectibleTrailPool, collectiblePopPool, shieldHitPool,
               shieldActivatePool, shieldActivateSmallPool, explodePlayerOrganic, explodePlayerTech,
               flippedHostilePool, pickupAutoCollectPool, pickupAutoCollectTrailPool, tutorialPathPool,
               beamDownFXPool, tileDrainPool, zerididTileHurtPool, tileDetonationPool,
               tileDetonationYellowPool, tileDetonationPurplePool, tileDetonationRedPool,
               tileDetonationGreenPool, tileDetonationZerididPool, damageIndicatorPool, freezingColdPool,
               aboutToMutatePool, targetGridFX);
}

}  // namespace game
