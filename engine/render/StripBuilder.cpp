// Ribbon and billboard geometry for lines, trails and particles.
#include "engine/render/StripBuilder.h"

#include <cmath>

namespace engine {

// Appends ribbons and billboards to shared vertex, uv, colour and index lists, which Fill then
// puts into a mesh. Each call offsets its indices by the vertices already present, so several
// shapes can share one mesh. Fill replaces the mesh's contents but does not empty the lists.
void StripBuilder::Ribbon(const std::vector<StripPoint>& pts, const DrawContext& ctx, bool loop,
                          Vec3 fixedNormal) {
    const size_t n = pts.size();
    if (n < 2) return;
    int base = int(v.size());
    for (size_t i = 0; i < n; ++i) {
        // An open end stands in for its own missing neighbour, so its tangent follows the single
        // adjoining segment.
        Vec3 prev = i > 0 ? pts[i - 1].position : (loop ? pts[n - 1].position : pts[i].position);
        Vec3 next = i + 1 < n ? pts[i + 1].position : (loop ? pts[0].position : pts[i].position);
        Vec3 tangent = (next - prev).normalized();
        Vec3 toCamera = fixedNormal.sqrMagnitude() > 0 ? fixedNormal : (ctx.cameraPosition - pts[i].position);
        Vec3 side = Vec3::Cross(tangent, toCamera).normalized();
        // Coinciding neighbours or a strip pointing straight at the camera give no sideways
        // direction; camera up keeps the width from collapsing.
        if (side.sqrMagnitude() == 0) side = ctx.cameraUp;
        Vec3 half = side * (pts[i].width * 0.5f);
        v.push_back(pts[i].position - half);
        v.push_back(pts[i].position + half);
        uv.push_back({pts[i].u, 0});
        uv.push_back({pts[i].u, 1});
        c.push_back(pts[i].color);
        c.push_back(pts[i].color);
    }
    size_t segments = loop ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        int a0 = base + int(2 * i), a1 = a0 + 1;
        // The modulo closes a loop: with 4 points, segment 3 joins vertices 6 and 7 to 0 and 1.
        int b0 = base + int(2 * ((i + 1) % n)), b1 = b0 + 1;
        t.insert(t.end(), {a0, b1, b0, b1, a0, a1});
    }
}

void StripBuilder::Billboard(Vec3 centre, float size, float rotation, Color color, const DrawContext& ctx) {
    float h = size * 0.5f;
    float r = rotation * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    // Rotation is in degrees: at 90, right becomes the camera's up and up becomes its left.
    Vec3 right = ctx.cameraRight * cs + ctx.cameraUp * sn;
    Vec3 up = ctx.cameraUp * cs - ctx.cameraRight * sn;
    int base = int(v.size());
    v.push_back(centre - right * h - up * h);
    v.push_back(centre + right * h - up * h);
    v.push_back(centre - right * h + up * h);
    v.push_back(centre + right * h + up * h);
    uv.insert(uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    c.insert(c.end(), {color, color, color, color});
    t.insert(t.end(), {base, base + 3, base + 1, base + 3, base, base + 2});
}

void StripBuilder::Fill(Mesh& mesh) {
    mesh.Clear();
    mesh.SetVertices(v);
    mesh.SetUVs(0, uv);
    mesh.SetColors(c);
    mesh.SetTriangles(t);
    mesh.RecalculateBounds();
}

}  // namespace engine
