// BleedEffect: the damage per turn from the application or the carrier's base maximum, the hit at each turn
// start with no difficulty scaling, and the count-down at turn ends.
#include "combat/BleedEffect.h"

#include <algorithm>

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/loc/Localization.h"
#include "save/SaveControl.h"

namespace game {

std::string BleedEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Bleed");
}

// Shows the configured DamagePerTurn until AddedToCharacter replaces it with the amount for this
// carrier.
std::string BleedEffect::GetEffectText() {
    return TermWithNumber("Effect/Text/DamageEachRound", DamagePerTurn);
}

std::string BleedEffect::GetFlavourTextString() {
    return FlavourWithDamage(DamagePerTurn);
}

// Halves before rounding, so the result is rounded only once: 0.1 of 45 halved is 2.25, which
// gives 2. The floor of 1 keeps a small carrier bleeding: 0.1 of 4 is 0.4, which rounds to 0 and
// is raised to 1.
int BleedEffect::ShareOfMaximum(double scalar, int maxHealth, bool halved) {
    if (halved) scalar *= 0.5;
    return std::max(1, engine::Mathf::RoundToInt(scalar * maxHealth));
}

engine::Routine BleedEffect::AddedToCharacter(CharacterStateControl* character) {
    // An application's own amount is taken as it is, without the Easy halving or the floor of 1. A
    // missing record or one of another type fails the cast and falls through to the share of
    // maximum health.
    if (auto* data = dynamic_cast<BleedEffectData*>(customDataObject.get())) {
        DamagePerTurn = data->bleedDamage;
    } else if (character) {
        SaveControl* save = SaveControl::instance();
        // Without a SaveControl the full share applies. Enemies bleed in full on Easy too, as only
        // a PlayerStateControl passes the cast.
        bool easyPlayer = save && save->GetDifficulty() == SaveControl::Difficulty::Easy &&
                          dynamic_cast<PlayerStateControl*>(character);
        DamagePerTurn = ShareOfMaximum(damageScalar, character->maxHealth, easyPlayer);
    }
    ActivateOnModel(bleedFX.get(), character);
    co_return;
}

engine::Routine BleedEffect::TargetTurnBegins(CharacterStateControl* character) {
    // The drip restarts with every hit.
    return TurnStartHit(character, DamagePerTurn, true, false, bleedFX, true);
}

engine::Routine BleedEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void BleedEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    EndWithVisual(character, bleedFX, 1.0f);
}

}  // namespace game

using game::BleedEffect;

VQZ_COMPONENT(BleedEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, bleedFX, damageScalar, DamagePerTurn);
}
