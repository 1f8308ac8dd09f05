// OptionsScreen: registration.
#include "hud/OptionsScreen.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(OptionsScreen, UITransition) {}

}  // namespace game
