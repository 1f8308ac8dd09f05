// CollectibleRenderRoot: a marker that level-render templates may put on the object holding their
// collectible grid; it has no fields and no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CollectibleRenderRoot : public engine::Component {};

}  // namespace game
