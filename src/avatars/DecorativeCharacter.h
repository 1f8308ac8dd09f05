// DecorativeCharacter: an animated figure of a level's scenery, not a board character: it walks way-point
// paths by its own animation, idles, grows into view and shrinks away under a script's control.
#pragma once

#include <string>
#include <vector>

#include "avatars/Character.h"

namespace game {

class WayPointPath;

class DecorativeCharacter : public Character {
public:
    static constexpr float kScaleSeconds = 1.0f;
    static constexpr float kArriveSqrDistance = 0.1f;

    engine::Vec3 baseScale = engine::Vec3::one();
    // A leg whose walk never brings the figure to its way point ends after this long, on the way point.
    float maxSecondsPerWaypoint = 5.0f;

    void Awake() override;

    void Walk();
    void Idle();
    void ScaleUp();
    engine::Routine ScaleUpRoutine();
    void ScaleDownAndDeactivate();
    engine::Routine ScaleDownRoutine();
    // Walks through the path's way points in order, then settles in completeAnimName.
    engine::Routine WalkAlongWaypoint(engine::Ref<WayPointPath> waypointPath, std::string movementAnimName,
                                      std::string completeAnimName, bool snapToStart);
    engine::Routine WalkToWaypointIndex(engine::Ref<WayPointPath> waypointPath, int index);
};

// A gangster figure that wears one of its head gears, chosen anew each time the scene loads.
class DecorativeJackalGangster : public DecorativeCharacter {
public:
    std::vector<engine::Ref<engine::SceneObject>> headGear;

    void Awake() override;
    // Shows only the head gear with that index; an index outside the list hides them all.
    void SetHeadType(int headType);
};

}  // namespace game
