// EnemyPathfinderKurtz: a move generator whose behaviour is switched by its enemy: attack, support a friend,
// or run away.
#pragma once

#include "enemies/EnemyPathFinder.h"
#include "engine/content/Enum.h"

namespace game {

VQZ_ENUM(KurtzPathingBehavior, MELEE_ATACK = 0, SUPPORT_FRIENDLY = 1, COWARD = 2)

class EnemyPathfinderKurtz : public EnemyPathFinder {
public:
    KurtzPathingBehavior pathingBehaviour = KurtzPathingBehavior::MELEE_ATACK;

    void SetBehaviour(KurtzPathingBehavior behave) { pathingBehaviour = behave; }
    TilePath GenerateMove() override;
    // The chain whose end lies furthest from the nearest hostile.
    TilePath GenerateMoveCoward();
};

}  // namespace game
