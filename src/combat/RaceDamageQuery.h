// RaceDamageQuery: what a splash projectile asks the power that threw it: the damage for a victim's race.
// Powers implement it; the projectile's template links the power as a plain component reference.
#pragma once

#include "board/Enumerations.h"

namespace game {

class RaceDamageQuery {
public:
    virtual ~RaceDamageQuery() = default;
    virtual int DamageForRace(CharacterRace race) = 0;
};

}  // namespace game
