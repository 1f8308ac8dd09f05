// UIOpenOptions: registration.
#include "hud/UIOpenOptions.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(UIOpenOptions, engine::Component) {
    VQZ_FIELDS(r, disable);
}

}  // namespace game
