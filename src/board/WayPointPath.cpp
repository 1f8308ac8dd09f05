// WayPointPath: measuring a path and its closest-point and point-in-area queries.
#include "board/WayPointPath.h"

#include "board/Utilities.h"
#include "board/WayPoint.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

// Turns child way points into a measured path, then answers geometric queries on it. Awake runs
// Measure, which collects the points, sums the segment lengths and tells each point its index and
// its fraction of the whole. The queries read the points' current positions, whereas the stored
// lengths stay as they were when last measured.
void WayPointPath::Awake() {
    Measure();
}

// Child order is path order, and children without a WayPoint are skipped. With one child or none,
// the list stays empty.
void WayPointPath::CreateWaypoints() {
    waypoints.clear();
    const auto& children = gameObject()->children();
    if (children.size() <= 1) return;
    for (const auto& child : children)
        if (WayPoint* w = child->GetComponent<WayPoint>()) waypoints.emplace_back(w);
}

engine::Vec3 WayPointPath::PointAt(size_t i) const {
    WayPoint* w = waypoints[i].get();
    return w ? w->position() : engine::Vec3::zero();
}

void WayPointPath::Measure() {
    CreateWaypoints();
    const size_t n = waypoints.size();
    length = 0.0f;
    // A path of fewer than two way points is empty, with length 0.
    vectorsLength.assign(n, 0.0f);
    // Entry i holds the distance from the start to point i. Segments of 3 and 1 give 0, 3, 4,
    // which normalise below to 0, 0.75, 1.
    for (size_t i = 1; i < n; ++i) {
        length += engine::Vec3::Distance(PointAt(i - 1), PointAt(i));
        vectorsLength[i] = length;
    }
    if (n > 0) vectorsLength[n - 1] = length;
    vectorsLengthNormalized.assign(n, 0.0f);
    // The zero test covers the first point and paths whose points all coincide, where dividing
    // would give 0 / 0.
    for (size_t i = 0; i < n; ++i)
        vectorsLengthNormalized[i] = vectorsLength[i] != 0.0f ? vectorsLength[i] / length : 0.0f;
    for (size_t i = 0; i < n; ++i)
        if (WayPoint* w = waypoints[i].get()) w->Init(this, vectorsLengthNormalized[i], static_cast<int>(i));
}

engine::Vec3 WayPointPath::ClosestPointOnWaypoint(engine::Vec3 point, bool clampWaypointPath) const {
    // Signed on purpose: with no points, last becomes -2 and the loop is skipped, where an
    // unsigned count would wrap round.
    const int n = static_cast<int>(waypoints.size());
    int first = 0;
    int last = n - 2;
    // Clamping leaves out the first and last segments. Five points have segments 0 to 3, and only
    // 1 and 2 are searched. Both the argument and the path's own setting must ask for it.
    if (clampWaypointPath && clampPath == ClampPath::EndPoints) {
        first = 1;
        last = n - 3;
    }
    engine::Vec3 best = engine::Vec3::zero();
    float bestDistance = 0.0f;
    bool found = false;
    for (int i = first; i <= last; ++i) {
        engine::Vec3 projection;
        Utilities::PointLineIntersection(projection, point, PointAt(i), PointAt(i + 1));
        float d = (projection - point).sqrMagnitude();
        if (!found || d < bestDistance) {
            best = projection;
            bestDistance = d;
            found = true;
        }
    }
    return best;
}

engine::Vec3 WayPointPath::ClosestPointOnWaypointLoop(engine::Vec3 point, bool clampWaypointPath) const {
    const size_t n = waypoints.size();
    engine::Vec3 best = engine::Vec3::zero();
    float bestDistance = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        engine::Vec3 projection;
        // The modulo adds the closing segment: with four points, the last pass joins point 3 to
        // point 0.
        Utilities::PointLineIntersection(projection, point, PointAt(i), PointAt((i + 1) % n));
        float d = (projection - point).sqrMagnitude();
        if (i == 0 || d < bestDistance) {
            best = projection;
            bestDistance = d;
        }
    }
    return best;
}

engine::Vec3 WayPointPath::ClosestPointOnWaypoints(const std::vector<WayPointPath*>& paths,
                                                   engine::Vec3 point) {
    // If the list is empty or holds only null paths, the query point itself comes back.
    engine::Vec3 best = point;
    float bestDistance = 0.0f;
    bool found = false;
    for (WayPointPath* path : paths) {
        if (!path) continue;
        engine::Vec3 candidate = path->ClosestPointOnWaypoint(point, false);
        float d = (candidate - point).sqrMagnitude();
        if (!found || d < bestDistance) {
            best = candidate;
            bestDistance = d;
            found = true;
        }
    }
    return best;
}

bool WayPointPath::PointInShape(engine::Vec3 p) const {
    const size_t n = waypoints.size();
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested first. With no
    // points, the body never runs.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        engine::Vec3 vi = PointAt(i);
        engine::Vec3 vj = PointAt(j);
        // One end of the height range is open and the other closed, so a ray through a shared
        // corner is not counted twice. Edges with equal z fail both tests, which keeps the divisor
        // below from being zero.
        if ((vi.z < p.z && p.z <= vj.z) || (vj.z < p.z && p.z <= vi.z)) {
            // Flips for each edge crossed on the lower-x side. For an edge from x 0, z 0 to x 4, z
            // 2 and a point at z 1, the crossing is at x 2: a point at x 3 flips, one at x 1 does
            // not.
            if (p.x > vi.x + (p.z - vi.z) / (vj.z - vi.z) * (vj.x - vi.x)) inside = !inside;
        }
    }
    return inside;
}

}  // namespace game

using game::WayPointPath;

VQZ_COMPONENT(WayPointPath, engine::Component) {
    VQZ_FIELDS(r, waypointConnections, minClamp, maxClamp, clampPath);
}
