// Registration of the achievement registry.
#include "save/ZQAchievements.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(ZQAchievements, engine::Component) {}

}  // namespace game
