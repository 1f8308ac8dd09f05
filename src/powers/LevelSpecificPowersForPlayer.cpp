// LevelSpecificPowersForPlayer: registration of the level's power loadout record.
#include "powers/LevelSpecificPowersForPlayer.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(LevelSpecificPowersForPlayer, engine::Component) {
    VQZ_FIELDS(r, player, powerMelee, powerRanged, powerHealth, powerWill, enableJusticePower);
}

}  // namespace game
