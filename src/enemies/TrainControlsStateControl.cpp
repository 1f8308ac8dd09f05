// TrainControlsStateControl: the dormant controls and their release.
#include "enemies/TrainControlsStateControl.h"

#include "board/FieldElement.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"

namespace game {

// isVulnerable is also a template field. Clearing it here, after the base has set up, makes the
// controls start dormant whatever the template holds.
void TrainControlsStateControl::InitAfterGrid() {
    DestructibleBarrierStateControl::InitAfterGrid();
    isVulnerable = false;
    if (CharacterView* view = characterModelRef.get()) view->HealthBarDeactivate();
    disableUIInfoMessages = true;
    if (FieldElement* tile = characterFieldElement.get()) tile->allowCollectibleSpawn = false;
}

// Lifts the dormant state: damage, messages and the health bar come back. The ban on collectibles
// is not lifted, so the tile stays free of them after the release.
void TrainControlsStateControl::SetVulnerable() {
    isVulnerable = true;
    isPowerTarget = true;
    disableUIInfoMessages = false;
    if (CharacterView* view = characterModelRef.get()) {
        view->HealthBarActivate();
        // The danger look: sparks and smoke, as a damaged object shows them.
        view->SetDamageFX(true);
    }
}

void TrainControlsStateControl::KillCharacter(const KillOptions& options) {
    DestructibleBarrierStateControl::KillCharacter(options);
}

engine::Routine TrainControlsStateControl::ReceiveDamage(engine::Component* damageSource,
                                                         engine::Vec3 positionOfEnemy, int damage,
                                                         DamageOptions options) {
    // Tested before the base is entered, so a hit on dormant controls ends here and none of the
    // base's damage handling runs.
    if (!isVulnerable) co_return;
    co_await DestructibleBarrierStateControl::ReceiveDamage(damageSource, positionOfEnemy, damage,
                                                            std::move(options));
}

VQZ_COMPONENT(TrainControlsStateControl, game::DestructibleBarrierStateControl) {
    VQZ_FIELDS(r, isVulnerable);
}

}  // namespace game
