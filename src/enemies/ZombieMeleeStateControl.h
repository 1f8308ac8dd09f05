// ZombieMeleeStateControl and ZombieRangedStateControl: the plain zombies. The melee zombie follows the
// common enemy turn but leaves zeridid behind: its start tile and the collectible tiles it walks over next
// spawn zeridid, once. The ranged zombie is the common turn with its template's ranged weapon.
#pragma once

#include "characters/EnemyStateControl.h"

namespace game {

class ZombieMeleeStateControl : public EnemyStateControl {
public:
    void CreateMovementPath() override;
};

class ZombieRangedStateControl : public EnemyStateControl {};

}  // namespace game
