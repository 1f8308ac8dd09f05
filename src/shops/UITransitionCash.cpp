// UITransitionCash: registration of the money counter screen.
#include "shops/UITransitionCash.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(UITransitionCash, UITransition) {}

}  // namespace game
