// DamageImmunities: the kinds of attack a board character takes nothing from for good (not for an effect's
// while), which the status panels list with the way each is beaten.
#pragma once

#include <vector>

namespace game {

class CharacterStateControl;

enum class DamageImmunity {
    BlowsAndShots,  // an obstacle that no weapon harms (a guarded plant, the justice engine's generator)
    Powers,         // powers pass it by; blows and shots still land
    JusticePowers,  // justice powers pass it by
};

std::vector<DamageImmunity> LastingDamageImmunities(const CharacterStateControl* character);
// The localisation terms of an immunity's page: its name and how to beat it.
const char* DamageImmunityNameTerm(DamageImmunity immunity);
const char* DamageImmunityTipTerm(DamageImmunity immunity);

}  // namespace game
