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
    GradientAxis axis() const { return direction; }
    void SetAxis(GradientAxis value);
    // At the top (vertical) or the left (horizontal) edge.
    Color startColor() const { return start; }
    Color endColor() const { return end; }
    void SetColors(Color top, Color bottom);

    void ModifyMesh(VertexHelper& vh) override;
    bool CollectMeshInputs(MeshInputs& in) const override;
    bool InputsBehindSetters() const override;

    static void DefineFields(TypeBuilderFor<VertexGradient>& r);

private:
    GradientAxis direction = GradientAxis::Vertical;
    Color start = Color::white();
    Color end = Color::black();
};

}  // namespace engine
