// Mesh: vertices with normals, texture coordinates and colours, and triangle lists per sub-mesh; built in
// code at run time, read from data, or one of the procedural primitives.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/render/GpuSlot.h"

namespace engine {

enum class PrimitiveType { Cube, Quad, Plane, Sphere, Cylinder, Capsule };

class Mesh {
public:
    std::string name;

    // Removes every vertex, triangle and sub-mesh (one empty sub-mesh remains).
    void Clear();
    void SetVertices(std::vector<Vec3> v);
    void SetNormals(std::vector<Vec3> n);
    // Channel 0 is the one shaders read; channel 1 is kept for lightmap coordinates.
    void SetUVs(int channel, std::vector<Vec2> uvs);
    void SetColors(std::vector<Color> c);
    // Indices into the vertices, three per triangle, clockwise seen from the front. A list with an index
    // out of range or a length that is not a multiple of three is refused with an error.
    bool SetTriangles(std::vector<int> triangles, int subMesh = 0);
    void SetSubMeshCount(int count);

    const std::vector<Vec3>& vertices() const { return verts; }
    const std::vector<Vec3>& normals() const { return norms; }
    const std::vector<Vec2>& uv() const { return uv0; }
    const std::vector<Vec2>& uv2() const { return uv1; }
    const std::vector<Color>& colors() const { return cols; }
    const std::vector<int>& GetTriangles(int subMesh) const;
    // All sub-meshes' triangles in order.
    std::vector<int> triangles() const;
    int subMeshCount() const { return static_cast<int>(subs.size()); }
    int vertexCount() const { return static_cast<int>(verts.size()); }

    const Bounds& bounds() const { return box; }
    void RecalculateBounds();
    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();

    // Bumped by every change so the backend knows to upload again.
    uint64_t version() const { return changeVersion; }
    mutable GpuSlot gpu;

    // A shared procedural primitive: Cube (1 unit), Quad (1 unit in x-y, facing -z), Plane (10 units in x-z),
    // Sphere (diameter 1), Cylinder and Capsule (height 2, diameter 1).
    // The shared round primitives (sphere, cylinder, capsule) carry coarser copies for small sizes on
    // screen; see DetailFor.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    // A new primitive; a coarseness above 0 gives the round ones fewer sides (0 to kCoarsestDetail).
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type, int coarseness = 0);
    static constexpr int kCoarsestDetail = 3;
    // The mesh to draw when a sphere around this one is `radiusPixels` across on screen (half its
    // diameter): the coarsest copy whose outline stays within half a pixel of this mesh's, else this one.
    // A mesh changed since its copies were made has none.
    const Mesh* DetailFor(float radiusPixels) const;
    // A primitive by its name, else a data mesh by resource path ("Meshes/Tile" is data/Meshes/Tile.json:
    // {"vertices": [[x,y,z]...], "triangles": [...] or "subMeshes": [[...], ...], "normals", "uv", "uv2"
    // (the lightmap's coordinates), "colors"}). An unknown name is logged once and gives the cube, so something is seen.
    static std::shared_ptr<Mesh> Named(std::string_view nameOrPath);

private:
    struct Coarser {
        float belowPixels;  // used while the on-screen radius is below this
        std::shared_ptr<Mesh> mesh;
    };
    std::vector<Coarser> coarser;  // coarsest first
    uint64_t coarserForVersion = 0;
    std::vector<Vec3> verts, norms;
    std::vector<Vec2> uv0, uv1;
    std::vector<Color> cols;
    std::vector<std::vector<int>> subs{1};
    Bounds box;
    uint64_t changeVersion = 1;
};

// "Cube" or {"asset": "Meshes/X"} in a template.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static bool Read(const Json& j, std::shared_ptr<Mesh>& out, ReadContext& ctx);
    static void Remap(std::shared_ptr<Mesh>&, const RefRemap&) {}
    static constexpr bool holdsRefs = false;
};

}  // namespace engine
