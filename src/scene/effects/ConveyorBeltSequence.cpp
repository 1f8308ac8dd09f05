// ConveyorBeltSequence: carrying, returning and the swap by scale.
#include "scene/effects/ConveyorBeltSequence.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Plane.h"
#include "engine/physics/Ray.h"

namespace game {

// Moves targets along a direction fixed at Awake and returns each one to its own restart point
// once it is too far from the belt. Awake fills the restart points, statuses and speed factors as
// lists that share the index of targets, so none may be reordered or resized alone. Update moves
// the targets whose status is Moving and hands those past the limit to SendBack. That either
// places the target at once or starts a scaling routine, which owns the target until it sets the
// status back.
void ConveyorBeltSequence::Awake() {
    distanceSqr = distance * distance;
    engine::Transform& belt = transform();
    direction = belt.forward();
    // Direct children only: a crate's own parts ride with the crate instead of being carried twice.
    if (getAllChildrenAsTargets) {
        targets.clear();
        for (int i = 0; i < belt.childCount(); ++i)
            if (engine::SceneObject* o = belt.GetChild(i)->gameObject(); o->activeSelf())
                targets.emplace_back(o);
    }
    const engine::Vec3 origin = belt.position();
    const engine::Plane start(origin, origin + engine::Vec3::up(), origin + belt.right());
    targetDefaultPositions.clear();
    for (const auto& t : targets) {
        engine::Vec3 restart = origin;
        float enter = 0.0f;
        if (t) {
            // Tracing back against the travel direction keeps a target's height and sideways
            // offset. For a belt at the origin facing +z, a target at (2, 1, 5) restarts at (2, 1,
            // 0). Without a hit, or for an empty reference, the belt's origin stands in, so the
            // list still gets its entry.
            const engine::Ray back(t->transform().position(), -direction);
            if (start.Raycast(back, enter)) restart = back.GetPoint(enter);
        }
        targetDefaultPositions.push_back(restart);
    }
    // In scaling mode the targets start out held; OnEnable is what releases them to Moving.
    targetStatus.assign(targets.size(), scaleInOut ? TargetStatus::Scale : TargetStatus::Moving);
    targetSpeedMultipliers.clear();
    for (size_t i = 0; i < targets.size(); ++i)
        targetSpeedMultipliers.push_back(
            engine::Random::Range(randomSpeedMultiplierMin, randomSpeedMultiplierMax));
}

void ConveyorBeltSequence::OnEnable() {
    if (!scaleInOut || targetStatus.size() != targets.size()) return;
    for (size_t i = 0; i < targets.size(); ++i) {
        targetStatus[i] = TargetStatus::Moving;
        if (targets[i]) targets[i]->transform().SetLocalScale(engine::Vec3::one());
    }
}

engine::Vec3 ConveyorBeltSequence::restartPosition(int index) const {
    return index >= 0 && index < static_cast<int>(targetDefaultPositions.size())
               ? targetDefaultPositions[index]
               : transform().position();
}

void ConveyorBeltSequence::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    speedTime += dt;
    const float s = speed.Evaluate(speedTime);
    const engine::Vec3 origin = transform().position();
    for (size_t i = 0; i < targets.size(); ++i) {
        engine::SceneObject* o = targets[i].get();
        if (!o || targetStatus[i] != TargetStatus::Moving) continue;
        engine::Transform& t = o->transform();
        t.SetPosition(t.position() + direction * (s * dt * speedMultiplier * targetSpeedMultipliers[i]));
        // The distance is measured straight from the belt's origin, so a sideways offset counts
        // too: with distance 5, a target 3 to the side turns back after 4 along the belt.
        if ((t.position() - origin).sqrMagnitude() > distanceSqr) SendBack(static_cast<int>(i));
    }
}

void ConveyorBeltSequence::SendBack(int index) {
    ++returnCount;
    if (!whooshSFX.empty()) {
        if (whooshDelay > 0.0f)
            StartRoutine(WhooshLater(whooshSFX, whooshDelay));
        else
            engine::Audio::PlaySound(whooshSFX);
    }
    if (scaleInOut) {
        // Update skips a target in this status, so it neither drifts during the swap nor gets sent
        // back a second time.
        targetStatus[index] = TargetStatus::Scale;
        StartRoutine(ScaleTargetInOut(index));
    } else {
        targets[index]->transform().SetPosition(targetDefaultPositions[index]);
    }
}

engine::Routine ConveyorBeltSequence::WhooshLater(std::string group, float delay) {
    co_await engine::WaitSeconds{delay};
    engine::Audio::PlaySound(group);
}

engine::Routine ConveyorBeltSequence::ScaleTargetInOut(int index) {
    engine::Ref<ConveyorBeltSequence> self(this);
    engine::Ref<engine::SceneObject> target = targets[index];
    // At 2 per second, shrinking takes about half a second and growing back another half. Growth
    // ends at scale one, whatever scale the target had before.
    for (float scale = 1.0f; scale > 0.0f;) {
        co_await engine::NextFrame{};
        if (!self || !target) co_return;
        scale = std::max(0.0f, scale - kScalePerSecond * static_cast<float>(engine::Time::deltaTime()));
        target->transform().SetLocalScale(engine::Vec3::one() * scale);
    }
    // The jump happens at scale zero, between the two loops, so it is not seen.
    target->transform().SetPosition(targetDefaultPositions[index]);
    for (float scale = 0.0f; scale < 1.0f;) {
        co_await engine::NextFrame{};
        if (!self || !target) co_return;
        scale = std::min(1.0f, scale + kScalePerSecond * static_cast<float>(engine::Time::deltaTime()));
        target->transform().SetLocalScale(engine::Vec3::one() * scale);
    }
    targetStatus[index] = TargetStatus::Moving;
}

VQZ_COMPONENT(ConveyorBeltSequence, engine::Component) {
    VQZ_FIELDS(r, getAllChildrenAsTargets, targets, distance, speed, speedMultiplier,
               randomSpeedMultiplierMin, randomSpeedMultiplierMax, scaleInOut, whooshSFX, whooshDelay);
}

}  // namespace game
