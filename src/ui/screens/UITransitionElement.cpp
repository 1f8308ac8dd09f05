// UITransitionElement: registration of the element base.
#include "ui/screens/UITransitionElement.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(UITransitionElement, engine::Component) {
    VQZ_FIELDS(r, skipActivate, skipDeactivate, activateBehaviour, deactivateBehaviour);
}

}  // namespace game
