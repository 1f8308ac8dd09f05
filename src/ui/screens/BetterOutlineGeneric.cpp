// BetterOutlineGeneric: registration.
#include "ui/screens/BetterOutlineGeneric.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(BetterOutlineGeneric, engine::Outline) {}

}  // namespace game
