// Shadow: a mesh effect that draws a tinted, offset copy of the graphic behind it; the base of outlines.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

class Shadow : public BaseMeshEffect {
public:
    Color effectColor() const { return tint; }
    Vec2 effectDistance() const { return distance; }
    // The copy's alpha is multiplied by each vertex's own alpha.
    bool useGraphicAlpha() const { return graphicAlpha; }

    void ModifyMesh(VertexHelper& vh) override;
    // Shadows and outlines (which read the same fields); a class derived further answers for itself.
    bool CollectMeshInputs(MeshInputs& in) const override;
    bool InputsBehindSetters() const override;

    void SetEffectColor(Color c);
    void SetEffectDistance(Vec2 d);
    void SetUseGraphicAlpha(bool on);

    static void DefineFields(TypeBuilderFor<Shadow>& r);

protected:
    // Appends a copy of stream[start, end) at the end, then turns the range itself into the shadow: moved by
    // (x, y) and coloured `color` (alpha times the vertex alpha / 255 with useGraphicAlpha). The untouched
    // copy ends up last, so it draws on top.
    void ApplyShadow(std::vector<UIVertex>& stream, Color color, int start, int end, float x, float y) const;

private:
    Color tint{0, 0, 0, 0.5f};
    Vec2 distance{1, -1};
    bool graphicAlpha = true;
};

}  // namespace engine
