// EnvironmentControl: choosing and switching the scenery, and the pooled effect getters.
#include "level/EnvironmentControl.h"

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/SceneLayers.h"
#include "board/triggers/TriggerActiveObject.h"
#include "board/triggers/TriggerNoAttack.h"
#include "board/triggers/TriggerPersistentEffectFX.h"
#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerTileDrainFX.h"
#include "board/triggers/TutorialPath.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "items/CollectibleControl.h"
#include "items/CollectibleStaticMeshControl.h"
#include "level/BoardLightmap.h"
#include "level/LevelControl.h"
#include "level/LevelRender.h"
#include "scene/CameraAnimControl.h"
#include "scene/ExplodeLaserController.h"
#include "scene/FieldGridFlash.h"
#include "scene/effects/GameplayEffects.h"

namespace game {

// The base class is enabled first and this object registers itself last. OnDisable runs the same
// two steps in the opposite order, so the instance is withdrawn before the base shuts down.
void EnvironmentControl::OnEnable() {
    EnvironmentEffects::OnEnable();
    engine::SceneSingleton<EnvironmentControl>::RegisterInstance(this);
}

void EnvironmentControl::OnDisable() {
    // Only a colour read from the material is given back; before Init there is nothing to restore.
    if (dropShadowMaterial && shadowColorRead)
        dropShadowMaterial->SetColor(kShadowColorProperty, defaultShadowColor);
    // Only Init fills this snapshot, so an object that was never initialised leaves the world's
    // settings alone. Resetting it lets a later Init take a new snapshot and stops a second
    // OnDisable from applying the old one again.
    if (settingsBeforeLevel) {
        engine::RenderSettings::Current() = *settingsBeforeLevel;
        settingsBeforeLevel.reset();
    }
    engine::SceneSingleton<EnvironmentControl>::ClearInstance(this);
    EnvironmentEffects::OnDisable();
}

// Each variant counts only if its path is non-empty. In AR mode with an empty AR path, a desktop
// render path still gets the HI scenery if there is one, and a mobile one gets the normal path.
// That last path is returned unchecked and may be empty.
std::string EnvironmentControl::ChooseLevelRenderResource(const LevelControl& level, bool inARMode,
                                                          bool mobileRender) {
    if (inARMode && !level.levelRenderResourceAR.empty()) return level.levelRenderResourceAR;
    if (!mobileRender && !level.levelRenderResourceHI.empty()) return level.levelRenderResourceHI;
    return level.levelRenderResource;
}

LevelRender* EnvironmentControl::InstantiateLevelRender(const std::string& path, LevelControl* level) {
    engine::SceneObject* tpl = engine::TemplateLoader::Load(path);
    // The template is checked before anything is instantiated, so a path without a LevelRender
    // leaves no stray object in the scene.
    LevelRender* tplRender = tpl ? tpl->GetComponentInChildren<LevelRender>(true) : nullptr;
    if (!tplRender) return nullptr;
    engine::SceneObject* made = engine::Instantiate(tpl);
    made->transform().SetParent(gameObject(), false);
    // The local transform is set outright, so the scenery sits exactly on the environment object
    // whatever placement its template was saved with.
    made->transform().SetLocalPosition(engine::Vec3{});
    made->transform().SetLocalRotation(engine::Quat{});
    made->transform().SetLocalScale(engine::Vec3{1, 1, 1});
    LevelRender* render = made->GetComponentInChildren<LevelRender>(true);
    render->Init(level);
    return render;
}

bool EnvironmentControl::Init(LevelControl* level) {
    levelControl = level;
    if (!level) return false;
    // Taken before any scenery is activated, and only if none is held. A repeated Init would
    // otherwise store the current scenery's light and fog as the ones to go back to.
    if (!settingsBeforeLevel) settingsBeforeLevel = engine::RenderSettings::Current();
    LevelSession* session = LevelSession::instance();
    bool inAR = session && session->inARMode();
    std::string path = ChooseLevelRenderResource(*level, inAR, engine::PlatformFlags::isMobileRender());

    // The colour has to be read before SetupLevelRender below writes the scenery's shadowColor
    // into the same material.
    if (dropShadowMaterial) {
        defaultShadowColor = dropShadowMaterial->GetColor(kShadowColorProperty);
        shadowColorRead = true;
    }
    // A placeholder scenery left in the scene goes at once, so the loaded one is the only one below.
    if (LevelRender* placeholder = GetComponentInChildren<LevelRender>(true))
        engine::Destroy(placeholder->gameObject());

    levelRenderBase = InstantiateLevelRender(path, level);
    if (!levelRenderBase) {
        engine::Log::Warning("couldn't load levelrender resource: {}", path);
        return false;
    }
    // With the current scenery cleared, SetupLevelRender neither takes its early exit for
    // unchanged scenery nor tries to disable an earlier one.
    levelRender.Reset();
    SetupLevelRender(levelRenderBase.get(), false);
    if (!inAR) return true;

    engine::Log::Info("Instantiating floating AR level");
    // The floating cube is built now but stays inactive until SwitchToFloatingCube. If it can't be
    // loaded, Init still succeeds and that switch later does nothing, because SetupLevelRender
    // ignores null.
    levelRenderARFloat = InstantiateLevelRender(LevelControl::levelRenderFloatingAR, level);
    if (levelRenderARFloat) {
        levelRenderARFloat->gameObject()->SetActive(false);
    } else {
        engine::Log::Warning("couldn't load levelrender resource: {}; staying on the level's own scenery",
                             LevelControl::levelRenderFloatingAR);
    }
    return true;
}

// Makes the given scenery the current one. swapGrid is false for the first set-up and true when
// scenery is exchanged during play, when collectibles and their shadows must be reset as well.
// Null or the scenery already shown changes nothing.
void EnvironmentControl::SetupLevelRender(LevelRender* newLevelRender, bool swapGrid) {
    if (!newLevelRender || newLevelRender == levelRender.get()) return;
    // The old scenery is disabled before the new one is activated, so whatever it undoes can't
    // overwrite what the new one sets.
    if (LevelRender* current = levelRender.get()) {
        current->DisableLevelRender();
        levelRender.Reset();
    }
    newLevelRender->gameObject()->SetActive(true);
    SetLayerInHierarchy(*newLevelRender->gameObject(), kLitGeometryLayer);
    newLevelRender->ActivateLevelRender(levelControl.get());

    // Read from the outgoing mesh before the next line replaces the reference. ResetShadows passes
    // it on, so light shadows stay light across a swap; with no earlier mesh it is false.
    bool previousShadowsLight = collectibleStaticMesh && collectibleStaticMesh->shadowsAreLight;
    collectibleStaticMesh = newLevelRender->GetComponentInChildren<CollectibleStaticMeshControl>(true);
    if (!collectibleStaticMesh)
        engine::Log::Error("The level render object needs to include a collectible static mesh!");
    // The board may already stand (a scenery swap) or follow later (the collectibles place the grid then).
    GameField* board = GameField::instance();
    if (collectibleStaticMesh && board) collectibleStaticMesh->PlaceOnBoard(*board);

    if (swapGrid) {
        if (CollectibleControl* collectibles = CollectibleControl::instance())
            collectibles->ResetCollectiblesInstant();
        if (collectibleStaticMesh) collectibleStaticMesh->ResetShadows(previousShadowsLight);
    }
    if (dropShadowMaterial) dropShadowMaterial->SetColor(kShadowColorProperty, newLevelRender->shadowColor);
    if (CameraAnimControl* camera = CameraAnimControl::instance()) {
        if (newLevelRender->jitterCamera) {
            camera->StartJitter();
        } else {
            camera->EndJitter();
        }
        camera->PlayLongShakesDuringEnemyTurns(newLevelRender->playShakesDuringEnemyTurn);
    }
    // Has to come before LightBoard, which takes its lights from levelRender and not from a
    // parameter.
    levelRender = newLevelRender;
    LightBoard();
}

void EnvironmentControl::LightBoard() {
    GameField* board = GameField::instance();
    LevelRender* render = levelRender.get();
    // During Init the board may be absent or still have no rows or columns; the call then ends
    // here without touching a lightmap.
    if (!board || !render || board->GameFieldCols() == 0 || board->GameFieldRows() == 0) return;
    // The scenery's baked lights light the board through its lightmap (they are off while it is shown).
    std::vector<const engine::Light*> baked;
    for (const auto& light : render->bakedLights)
        if (light) baked.push_back(light.get());
    BoardLightmap::Install(*board, baked);
}

void EnvironmentControl::SwitchToFloatingCube() {
    // Outside AR mode levelRenderARFloat is empty, so the call has no effect.
    SetupLevelRender(levelRenderARFloat.get(), true);
}

void EnvironmentControl::SwitchToBaseLevelRender() {
    SetupLevelRender(levelRenderBase.get(), true);
}

void EnvironmentControl::ActivateFieldFlash(float time) {
    if (disableFieldGridFlash || !fieldGridFlash) return;
    fieldGridFlash->Activate(time);
}

void EnvironmentControl::PlaceParticleCollisionPlanes(engine::SceneObject* effect, bool stopEarly,
                                                      engine::Vec3 origin, engine::Vec3 stopAt) {
    if (!effect) return;
    for (ParticleCollisionPlane* plane : effect->GetComponentsInChildren<ParticleCollisionPlane>(true)) {
        // With stopEarly the planes are placed from the origin and the stopping point. Otherwise
        // they drop 50 units below the origin: an effect at (2, 1, 3) gets its planes at (2, -49,
        // 3), unrotated, where they don't cut it short.
        if (stopEarly)
            plane->SetIntoPosition(origin, stopAt);
        else
            plane->SetIntoPosition(origin + engine::Vec3(0.0f, -kPlanesOutOfTheWay, 0.0f),
                                   engine::Quat::identity());
    }
}

bool EnvironmentControl::ShowLaserExplode(engine::Vec3 positionOfKiller, CharacterStateControl* target) {
    // False tells the caller that no laser effect was started.
    if (!explodeLaserController) return false;
    explodeLaserController->Activate(positionOfKiller, target);
    return true;
}

VQZ_COMPONENT(EnvironmentControl, game::EnvironmentEffects) {
    VQZ_FIELDS(r, fieldGridFlash, disableFieldGridFlash, explodeLaserController, dropShadowMaterial);
}

}  // namespace game
