// UILineRenderer: the band of quads along the points, in the line's own rectangle space.
#include "ui/UILineRenderer.h"

#include <cmath>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/VertexHelper.h"

namespace game {

// Draws a line through scene objects as one separate quad per segment. SetPoints stores the two
// ends and marks the mesh for rebuilding; OnPopulateMesh then takes the positions from
// WorldPoints, moves them into its own space and widens each segment.
void UILineRenderer::SetPoints(engine::SceneObject* from, engine::SceneObject* to) {
    points.clear();
    points.emplace_back(from);
    points.emplace_back(to);
    SetVerticesDirty();
}

std::vector<engine::Vec3> UILineRenderer::WorldPoints() const {
    std::vector<engine::Vec3> out;
    // A point whose object is gone is skipped, so its neighbours are joined directly: A, gone, C
    // gives one segment from A to C.
    for (const auto& p : points)
        if (p) out.push_back(p->transform().position());
    return out;
}

void UILineRenderer::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const engine::Transform& own = transform();
    std::vector<engine::Vec3> local;
    for (const engine::Vec3& p : WorldPoints()) local.push_back(own.InverseTransformPoint(p));
    const engine::Color32 c = VertexColor();
    // A negative width counts as zero, which keeps the quad from turning inside out.
    const float half = std::max(0.0f, lineWidth) * 0.5f;
    for (size_t i = 1; i < local.size(); ++i) {
        const engine::Vec2 a{local[i - 1].x, local[i - 1].y};
        const engine::Vec2 b{local[i].x, local[i].y};
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length <= 0.0f) continue;  // two points on one spot draw nothing
        // The segment's normal, scaled to half the width. From (0,0) to (10,0) with width 4 it is
        // (0,2), so the corners lie at y -2 and 2.
        const engine::Vec2 n{-dy / length * half, dx / length * half};
        engine::UIVertex quad[4] = {engine::UIVertex::Make({a.x - n.x, a.y - n.y}, c, {0, 0}),
                                    engine::UIVertex::Make({a.x + n.x, a.y + n.y}, c, {0, 1}),
                                    engine::UIVertex::Make({b.x + n.x, b.y + n.y}, c, {1, 1}),
                                    engine::UIVertex::Make({b.x - n.x, b.y - n.y}, c, {1, 0})};
        vh.AddUIVertexQuad(quad);
    }
}

}  // namespace game

using game::UILineRenderer;

VQZ_COMPONENT(UILineRenderer, engine::Graphic) {
    VQZ_FIELDS(r, points, lineWidth);
}
