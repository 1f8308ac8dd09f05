// Registration of the optional components that sit beside a level definition.
#include "engine/content/Reflection.h"
#include "level/LevelControlSpecialData.h"
#include "level/LevelSpecificPowersForPlayer.h"

namespace game {

VQZ_COMPONENT(LevelSpecificPowersForPlayer, engine::Component) {
    VQZ_FIELDS(r, player, powerMelee, powerRanged, powerHealth, powerWill, enableJusticePower);
}

VQZ_COMPONENT(LevelControlSpecialData, engine::Component) {
    VQZ_FIELDS(r, sixDespawnPreConvo, sixDespawnPostConvo, avatarsSpawnPassive);
}

}  // namespace game
