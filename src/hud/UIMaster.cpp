// UIMaster: switching on the run-time UI objects.
#include "hud/UIMaster.h"

#include "engine/content/Reflection.h"

namespace game {

void UIMaster::Init() {
    isInitialised = true;
    for (const auto& object : activateOnInit)
        if (object) object->SetActive(true);
}

VQZ_COMPONENT(UIMaster, engine::Component) {
    VQZ_FIELDS(r, activateOnInit);
}

}  // namespace game
