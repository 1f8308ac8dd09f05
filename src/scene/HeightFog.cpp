// HeightFog: registration of the camera's height-fog settings.
#include "scene/HeightFog.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(HeightFog, engine::Component) {
    VQZ_FIELDS(r, heightFog, heightDensity, height);
}

}  // namespace game
