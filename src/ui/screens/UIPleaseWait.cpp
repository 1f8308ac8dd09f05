// UIPleaseWait: registration.
#include "ui/screens/UIPleaseWait.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(UIPleaseWait, UITransition) {}

}  // namespace game
