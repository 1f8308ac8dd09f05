// DestructibleBarrierStateControl: set-up of a destructible board object on its tile.
#include "enemies/DestructibleBarrierStateControl.h"

#include "engine/content/Reflection.h"
#include "save/SaveControl.h"

namespace game {

void DestructibleBarrierStateControl::Init(FieldElement* spawnFieldElement) {
    CharacterStateControl::Init(spawnFieldElement);
    volumeDamageFlag = false;
    SaveControl* save = SaveControl::instance();
    isEasy = save && save->GetDifficulty() == SaveControl::Difficulty::Easy;
}

VQZ_COMPONENT(DestructibleBarrierStateControl, game::CharacterStateControl) {
    VQZ_FIELDS(r, enemyOwned, isPowerTarget);
}

}  // namespace game
