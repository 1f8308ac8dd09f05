// WayPointPath: a route or area laid out as child way points; measures itself at creation and answers
// closest-point and point-in-area queries.
#pragma once

#include <vector>

#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class WayPoint;
class WayPointPath;

namespace way_point_path_detail {
VQZ_ENUM(ClampPath, None = 0, EndPoints = 1)
VQZ_ENUM(Direction, Up = 0, Down = 1)
}  // namespace way_point_path_detail

// A link to another path set in the scene; nothing follows these links yet.
struct WaypointConnection {
    engine::Ref<WayPointPath> connection;
    float time = 0.0f;
};

class WayPointPath : public engine::Component {
public:
    using ClampPath = way_point_path_detail::ClampPath;
    using Direction = way_point_path_detail::Direction;

    std::vector<engine::Ref<WayPoint>> waypoints;
    std::vector<float> vectorsLength;
    std::vector<float> vectorsLengthNormalized;
    float length = 0.0f;
    std::vector<WaypointConnection> waypointConnections;
    float minClamp = 0.0f;
    float maxClamp = 1.0f;
    ClampPath clampPath = ClampPath::None;

    // Builds the way point list and measures the path.
    void Awake() override;

    void CreateWaypoints();
    engine::Vec3 ClosestPointOnWaypoint(engine::Vec3 point, bool clampWaypointPath) const;
    engine::Vec3 ClosestPointOnWaypointLoop(engine::Vec3 point, bool clampWaypointPath) const;
    static engine::Vec3 ClosestPointOnWaypoints(const std::vector<WayPointPath*>& paths, engine::Vec3 point);
    // Even-odd rule over the closed polygon in the ground plane (y ignored).
    bool PointInShape(engine::Vec3 point) const;
    float NormalizeTime(float time) const { return 1.0f - time / length; }
    float NormalizedTimeToTime(float normalizedTime) const { return length * normalizedTime; }
    float ClampTimeOnWaypoint(float time) const { return engine::Mathf::Clamp(time, minClamp, maxClamp); }

private:
    void Measure();
    engine::Vec3 PointAt(size_t i) const;
};

}  // namespace game

VQZ_STRUCT(game::WaypointConnection, connection, time)
