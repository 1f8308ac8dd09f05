// UITransitionBootStrapper: registration of the bootstrapper base.
#include "ui/screens/UITransitionBootStrapper.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(UITransitionBootStrapper, engine::Component) {}

}  // namespace game
