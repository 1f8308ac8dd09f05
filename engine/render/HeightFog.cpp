// HeightFog: registration and the lookup the renderer makes for each camera.
#include "engine/render/HeightFog.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace engine {

const HeightFog* HeightFog::ActiveOn(const Camera& camera) {
    const SceneObject* object = camera.gameObject();
    const HeightFog* fog = object ? object->GetComponent<HeightFog>() : nullptr;
    if (!fog || !fog->enabled() || !fog->heightFog || fog->height <= 0 || fog->heightDensity <= 0)
        return nullptr;
    return fog;
}

VQZ_COMPONENT(HeightFog, engine::Component) {
    VQZ_FIELDS(r, heightFog, heightDensity, height);
}

}  // namespace engine
