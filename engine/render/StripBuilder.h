// Builds camera-facing ribbons (lines and trails) and billboards (particles) into a mesh.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Mesh.h"

namespace engine {

struct StripPoint {
    Vec3 position;
    float width = 0.1f;
    Color color = Color::white();
    float u = 0;  // texture coordinate along the strip
};

struct StripBuilder {
    std::vector<Vec3> v;
    std::vector<Vec2> uv;
    std::vector<Color> c;
    std::vector<int> t;

    // A ribbon through the points, widened sideways as seen from the camera (or about `fixedNormal`
    // when it is not zero). `loop` joins the last point to the first.
    void Ribbon(const std::vector<StripPoint>& points, const DrawContext& ctx, bool loop,
                Vec3 fixedNormal = {});
    // A square facing the camera, rotated by `rotation` degrees about the view axis.
    void Billboard(Vec3 centre, float size, float rotation, Color color, const DrawContext& ctx);
    void Clear() {
        v.clear();
        uv.clear();
        c.clear();
        t.clear();
    }
    // Replaces the mesh's contents (bounds included).
    void Fill(Mesh& mesh);
};

}  // namespace engine
