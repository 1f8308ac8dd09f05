// DecorativeWalkOnStart: the figure's laps; only the first begins on way point 0.
#include "avatars/DecorativeWalkOnStart.h"

#include "avatars/DecorativeCharacter.h"
#include "board/WayPointPath.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void DecorativeWalkOnStart::Start() {
    if (!figure) figure = GetComponentInChildren<DecorativeCharacter>();
    if (!path) path = GetComponentInChildren<WayPointPath>();
    if (!figure || !path) return;
    StartRoutine(Patrol(), "Patrol");
}

// The first lap places the figure on way point 0; later laps pass snap as false, so it walks on
// from where the last one ended instead of jumping.
engine::Routine DecorativeWalkOnStart::Patrol() {
    engine::Ref<DecorativeWalkOnStart> self(this);
    bool snap = true;
    while (self && figure && path) {
        co_await figure->WalkAlongWaypoint(path, movementAnimName, completeAnimName, snap);
        if (!self) co_return;
        ++laps;
        snap = false;
        // Read after each lap, so clearing loop during a walk lets that lap finish and count, then
        // ends without the rest.
        if (!loop) co_return;
        co_await engine::WaitSeconds{restSeconds};
    }
}

}  // namespace game

using game::DecorativeWalkOnStart;

VQZ_COMPONENT(DecorativeWalkOnStart, engine::Component) {
    VQZ_FIELDS(r, figure, path, movementAnimName, completeAnimName, loop, restSeconds);
}
