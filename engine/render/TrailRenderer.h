// TrailRenderer: a ribbon behind a moving object, made of the positions it passed through during the
// last `time` seconds of game time; newest at the start colour and width.
#pragma once

#include <deque>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 5;                  // seconds a point lives
    float minVertexDistance = 0.1f;  // world distance before a new point is added
    float startWidth = 0.2f;
    float endWidth = 0;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    bool emitting = true;

    // Removes every recorded point.
    void Clear() { points.clear(); }
    int positionCount() const { return int(points.size()); }
    Vec3 GetPosition(int index) const;

    void OnEnable() override;
    void LateUpdate() override;
    Bounds bounds() const override;
    void Emit(DrawContext& ctx) override;
    int CountItems() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };
    std::deque<Point> points;  // oldest first
    Mesh strip;
};

}  // namespace engine
