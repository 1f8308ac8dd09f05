// Triangle stream conversions of the UI mesh builder.
#include "engine/ui/VertexHelper.h"

namespace engine {

// Appends vertices and indices to one mesh and converts it to and from a flat list of triangle
// corners. Adding a stream keeps what is there, so replacing the mesh takes a Clear first.
void VertexHelper::AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Taken before the pushes: with 4 vertices present, the triangles are (4, 5, 6) and (6, 7, 4).
    int start = currentVertCount();
    for (const UIVertex& v : quad) verts.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices.size());
    for (int i : indices) stream.push_back(verts[i]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    int start = currentVertCount();
    verts.insert(verts.end(), stream.begin(), stream.end());
    for (int i = 0; i < static_cast<int>(stream.size()); ++i) indices.push_back(start + i);
}

}  // namespace engine
