// CollectibleRenderRoot: registration of the marker.
#include "items/CollectibleRenderRoot.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(CollectibleRenderRoot, engine::Component) {}

}  // namespace game
