// Registration of the optional components that sit beside a level definition.
#include "engine/content/Reflection.h"
#include "level/LevelControlSpecialData.h"

namespace game {

VQZ_COMPONENT(LevelControlSpecialData, engine::Component) {
    VQZ_FIELDS(r, sixDespawnPreConvo, sixDespawnPostConvo, avatarsSpawnPassive);
}

}  // namespace game
