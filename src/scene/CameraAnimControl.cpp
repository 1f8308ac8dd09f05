// CameraAnimControl: registration.
#include "scene/CameraAnimControl.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(CameraAnimControl, engine::Component) {
    VQZ_FIELDS(r, minJitter, maxJitter);
}

}  // namespace game
