// DecorativeCharacter: scaling in and out, and the steered walk from way point to way point.
#include "avatars/DecorativeCharacter.h"

#include <algorithm>

#include "avatars/CinematicWalk.h"
#include "board/WayPointPath.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Quat;
using engine::Vec3;

// Records the size the figure was placed with; both scaling routines multiply this value, so it
// has to be taken before ScaleUp writes zero into the transform.
void DecorativeCharacter::Awake() {
    rootMotionState = RootMotionState::Free;
    baseScale = transform().localScale();
}

void DecorativeCharacter::Walk() {
    if (animator) animator->CrossFade("Walk", 0.1f);
}

void DecorativeCharacter::Idle() {
    if (animator) animator->CrossFade("Idle", 0.1f);
}

// The zero scale is written at once, so the figure is never seen at full size before it grows. The
// growth needs the object active in the hierarchy, so activate it before calling.
void DecorativeCharacter::ScaleUp() {
    transform().SetLocalScale(Vec3::zero());
    if (gameObject()->activeInHierarchy()) StartRoutine(ScaleUpRoutine(), "ScaleUpRoutine");
}

engine::Routine DecorativeCharacter::ScaleUpRoutine() {
    engine::Ref<DecorativeCharacter> self(this);
    float progress = 0.0f;
    while (progress < 1.0f) {
        // Progress is a fraction of kScaleSeconds: at 0.25 s a frame it goes 0.25, 0.5, 0.75, 1.
        // The clamp makes the last write exactly baseScale, however long the frame was.
        progress = std::min(1.0f, progress + engine::Time::deltaSeconds() / kScaleSeconds);
        transform().SetLocalScale(baseScale * progress);
        co_await engine::NextFrame{};
        // The figure can be destroyed during the wait, so self is tested before the loop touches
        // the transform again.
        if (!self) co_return;
    }
}

void DecorativeCharacter::ScaleDownAndDeactivate() {
    if (gameObject()->activeInHierarchy()) StartRoutine(ScaleDownRoutine(), "ScaleDownRoutine");
}

// Mirrors ScaleUpRoutine from 1 down to 0 and leaves the scale at zero; ScaleUp starts from zero
// anyway.
engine::Routine DecorativeCharacter::ScaleDownRoutine() {
    engine::Ref<DecorativeCharacter> self(this);
    float progress = 1.0f;
    while (progress > 0.0f) {
        progress = std::max(0.0f, progress - engine::Time::deltaSeconds() / kScaleSeconds);
        transform().SetLocalScale(baseScale * progress);
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    gameObject()->SetActive(false);
}

// Root motion is switched on first because the shared walk only steers; the animation itself has
// to carry the figure. The arrival distance is squared, so 0.1 means about 0.32 units from the way
// point.
engine::Routine DecorativeCharacter::WalkAlongWaypoint(engine::Ref<WayPointPath> waypointPath,
                                                       std::string movementAnimName,
                                                       std::string completeAnimName, bool snapToStart) {
    useRootMotion = true;
    rootMotionState = RootMotionState::Free;
    co_await cinematic::WalkAlongWaypoint(engine::Ref<Character>(this), waypointPath, std::move(movementAnimName),
                                          std::move(completeAnimName), snapToStart,
                                          {kArriveSqrDistance, maxSecondsPerWaypoint});
}

// Runs a single leg with the same limits, but leaves useRootMotion as it finds it.
engine::Routine DecorativeCharacter::WalkToWaypointIndex(engine::Ref<WayPointPath> waypointPath, int index) {
    co_await cinematic::WalkToWaypointIndex(engine::Ref<Character>(this), waypointPath, index,
                                            {kArriveSqrDistance, maxSecondsPerWaypoint});
}

void DecorativeJackalGangster::Awake() {
    DecorativeCharacter::Awake();
    if (!headGear.empty()) SetHeadType(engine::Random::Range(0, static_cast<int>(headGear.size())));
}

void DecorativeJackalGangster::SetHeadType(int headType) {
    // Visits the whole list, so the gear shown before goes off: with three gears and headType 1,
    // gears 0 and 2 are hidden. Empty slots are skipped.
    for (int i = 0; i < static_cast<int>(headGear.size()); ++i)
        if (engine::SceneObject* gear = headGear[static_cast<size_t>(i)].get())
            gear->SetActive(i == headType);
}

}  // namespace game

using game::DecorativeCharacter;
using game::DecorativeJackalGangster;

VQZ_COMPONENT(DecorativeCharacter, game::Character) {
    VQZ_FIELDS(r, maxSecondsPerWaypoint);
}
VQZ_COMPONENT(DecorativeJackalGangster, game::DecorativeCharacter) {
    VQZ_FIELDS(r, headGear);
}
