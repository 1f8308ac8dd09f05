// ARCameraBackground: registration of the camera-background component.
#include "engine/ar/ARCameraBackground.h"

#include "engine/content/Reflection.h"

namespace engine {

VQZ_COMPONENT(ARCameraBackground, engine::Component) {
    VQZ_FIELDS(r, m_ClearMaterial);
}

}  // namespace engine
