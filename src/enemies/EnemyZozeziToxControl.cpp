// EnemyZozeziToxControl: decontamination of the toxic zozezi.
#include "enemies/EnemyZozeziToxControl.h"

#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerStandard.h"
#include "combat/WeaponMeleeKinds.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"

namespace game {

// Plays the health flash on the character's tile, then tells the avatar and the claws to
// decontaminate; each step is skipped by itself when its object is absent.
void EnemyZozeziToxControl::Decontaminate() {
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    if (TriggerStandard* flash = environment ? environment->GetHealthFlashFX() : nullptr) {
        // Moved before it is activated, so the flash starts on this tile and not where it last
        // played.
        flash->transform().SetPosition(enemy_kinds::TilePosition(characterFieldElement.get()));
        flash->Activate();
    }
    if (ZozeziView* view = KindView<ZozeziView>(this)) view->Decontaminate();
    if (auto* claws = dynamic_cast<WeaponMeleeZozeziTox*>(weapon.get())) claws->Decontaminate();
    // Set even if the flash, avatar or claws were missing.
    cleaned = true;
}

}  // namespace game

using game::EnemyZozeziToxControl;

VQZ_COMPONENT(EnemyZozeziToxControl, game::EnemyStateControl) {}
