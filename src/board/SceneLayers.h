// SceneLayers: putting a piece of scenery on a layer as a whole. The level's board and scenery go on
// "LightMapped", the layer the screen tint reaches.
#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

inline constexpr std::string_view kLitGeometryLayer = "LightMapped";

// The object and everything under it; an unknown layer name changes nothing.
void SetLayerInHierarchy(engine::SceneObject& root, std::string_view layerName);

}  // namespace game
