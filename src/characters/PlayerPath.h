// PlayerPath: a flat ribbon mesh laid along a list of points, its segments joined at the corners. Edge is
// one side of a segment as the joins use it; TestPath draws a ribbon through a fixed list of scene points
// when the key A goes down, to try the ribbon in a scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Mesh;
class SceneObject;
}  // namespace engine

namespace game {

struct Edge {
    engine::Vec3 edgeStart, edgeEnd;

    Edge() = default;
    Edge(engine::Vec3 start, engine::Vec3 end) : edgeStart(start), edgeEnd(end) {}
    void Set(const Edge& other) { *this = other; }
    void Set(float sx, float sy, float sz, float ex, float ey, float ez) {
        edgeStart = {sx, sy, sz};
        edgeEnd = {ex, ey, ez};
    }
    // Where two edges cross in the ground plane (x, z), at this edge's height; false for parallel edges and
    // for crossings beyond either end.
    bool Intersects(const Edge& other, engine::Vec3& at) const;
};

class PlayerPath : public engine::Component {
public:
    // Points closer than this (squared) to the previous segment's end are welded onto it.
    static constexpr float kWeldDistanceSquared = 0.05f;

    float pathWidth = 0.3f;  // half the ribbon's width
    float variablePathWidth = 0.3f;
    std::vector<int> defaultFaceList{0, 1, 2, 2, 3, 0};
    std::shared_ptr<engine::Mesh> lineMesh;
    float pathHeight = 0.1f;
    std::vector<engine::Vec3> currentPath;
    bool isActive = false;
    float lerpOffTime = 0.0f;
    float lerpOffSpeed = 5.0f;

    void Init();
    void Activate() { isActive = false; }
    void Deactivate();
    void ActivatePath(const std::vector<engine::Vec3>& points);
    void DrawConnectingMesh();

private:
    // Kept between drawings so a redraw allocates nothing once the ribbon has been as long before.
    std::vector<engine::Vec3> vertices;
    std::vector<int> triangles;
    std::vector<engine::Vec2> uvs;
    std::vector<engine::Color> colours;
};

class TestPath : public engine::Component {
public:
    engine::Ref<PlayerPath> playerPath;
    // The scene objects the ribbon runs through, in order.
    std::vector<engine::Ref<engine::SceneObject>> path;

    void Awake() override;
    void Update() override;
};

}  // namespace game
