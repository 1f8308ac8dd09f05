// WayPoint: links and distances between way points.
#include "board/WayPoint.h"

#include <algorithm>

#include "board/WayPointPath.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"

namespace game {

// Keeps a point's links to other points and its place on a path. WayPointPath::Measure fills in
// that place through Init, while AddConnection ignores a link already present.
engine::Vec3 WayPoint::position() const {
    return transform().position();
}

void WayPoint::Init(WayPointPath* path, float timeOnWaypoint, int index) {
    waypointPath = path;
    normalizedTimeOnWaypoint = timeOnWaypoint;
    myIndex = index;
}

void WayPoint::AddConnection(WayPoint* waypoint) {
    bool known = std::any_of(connections.begin(), connections.end(),
                             [waypoint](const engine::Ref<WayPoint>& c) { return c.get() == waypoint; });
    if (!known) connections.emplace_back(waypoint);
}

// Distances are a snapshot, so call this again after links change or points move. A null link
// stores 0, which keeps both lists matched index by index.
void WayPoint::BuildCosts() {
    connectionDistance.clear();
    for (const auto& c : connections)
        connectionDistance.push_back(c ? engine::Vec3::Distance(position(), c->position()) : 0.0f);
}

}  // namespace game

using game::WayPoint;

VQZ_COMPONENT(WayPoint, engine::Component) {
    VQZ_FIELDS(r, connections);
}
