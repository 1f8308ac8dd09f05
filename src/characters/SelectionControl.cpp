// SelectionControl: registration.
#include "characters/SelectionControl.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(SelectionControl, engine::Component) {}

}  // namespace game
