// UIOverchargeSwipe: registration of the hint kind.
#include "hud/UIOverchargeSwipe.h"

#include "engine/content/Reflection.h"

namespace game {
VQZ_COMPONENT(UIOverchargeSwipe, UITileSwipe) {}
}  // namespace game
