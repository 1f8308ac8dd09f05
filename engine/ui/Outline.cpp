// Four-copy outline effect.
#include "engine/ui/Outline.h"

#include "engine/content/Reflection.h"

namespace engine {

VQZ_COMPONENT(Outline, Shadow) {}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const int n = static_cast<int>(stream.size());
    if (n == 0) return;
    const float dx = effectDistance().x, dy = effectDistance().y;
    // Each copy shadows the newest n vertices (the graphic, which the previous copy moved to the end).
    const Vec2 offsets[4] = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}};
    int start = 0;
    for (const Vec2& o : offsets) {
        ApplyShadow(stream, effectColor(), start, start + n, o.x, o.y);
        start += n;
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace engine
