// LineRenderer geometry.
#include "engine/render/LineRenderer.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/StripBuilder.h"

namespace engine {

// Builds a ribbon from the point list anew for each Emit: points go to world space, widths and
// colours are interpolated by distance along the line, and StripBuilder fills the mesh that
// EmitDynamic receives. Positions outside the list are logged on writing and read as zero.
void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer '{}': position {} is out of range ({} positions)", gameObject()->name, index,
                   positionCount());
        return;
    }
    positions[size_t(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[size_t(index)] : Vec3{};
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return Renderer::bounds();
    Matrix4x4 m = useWorldSpace ? Matrix4x4{} : transform().localToWorldMatrix();
    // Starts from the first point, so that the origin is not drawn into the box.
    Bounds b(m.MultiplyPoint(positions[0]), {});
    for (const Vec3& p : positions) b.Encapsulate(m.MultiplyPoint(p));
    return b;
}

void LineRenderer::Emit(DrawContext& ctx) {
    if (positions.size() < 2) return;
    Matrix4x4 m = useWorldSpace ? Matrix4x4{} : transform().localToWorldMatrix();
    std::vector<StripPoint> pts;
    std::vector<float> along(positions.size(), 0);
    for (size_t i = 1; i < positions.size(); ++i)
        along[i] = along[i - 1] + Vec3::Distance(positions[i - 1], positions[i]);
    // When all points coincide the length is 0, and 1 avoids dividing by it. Points at x = 0, 1
    // and 4 get the fractions 0, 0.25 and 1.
    float total = along.back() > 0 ? along.back() : 1;
    for (size_t i = 0; i < positions.size(); ++i) {
        float f = along[i] / total;
        pts.push_back({m.MultiplyPoint(positions[i]), Mathf::Lerp(startWidth, endWidth, f),
                       Color::Lerp(startColor, endColor, f), f});
    }
    StripBuilder b;
    Vec3 normal = alignment == LineAlignment::TransformZ ? -transform().forward() : Vec3{};
    b.Ribbon(pts, ctx, loop, normal);
    b.Fill(strip);
    EmitDynamic(ctx, strip);
}

int LineRenderer::CountItems() {
    // The same two-point minimum as in Emit, so that counting and drawing agree.
    return CountDynamic(positions.size() >= 2);
}

VQZ_COMPONENT(LineRenderer, engine::Renderer) {
    VQZ_FIELDS(r, positions, useWorldSpace, loop, startWidth, endWidth, startColor, endColor, alignment);
}

}  // namespace engine
