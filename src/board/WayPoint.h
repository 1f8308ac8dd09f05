// WayPoint: one point of a way point path, laid out by level designers as a child of the path object.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class WayPointPath;

class WayPoint : public engine::Component {
public:
    std::vector<engine::Ref<WayPoint>> connections;
    std::vector<float> connectionDistance;
    // Reserved for a search over connections; nothing sets them yet.
    engine::Ref<WayPoint> pathParent;
    float pathCost = 0.0f;
    engine::Ref<WayPointPath> waypointPath;
    float normalizedTimeOnWaypoint = 0.0f;
    int myIndex = 0;

    engine::Vec3 position() const;
    void Init(WayPointPath* path, float timeOnWaypoint, int index);
    void AddConnection(WayPoint* waypoint);
    void BuildCosts();
};

}  // namespace game
