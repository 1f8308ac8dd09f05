// Registration of map activities.
#include "campaign/MapActivity.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(MapActivity, engine::Component) {}

}  // namespace game
