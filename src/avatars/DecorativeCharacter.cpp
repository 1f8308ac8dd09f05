// DecorativeCharacter: scaling in and out, and the steered walk from way point to way point.
#include "avatars/DecorativeCharacter.h"

#include <algorithm>

#include "board/WayPoint.h"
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

namespace {
float FrameTime() {
    return static_cast<float>(engine::Time::deltaTime());
}

Vec3 WayPointPosition(const WayPointPath* path, int index) {
    const WayPoint* point = path->waypoints[static_cast<size_t>(index)].get();
    return point ? point->position() : path->transform().position();
}
}  // namespace

void DecorativeCharacter::Awake() {
    rootMotionState = RootMotionState::Free;
    baseScale = transform().localScale;
}

void DecorativeCharacter::Walk() {
    if (animator) animator->CrossFade("Walk", 0.1f);
}

void DecorativeCharacter::Idle() {
    if (animator) animator->CrossFade("Idle", 0.1f);
}

void DecorativeCharacter::ScaleUp() {
    transform().localScale = Vec3::zero();
    if (gameObject()->activeInHierarchy()) StartRoutine(ScaleUpRoutine(), "ScaleUpRoutine");
}

engine::Routine DecorativeCharacter::ScaleUpRoutine() {
    engine::Ref<DecorativeCharacter> self(this);
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress = std::min(1.0f, progress + FrameTime() / kScaleSeconds);
        transform().localScale = baseScale * progress;
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
}

void DecorativeCharacter::ScaleDownAndDeactivate() {
    if (gameObject()->activeInHierarchy()) StartRoutine(ScaleDownRoutine(), "ScaleDownRoutine");
}

engine::Routine DecorativeCharacter::ScaleDownRoutine() {
    engine::Ref<DecorativeCharacter> self(this);
    float progress = 1.0f;
    while (progress > 0.0f) {
        progress = std::max(0.0f, progress - FrameTime() / kScaleSeconds);
        transform().localScale = baseScale * progress;
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    gameObject()->SetActive(false);
}

engine::Routine DecorativeCharacter::WalkAlongWaypoint(engine::Ref<WayPointPath> waypointPath,
                                                       std::string movementAnimName,
                                                       std::string completeAnimName, bool snapToStart) {
    engine::Ref<DecorativeCharacter> self(this);
    useRootMotion = true;
    if (animator) animator->CrossFade(movementAnimName, 0.05f);
    rootMotionState = RootMotionState::Free;
    if (!waypointPath) {
        engine::Log::Warning("{}: asked to walk without a way-point path", gameObject()->name);
        co_return;
    }
    const int count = static_cast<int>(waypointPath->waypoints.size());
    int first = 0;
    if (snapToStart && count > 0) {
        transform().SetPosition(WayPointPosition(waypointPath.get(), 0));
        // Standing on way point 0 gives no direction of its own: face the first leg of the walk.
        if (count > 1) {
            Vec3 ahead = WayPointPosition(waypointPath.get(), 1) - transform().position();
            ahead.y = 0.0f;
            if (ahead.sqrMagnitude() > 0.0f) transform().SetRotation(Quat::LookRotation(ahead.normalized()));
        }
        first = 1;
    }
    for (int index = first; index < count; ++index) {
        co_await WalkToWaypointIndex(waypointPath, index);
        if (!self || !waypointPath) co_return;
    }
    if (animator) animator->CrossFade(completeAnimName, 0.05f);
}

engine::Routine DecorativeCharacter::WalkToWaypointIndex(engine::Ref<WayPointPath> waypointPath, int index) {
    engine::Ref<DecorativeCharacter> self(this);
    if (!waypointPath || index < 0 || index >= static_cast<int>(waypointPath->waypoints.size())) co_return;
    const Vec3 destination = WayPointPosition(waypointPath.get(), index);
    float turnRate = kStartTurnRate;
    float walked = 0.0f;
    while (true) {
        float dt = FrameTime();
        Vec3 delta = destination - transform().position();
        delta.y = 0.0f;
        turnRate += kTurnRateGrowth * dt;
        if (delta.sqrMagnitude() > 0.0f)
            transform().SetRotation(Quat::Slerp(transform().rotation(),
                                                Quat::LookRotation(delta.normalized()),
                                                std::min(1.0f, dt * turnRate)));
        Vec3 position = transform().position();
        position.y = waypointPath->ClosestPointOnWaypoint(position, false).y;
        transform().SetPosition(position);
        if (delta.sqrMagnitude() < kArriveSqrDistance) {
            transform().SetPosition(destination);
            break;
        }
        if (walked >= maxSecondsPerWaypoint) {
            engine::Log::Warning("{}: did not reach way point {} of {} within {} s; placed on it",
                                 gameObject()->name, index, waypointPath->gameObject()->name,
                                 maxSecondsPerWaypoint);
            transform().SetPosition(destination);
            break;
        }
        co_await engine::NextFrame{};
        if (!self || !waypointPath) co_return;
        walked += FrameTime();
    }
    co_await engine::NextFrame{};
}

void DecorativeJackalGangster::Awake() {
    DecorativeCharacter::Awake();
    if (!headGear.empty()) SetHeadType(engine::Random::Range(0, static_cast<int>(headGear.size())));
}

void DecorativeJackalGangster::SetHeadType(int headType) {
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
