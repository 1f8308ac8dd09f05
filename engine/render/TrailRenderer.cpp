// TrailRenderer: records positions in game time and ages them out.
#include "engine/render/TrailRenderer.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/StripBuilder.h"

namespace engine {

// Keeps a queue of timed positions, oldest first, and turns it into a ribbon. LateUpdate drops
// expired points from the front and adds or moves the newest at the back; Emit and CountItems then
// need at least two points before there is anything to draw. An index out of range here gives a
// zero vector.
Vec3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points[size_t(index)].position : Vec3{};
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Without this, a re-enabled trail would stretch from its old positions to the new one.
    points.clear();
}

void TrailRenderer::LateUpdate() {
    double now = Time::time();
    while (!points.empty() && now - points.front().time > double(time)) points.pop_front();
    // Expiry has already run, so a trail that stops emitting still fades away.
    if (!emitting) return;
    Vec3 p = transform().position();
    // The newest point follows the object until it has moved far enough for a new one.
    if (points.size() >= 2 && Vec3::Distance(points[points.size() - 2].position, p) < minVertexDistance) {
        // With a minimum of 0.1 and points at x = 0 and 0.06, an object at 0.09 moves the second
        // point; at 0.12 it adds a third.
        points.back() = {p, now};
    } else if (points.empty() || Vec3::Distance(points.back().position, p) > 0) {
        points.push_back({p, now});
    }
}

Bounds TrailRenderer::bounds() const {
    if (points.empty()) return Renderer::bounds();
    Bounds b(points[0].position, {});
    for (const auto& p : points) b.Encapsulate(p.position);
    return b;
}

void TrailRenderer::Emit(DrawContext& ctx) {
    if (points.size() < 2) return;
    double now = Time::time();
    std::vector<StripPoint> pts;
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        // With time 5, a point 2 seconds old has age 0.4 and, at the default widths, is 0.12 wide.
        float age = time > 0 ? Mathf::Clamp01(float((now - it->time) / double(time))) : 1.0f;
        pts.push_back({it->position, Mathf::Lerp(startWidth, endWidth, age),
                       Color::Lerp(startColor, endColor, age), age});
    }
    StripBuilder b;
    b.Ribbon(pts, ctx, false);
    b.Fill(strip);
    EmitDynamic(ctx, strip);
}

int TrailRenderer::CountItems() {
    return CountDynamic(points.size() >= 2);
}

VQZ_COMPONENT(TrailRenderer, engine::Renderer) {
    VQZ_FIELDS(r, time, minVertexDistance, startWidth, endWidth, startColor, endColor, emitting);
}

}  // namespace engine
