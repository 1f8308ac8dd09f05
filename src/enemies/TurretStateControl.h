// TurretStateControl: the logic of a turret, an enemy fixed to its tile; the tile commands set its health,
// its starting facing and how far it may turn.
#pragma once

#include "characters/EnemyStateControl.h"

namespace game {

class TurretStateControl : public EnemyStateControl {
public:
    // Degrees about the vertical axis.
    float startRotation = 0.0f;
    bool isRotationLocked = false;
    // Its rotation is limited to half a turn.
    bool locked180 = false;
};

}  // namespace game
