// The procedural primitives: cube, quad, plane, sphere, cylinder and capsule (clockwise front faces).
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Collects vertices, normals and texture coordinates in step, one of each per vertex, so several
// shapes can be appended to one mesh. Finish moves the lists out, so a builder makes one mesh.
struct Builder {
    std::vector<Vec3> v, n;
    std::vector<Vec2> uv;
    std::vector<int> t;

    // A grid on the face through `center` with normal cross(dv, du); du and dv are half extents.
    void Grid(Vec3 center, Vec3 du, Vec3 dv, int segments) {
        Vec3 normal = Vec3::Cross(dv, du).normalized();
        // Indices count on from the vertices already present: a cube's second face starts at 4.
        int base = int(v.size());
        for (int j = 0; j <= segments; ++j)
            for (int i = 0; i <= segments; ++i) {
                float a = float(i) / float(segments), b = float(j) / float(segments);
                v.push_back(center + du * (a * 2 - 1) + dv * (b * 2 - 1));
                n.push_back(normal);
                uv.push_back({a, b});
            }
        int row = segments + 1;
        for (int j = 0; j < segments; ++j)
            for (int i = 0; i < segments; ++i) {
                int p00 = base + j * row + i, p10 = p00 + 1, p01 = p00 + row, p11 = p01 + 1;
                // Seen from the front with du to the right and dv up, both triangles run
                // clockwise. A single cell with base 0 gives 0, 3, 1 and 3, 0, 2.
                t.insert(t.end(), {p00, p11, p10, p11, p00, p01});
            }
    }

    // A surface of revolution about y: profile points (radius, y) with their normals (radial, y), bottom up.
    void Lathe(const std::vector<Vec4>& profile, int sides, float vFrom = 0, float vTo = 1) {
        int base = int(v.size());
        for (size_t k = 0; k < profile.size(); ++k) {
            const Vec4& p = profile[k];
            // The column at the seam is stored twice, making 25 for 24 sides, so u can end at 1
            // instead of running back to 0 across the last side.
            for (int j = 0; j <= sides; ++j) {
                float phi = 2 * Mathf::PI * float(j) / float(sides);
                float s = std::sin(phi), c = std::cos(phi);
                // Angle 0 points to -z and a quarter turn to +x, so columns advance to the right
                // as seen from outside. With the profile bottom up this matches Grid's layout and
                // the same triangle order faces outwards; a top-down profile would turn the
                // surface inside out.
                v.push_back({p.x * s, p.y, -p.x * c});
                n.push_back(Vec3{p.z * s, p.w, -p.z * c}.normalized());
                float tv = profile.size() > 1 ? float(k) / float(profile.size() - 1) : 0;
                uv.push_back({float(j) / float(sides), vFrom + (vTo - vFrom) * tv});
            }
        }
        int row = sides + 1;
        for (size_t k = 0; k + 1 < profile.size(); ++k)
            for (int j = 0; j < sides; ++j) {
                int p00 = base + int(k) * row + j, p10 = p00 + 1, p01 = p00 + row, p11 = p01 + 1;
                t.insert(t.end(), {p00, p11, p10, p11, p00, p01});
            }
    }

    // The rim gets its own vertices with vertical normals, so the edge against a Lathe side shades
    // sharp.
    void Disc(float y, float radius, int sides, bool up) {
        int c = int(v.size());
        v.push_back({0, y, 0});
        n.push_back({0, up ? 1.0f : -1.0f, 0});
        uv.push_back({0.5f, 0.5f});
        for (int j = 0; j <= sides; ++j) {
            float phi = 2 * Mathf::PI * float(j) / float(sides);
            float s = std::sin(phi), co = std::cos(phi);
            v.push_back({radius * s, y, -radius * co});
            n.push_back({0, up ? 1.0f : -1.0f, 0});
            uv.push_back({0.5f + 0.5f * s, 0.5f - 0.5f * co});
        }
        for (int j = 0; j < sides; ++j) {
            int a = c + 1 + j, b = a + 1;
            // Seen from above the rim runs counter-clockwise, so an upward face takes its rim
            // points in reverse.
            if (up) {
                t.insert(t.end(), {c, b, a});
            } else {
                t.insert(t.end(), {c, a, b});
            }
        }
    }

    std::shared_ptr<Mesh> Finish(const char* name) {
        auto m = std::make_shared<Mesh>();
        m->name = name;
        // Vertices go in before the triangles, whose indices SetTriangles checks against them.
        m->SetVertices(std::move(v));
        m->SetNormals(std::move(n));
        m->SetUVs(0, std::move(uv));
        m->SetTriangles(std::move(t));
        m->RecalculateBounds();
        return m;
    }
};

// Profile points for Lathe, bottom up: the lower half runs from -90 to 0 degrees, the upper from 0
// to 90. A lower half of radius 0.5 about height -0.5 starts at (0, -1) and ends at (0.5, -0.5).
std::vector<Vec4> Hemisphere(float radius, float yCentre, bool upper, int rings) {
    std::vector<Vec4> out;
    for (int k = 0; k <= rings; ++k) {
        float a = (upper ? 0.0f : -Mathf::PI / 2) + (Mathf::PI / 2) * float(k) / float(rings);
        float c = std::cos(a), s = std::sin(a);
        out.push_back({radius * c, yCentre + radius * s, c, s});
    }
    return out;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type, int coarseness) {
    Builder b;
    const float h = 0.5f;
    // Sides around, rings from pole to pole of the sphere, and rings of each end of the capsule.
    const int level = std::clamp(coarseness, 0, kCoarsestDetail);
    // Level 0 is the full mesh. The side counts of levels 1 to 3 must agree with those
    // Mesh::Primitive derives its pixel limits from.
    const int sides = std::array{24, 16, 12, 8}[size_t(level)];
    const int sphereRings = std::array{16, 12, 8, 6}[size_t(level)];
    const int capRings = std::array{8, 6, 4, 3}[size_t(level)];
    switch (type) {
        case PrimitiveType::Cube:
            // Each face brings its own 4 vertices, 24 in all, because a corner shared between
            // faces could hold only one normal.
            b.Grid({0, 0, -h}, {h, 0, 0}, {0, h, 0}, 1);   // front (-z)
            b.Grid({0, 0, h}, {-h, 0, 0}, {0, h, 0}, 1);   // back (+z)
            b.Grid({h, 0, 0}, {0, 0, h}, {0, h, 0}, 1);    // right (+x)
            b.Grid({-h, 0, 0}, {0, 0, -h}, {0, h, 0}, 1);  // left (-x)
            b.Grid({0, h, 0}, {h, 0, 0}, {0, 0, h}, 1);    // top (+y)
            b.Grid({0, -h, 0}, {h, 0, 0}, {0, 0, -h}, 1);  // bottom (-y)
            return b.Finish("Cube");
        case PrimitiveType::Quad:
            b.Grid({0, 0, 0}, {h, 0, 0}, {0, h, 0}, 1);
            return b.Finish("Quad");
        case PrimitiveType::Plane:
            b.Grid({0, 0, 0}, {5, 0, 0}, {0, 0, 5}, 10);
            return b.Finish("Plane");
        case PrimitiveType::Sphere: {
            std::vector<Vec4> profile;
            for (int k = 0; k <= sphereRings; ++k) {
                float a = -Mathf::PI / 2 + Mathf::PI * float(k) / float(sphereRings);
                profile.push_back({h * std::cos(a), h * std::sin(a), std::cos(a), std::sin(a)});
            }
            b.Lathe(profile, sides);
            return b.Finish("Sphere");
        }
        case PrimitiveType::Cylinder:
            b.Lathe({{h, -1, 1, 0}, {h, 1, 1, 0}}, sides);
            b.Disc(1, h, sides, true);
            b.Disc(-1, h, sides, false);
            return b.Finish("Cylinder");
        case PrimitiveType::Capsule: {
            // The lower half ends and the upper begins at radius 0.5, at heights -0.5 and 0.5.
            // Lathe joins those two rings into the straight middle, so no cylinder part is added.
            auto profile = Hemisphere(h, -0.5f, false, capRings);
            auto top = Hemisphere(h, 0.5f, true, capRings);
            profile.insert(profile.end(), top.begin(), top.end());
            b.Lathe(profile, sides);
            return b.Finish("Capsule");
        }
    }
    // Reached only by a value outside the enum, which gets a mesh without vertices rather than
    // null.
    return b.Finish("Empty");
}

}  // namespace engine
