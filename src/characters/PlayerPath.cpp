// PlayerPath: the ribbon's quads, their corner joins and texture coordinates; TestPath's key.
#include "characters/PlayerPath.h"

#include <cmath>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// Writes each edge as start plus a fraction of its length and solves for the two fractions, t on
// this edge and u on the other. For (0,0)-(2,0) and (1,-1)-(1,1) in x and z the denominator is 4,
// t and u are both 0.5, and the crossing is (1,0). When the result is false, at is left unchanged.
bool Edge::Intersects(const Edge& other, engine::Vec3& at) const {
    const float ax = edgeStart.x, az = edgeStart.z;
    const float rx = edgeEnd.x - ax, rz = edgeEnd.z - az;
    const float sx = other.edgeEnd.x - other.edgeStart.x, sz = other.edgeEnd.z - other.edgeStart.z;
    const float denominator = rx * sz - rz * sx;
    // Parallel edges and edges of no length give a denominator of zero, which must not be divided
    // by.
    if (std::fabs(denominator) < 1e-9f) return false;
    const float qx = other.edgeStart.x - ax, qz = other.edgeStart.z - az;
    const float t = (qx * sz - qz * sx) / denominator;
    const float u = (qx * rz - qz * rx) / denominator;
    if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f) return false;
    at = {ax + rx * t, edgeStart.y, az + rz * t};
    return true;
}

// Gives the filter the same mesh object that DrawConnectingMesh later refills, so a redraw needs
// no new SetMesh.
void PlayerPath::Init() {
    defaultFaceList = {0, 1, 2, 2, 3, 0};
    lineMesh = std::make_shared<engine::Mesh>();
    lineMesh->name = "PlayerPath";
    if (auto* filter = GetComponent<engine::MeshFilter>()) filter->SetMesh(lineMesh);
    currentPath.clear();
    isActive = false;
    lerpOffTime = 0.0f;
    lerpOffSpeed = 5.0f;
}

// Only hides the ribbon: the path and the mesh are kept, and ActivatePath turns the renderer on
// again.
void PlayerPath::Deactivate() {
    if (auto* render = GetComponent<engine::MeshRenderer>()) render->SetEnabled(false);
    isActive = false;
}

void PlayerPath::ActivatePath(const std::vector<engine::Vec3>& points) {
    // Restores the configured width, so a value put into variablePathWidth lasts only until the
    // next activation.
    variablePathWidth = pathWidth;
    currentPath = points;
    if (currentPath.size() < 2) return;
    if (!isActive) {
        if (auto* render = GetComponent<engine::MeshRenderer>()) render->SetEnabled(true);
        isActive = true;
    }
    DrawConnectingMesh();
}

void PlayerPath::DrawConnectingMesh() {
    if (!lineMesh) Init();
    const size_t segments = currentPath.size() < 2 ? 0 : currentPath.size() - 1;
    vertices.assign(segments * 4, {});
    uvs.assign(segments * 4, {});
    colours.assign(segments * 4, engine::Color{1, 1, 1, 1});
    triangles.clear();
    float total = 0.0f;
    // The full length is needed before the first quad, because texture coordinates are fractions
    // of it.
    for (size_t k = 0; k < segments; ++k) total += (currentPath[k + 1] - currentPath[k]).magnitude();
    const float w = variablePathWidth, h = pathHeight;
    float before = 0.0f;
    for (size_t k = 0; k < segments; ++k) {
        const engine::Vec3 from = currentPath[k], to = currentPath[k + 1];
        const float s = (to - from).magnitude();
        // Two equal points have no direction; a fixed one avoids dividing by zero.
        const engine::Vec3 u = s > 0.0f ? (to - from) / s : engine::Vec3{0, 0, 1};
        const engine::Vec3 n{-u.z, u.y, u.x};
        const size_t i = 4 * k;
        vertices[i] = from + n * w + engine::Vec3(0, h, 0);
        vertices[i + 1] = vertices[i] + u * s;
        vertices[i + 2] = vertices[i + 1] - n * (2.0f * w);
        vertices[i + 3] = vertices[i + 2] - u * s;
        for (int f : defaultFaceList) triangles.push_back(static_cast<int>(i) + f);
        if (k > 0) {
            const engine::Vec3 prevLeftEnd = vertices[i - 3], prevRightEnd = vertices[i - 2];
            // Both sides must lie within about 0.22 units, the root of 0.05, before the quad is
            // snapped onto the previous one. Nearly straight joins end here and need no
            // intersection.
            if ((vertices[i + 3] - prevRightEnd).sqrMagnitude() < kWeldDistanceSquared &&
                (vertices[i] - prevLeftEnd).sqrMagnitude() < kWeldDistanceSquared) {
                vertices[i + 3] = prevRightEnd;
                vertices[i] = prevLeftEnd;
            } else {
                engine::Vec3 at;
                // On the inner side of a bend the two edges cross, and both quads are cut back to
                // the crossing. On the outer side they miss each other, and a triangle fills the
                // gap. The right side goes first, so the left side's triangle already starts from
                // the trimmed right corner.
                const Edge right(vertices[i + 2], vertices[i + 3]);
                const Edge prevRight(vertices[i - 2], vertices[i - 1]);
                if (right.Intersects(prevRight, at)) {
                    vertices[i + 3] = at;
                    vertices[i - 2] = at;
                } else {
                    triangles.insert(triangles.end(),
                                     {static_cast<int>(i + 3), static_cast<int>(i - 2), static_cast<int>(i)});
                }
                const Edge left(vertices[i], vertices[i + 1]);
                const Edge prevLeft(vertices[i - 4], vertices[i - 3]);
                if (left.Intersects(prevLeft, at)) {
                    vertices[i] = at;
                    vertices[i - 3] = at;
                } else {
                    triangles.insert(triangles.end(),
                                     {static_cast<int>(i + 3), static_cast<int>(i - 3), static_cast<int>(i)});
                }
            }
        }
        // The v coordinate follows distance, not segment count: segments of length 1 and 3 get 0
        // to 0.25 and 0.25 to 1, so the texture is not stretched on long segments.
        const float v0 = total > 0.0f ? before / total : 0.0f;
        const float v1 = total > 0.0f ? (before + s) / total : 0.0f;
        uvs[i] = {0, v0};
        uvs[i + 3] = {1, v0};
        uvs[i + 2] = {1, v1};
        uvs[i + 1] = {0, v1};
        before += s;
    }
    // Emptied first because the old triangles may point past the end of a shorter vertex list.
    // Normals and bounds are worked out last, from the new geometry.
    lineMesh->Clear();
    lineMesh->SetVertices(vertices);
    lineMesh->SetTriangles(triangles);
    lineMesh->SetUVs(0, uvs);
    lineMesh->SetColors(colours);
    lineMesh->RecalculateNormals();
    lineMesh->RecalculateBounds();
}

void TestPath::Awake() {
    if (!playerPath) playerPath = GetComponent<PlayerPath>();
    if (PlayerPath* ribbon = playerPath.get()) ribbon->Init();
}

void TestPath::Update() {
    PlayerPath* ribbon = playerPath.get();
    if (!ribbon || !engine::Input::GetKeyDown(engine::KeyCode::A)) return;
    std::vector<engine::Vec3> points;
    // Objects that no longer exist are skipped and the ribbon runs straight on to the next one;
    // with fewer than two left, ActivatePath draws nothing new.
    for (const auto& point : path)
        if (engine::SceneObject* o = point.get()) points.push_back(o->transform().position());
    ribbon->ActivatePath(points);
}

VQZ_COMPONENT(PlayerPath, engine::Component) {
    VQZ_FIELDS(r, pathWidth, pathHeight);
}

VQZ_COMPONENT(TestPath, engine::Component) {
    VQZ_FIELDS(r, playerPath, path);
}

}  // namespace game
