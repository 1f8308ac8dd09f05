// UILineRendererTransforms: a UI line drawn through the positions of a list of transforms, as a strip of
// quads of the given thickness in the graphic's own plane.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SceneObject;

class UILineRendererTransforms : public Graphic {
public:
    std::vector<Ref<SceneObject>> transforms;
    float lineThickness = 4.0f;

    // Segments drawn by the last mesh build (transforms that are gone are skipped).
    int segmentCount() const { return segments; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    int segments = 0;
};

}  // namespace engine
