// VertexGradient: a mesh effect that multiplies a two-colour gradient over the whole graphic into its
// vertex colours (top to bottom or left to right).
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

VQZ_ENUM(GradientAxis, Vertical, Horizontal)

class VertexGradient : public BaseMeshEffect {
public:
    GradientAxis axis = GradientAxis::Vertical;
    // At the top (vertical) or the left (horizontal) edge.
    Color startColor = Color::white();
    Color endColor = Color::black();

    void ModifyMesh(VertexHelper& vh) override;
    bool CollectMeshInputs(MeshInputs& in) const override;
    void SetColors(Color start, Color end);
};

}  // namespace engine
