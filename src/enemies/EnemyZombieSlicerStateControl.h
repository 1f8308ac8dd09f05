// EnemyZombieSlicerStateControl: the zombie slicer's logic: its rage, which its slicer weapon reads to strike
// faster, twice and with bleeding.
#pragma once

#include "characters/EnemyStateControl.h"
#include "engine/content/Enum.h"

namespace game {

VQZ_ENUM(SlicerState, PASSIVE = 0, ACTIVE = 1)

class EnemyZombieSlicerStateControl : public EnemyStateControl {
public:
    SlicerState slicerState = SlicerState::PASSIVE;
};

}  // namespace game
