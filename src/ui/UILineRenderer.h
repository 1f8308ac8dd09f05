// UILineRenderer: a user-interface polyline through a list of scene objects, drawn in its colour as one
// band of quads; the point list is also what moving markers follow.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {
class SceneObject;
}

namespace game {

class UILineRenderer : public engine::Graphic {
public:
    std::vector<engine::Ref<engine::SceneObject>> points;
    float lineWidth = 4.0f;

    UILineRenderer() { SetRaycastTarget(false); }

    // A straight line from one object to another.
    void SetPoints(engine::SceneObject* from, engine::SceneObject* to);
    // The world positions of the points still present, in order.
    std::vector<engine::Vec3> WorldPoints() const;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace game
