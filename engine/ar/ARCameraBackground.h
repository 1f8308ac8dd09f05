// ARCameraBackground: draws the device camera's picture behind the camera on the same object. The picture
// itself comes from the AR session; the component only holds the clear material that paints it, so that a
// rig moving the background to another camera can hand the material on.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class ARCameraBackground : public Component {
public:
    std::shared_ptr<Material> m_ClearMaterial;
};

}  // namespace engine
