// DecorativeWalkOnStart: sets a decorative figure of the scenery walking its way-point path when the scene
// starts, round and round with a rest at the end of each lap.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class DecorativeCharacter;
class WayPointPath;

class DecorativeWalkOnStart : public engine::Component {
public:
    // When unset, the first of each on this object or below it.
    engine::Ref<DecorativeCharacter> figure;
    engine::Ref<WayPointPath> path;
    std::string movementAnimName = "Walk";
    std::string completeAnimName = "Idle";
    bool loop = true;
    float restSeconds = 2.0f;

    void Start() override;
    int lapsWalked() const { return laps; }

private:
    engine::Routine Patrol();
    int laps = 0;
};

}  // namespace game
