// SceneLayers: the walk over a hierarchy.
#include "board/SceneLayers.h"

#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"

namespace game {

void SetLayerInHierarchy(engine::SceneObject& root, std::string_view layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer < 0) return;
    // Kept between calls: every tile of a board is set as it is made.
    static std::vector<engine::SceneObject*> stack;
    stack.assign(1, &root);
    while (!stack.empty()) {
        engine::SceneObject* o = stack.back();
        stack.pop_back();
        o->layer = layer;
        for (const auto& child : o->children()) stack.push_back(child.get());
    }
}

}  // namespace game
