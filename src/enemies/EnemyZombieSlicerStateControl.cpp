// EnemyZombieSlicerStateControl: registration of the slicer's logic.
#include "enemies/EnemyZombieSlicerStateControl.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(EnemyZombieSlicerStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, slicerState);
}

}  // namespace game
