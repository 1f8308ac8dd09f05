// Registration of the map mission sequence.
#include "campaign/MapMissionSequence.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(MapMissionSequence, engine::Component) {
    VQZ_FIELDS(r, mapAreaName);
}

}  // namespace game
