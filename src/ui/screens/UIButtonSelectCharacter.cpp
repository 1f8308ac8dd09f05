// UIButtonSelectCharacter: registration.
#include "ui/screens/UIButtonSelectCharacter.h"

#include "engine/content/Reflection.h"

namespace game {

// Registers the type under UIButtonSimpleAnim with no fields of its own.
VQZ_COMPONENT(UIButtonSelectCharacter, UIButtonSimpleAnim) {}

}  // namespace game
