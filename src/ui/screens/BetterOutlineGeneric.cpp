// BetterOutlineGeneric: the eight outline copies.
#include "ui/screens/BetterOutlineGeneric.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(BetterOutlineGeneric, engine::Outline) {}

void BetterOutlineGeneric::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const int n = static_cast<int>(stream.size());
    if (n == 0) return;
    const float dx = effectDistance().x, dy = effectDistance().y;
    // 0.707 puts the diagonal copies on the circle through the straight ones.
    constexpr float kDiagonal = 0.707f;
    const engine::Vec2 offsets[8] = {{-dx * kDiagonal, -dy * kDiagonal},
                                     {-dx * kDiagonal, dy * kDiagonal},
                                     {dx * kDiagonal, -dy * kDiagonal},
                                     {dx * kDiagonal, dy * kDiagonal},
                                     {-dx, 0},
                                     {dx, 0},
                                     {0, -dy},
                                     {0, dy}};
    // Each copy shadows the newest n vertices: the graphic, which the copy before moved to the end.
    int start = 0;
    for (const engine::Vec2& o : offsets) {
        ApplyShadow(stream, effectColor(), start, start + n, o.x, o.y);
        start += n;
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

bool BetterOutlineGeneric::CollectMeshInputs(engine::MeshInputs& in) const {
    in.Add(IsActive());
    in.Add(effectColor());
    in.Add(effectDistance());
    in.Add(useGraphicAlpha());
    return true;
}

}  // namespace game
