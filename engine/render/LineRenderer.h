// LineRenderer: a ribbon through a list of points, facing the camera, with widths and colours from its
// start to its end.
#pragma once

#include <vector>

#include "engine/content/Enum.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

VQZ_ENUM(LineAlignment, View, TransformZ)

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;  // false: the points are in the object's local space
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    LineAlignment alignment = LineAlignment::View;

    int positionCount() const { return int(positions.size()); }
    void SetPositionCount(int count) { positions.resize(size_t(std::max(count, 0))); }
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }

    Bounds bounds() const override;
    void Emit(DrawContext& ctx) override;
    int CountItems() override;

    // The geometry built for the last camera (world space).
    const Mesh& lastMesh() const { return strip; }

private:
    Mesh strip;
};

}  // namespace engine
