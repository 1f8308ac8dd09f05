// UILineRendererTransforms: one quad per pair of neighbouring transforms.
#include "engine/ui/UILineRendererTransforms.h"

#include <cmath>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

// Brings the position of each live transform into the graphic's own space, then lays a separate
// quad along each pair of neighbouring points. Entries that are gone are dropped before pairing,
// so the points on either side of one are joined directly. The segment count restarts with each
// build.
void UILineRendererTransforms::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    segments = 0;
    std::vector<Vec2> points;
    for (const auto& t : transforms) {
        if (!t) continue;
        Vec3 local = transform().InverseTransformPoint(t->transform().position());
        points.push_back({local.x, local.y});
    }
    const Color32 c = VertexColor();
    const float half = lineThickness * 0.5f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = points[i], b = points[i + 1];
        Vec2 d{b.x - a.x, b.y - a.y};
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Coinciding points have no direction, and the division below would be by zero.
        if (length <= 0.0f) continue;
        // The direction turned a quarter and scaled to half the thickness: from (0, 0) to (10, 0)
        // at thickness 4, n is (0, 2).
        Vec2 n{-d.y / length * half, d.x / length * half};
        UIVertex q[4] = {UIVertex::Make({a.x - n.x, a.y - n.y}, c, {0, 0}),
                         UIVertex::Make({a.x + n.x, a.y + n.y}, c, {0, 1}),
                         UIVertex::Make({b.x + n.x, b.y + n.y}, c, {1, 1}),
                         UIVertex::Make({b.x - n.x, b.y - n.y}, c, {1, 0})};
        vh.AddUIVertexQuad(q);
        ++segments;
    }
}

VQZ_COMPONENT(UILineRendererTransforms, Graphic) {
    VQZ_FIELDS(r, transforms, lineThickness);
}

}  // namespace engine
