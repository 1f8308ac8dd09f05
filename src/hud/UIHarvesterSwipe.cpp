// UIHarvesterSwipe: registration of the hint kind.
#include "hud/UIHarvesterSwipe.h"

#include "engine/content/Reflection.h"

namespace game {
VQZ_COMPONENT(UIHarvesterSwipe, UITileSwipe) {}
}  // namespace game
