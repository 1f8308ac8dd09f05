// Mesh-effect base: access to the graphic it modifies.
#include "engine/ui/BaseMeshEffect.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

VQZ_COMPONENT(BaseMeshEffect, Component) {}

Graphic* BaseMeshEffect::graphic() const {
    return GetComponent<Graphic>();
}

void BaseMeshEffect::MarkGraphicDirty() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine
