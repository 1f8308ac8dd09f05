// Registration of the map scene's root controller.
#include "campaign/MapMasterControl.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(MapMasterControl, engine::Component) {
    VQZ_FIELDS(r, chapterSequence);
}

}  // namespace game
