// VertexHelper: the mesh a graphic builds on each rebuild (vertices plus triangle indices), and the triangle
// stream view of it that mesh effects read and rewrite.
#pragma once

#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine {

class VertexHelper {
public:
    void Clear() {
        verts.clear();
        indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(verts.size()); }
    int currentIndexCount() const { return static_cast<int>(indices.size()); }

    void AddVert(const UIVertex& v) { verts.push_back(v); }
    void AddVert(Vec3 position, Color32 color, Vec2 uv) { verts.push_back({position, color, uv, 0}); }
    void AddTriangle(int a, int b, int c);
    // Four corners in drawing order; makes the triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex (&quad)[4]);

    void PopulateUIVertex(UIVertex& v, int index) const { v = verts[index]; }
    void SetUIVertex(const UIVertex& v, int index) { verts[index] = v; }

    // The triangles as a flat list, three vertices each (a quad is six, in the order its triangles name
    // them).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Adds a flat triangle list as it stands (every vertex used once).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    const std::vector<UIVertex>& vertices() const { return verts; }
    const std::vector<int>& triangles() const { return indices; }

private:
    std::vector<UIVertex> verts;
    std::vector<int> indices;
};

}  // namespace engine
