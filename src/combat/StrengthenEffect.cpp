// StrengthenEffect: visual on landing, the name at turn starts, the count-down at turn ends.
#include "combat/StrengthenEffect.h"

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"

namespace game {

// Shows a strengthened carrier and adds a burst at the character it attacks. Landing starts the
// visual and sound, turn starts show the name while the effect is active, and turn ends count
// down. The burst after an attack changes neither the count nor the damage.
std::string StrengthenEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Strengthened");
}

std::string StrengthenEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/IncreasedDamage");
}

engine::Routine StrengthenEffect::AddedToCharacter(CharacterStateControl* character) {
    ActivateOnModel(strengthenFX.get(), character);
    PlayApplySound();
    co_return;
}

engine::Routine StrengthenEffect::TargetTurnBegins(CharacterStateControl* character) {
    // Spent entries do not show; the effect goes at the turn end that spends its last one.
    if (IsCarrierAlive(character) && effectIsActive())
        ShowOverCarrier(character, GetEffectName());
    else
        CleanUpAndDestroy(character);
    co_return;
}

engine::Routine StrengthenEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

engine::Routine StrengthenEffect::TargetAttackExecuted(CharacterStateControl*,
                                                       CharacterStateControl* attackThisCharacter) {
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    // An attack without a target, or a target standing on no tile, leaves this null and shows no
    // burst.
    FieldElement* tile = attackThisCharacter ? attackThisCharacter->characterFieldElement.get() : nullptr;
    // Asked for only when there is a place to show it, so the tile is known to exist below.
    TriggerStandard* burst = environment && tile ? environment->GetExplodePlayerOrganic() : nullptr;
    if (burst) {
        // Placed before it is activated, so it plays at the attacked character's tile: on the
        // terrain locator if there is one, else at the tile's own position.
        burst->transform().SetPosition(tile->terrainLocator ? tile->terrainLocator->transform().position()
                                                            : tile->transform().position());
        burst->Activate();
    }
    co_return;
}

void StrengthenEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    EndWithVisual(character, strengthenFX, 1.0f);
}

}  // namespace game

using game::StrengthenEffect;

VQZ_COMPONENT(StrengthenEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, strengthenFX, damageScalar);
}
