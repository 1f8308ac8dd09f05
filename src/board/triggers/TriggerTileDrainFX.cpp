// TriggerTileDrainFX: choosing which school's particles a drain shows.
#include "board/triggers/TriggerTileDrainFX.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::ParticleSystem>& system, bool on) {
    if (engine::ParticleSystem* s = system.get()) s->gameObject()->SetActive(on);
}

}  // namespace

void TriggerTileDrainFX::SetPerType(SpecialType collectibleType) {
    Show(allFX, false);
    Show(healthFX, collectibleType == SpecialType::Health);
    Show(meleeFX, collectibleType == SpecialType::Melee);
    Show(rangedFX, collectibleType == SpecialType::Ranged);
    Show(mindFX, collectibleType == SpecialType::Will);
}

void TriggerTileDrainFX::Activate(SpecialType collectibleType) {
    SetPerType(collectibleType);
    // Only the shown school's particles are driven: a hidden system never plays, so it would never report
    // complete and the effect would never go back to its pool.
    GatherTargets();
    TriggerStandard::Activate();
}

void TriggerTileDrainFX::Activate() {
    Show(allFX, true);
    Show(healthFX, false);
    Show(meleeFX, false);
    Show(rangedFX, false);
    Show(mindFX, false);
    GatherTargets();
    TriggerStandard::Activate();
}

}  // namespace game

using game::TriggerTileDrainFX;

VQZ_COMPONENT(TriggerTileDrainFX, game::TriggerStandard) {
    VQZ_FIELDS(r, healthFX, meleeFX, rangedFX, mindFX, allFX);
}
