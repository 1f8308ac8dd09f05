// ConveyorBeltSequence: carries a set of objects along the belt's direction and brings each back to the
// belt's start plane once it has gone far enough, either at once or by shrinking away and growing back.
// Decoration.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

namespace conveyor_belt_detail {
VQZ_ENUM(TargetStatus, Moving = 0, Scale = 1)
}

class ConveyorBeltSequence : public engine::Component {
public:
    using TargetStatus = conveyor_belt_detail::TargetStatus;
    static constexpr float kScalePerSecond = 2.0f;

    bool getAllChildrenAsTargets = true;
    std::vector<engine::Ref<engine::SceneObject>> targets;
    float distance = 1.0f;         // how far from the belt's origin an object may travel
    engine::AnimationCurve speed;  // units per second over elapsed seconds
    float speedMultiplier = 1.0f;
    float randomSpeedMultiplierMin = 1.0f, randomSpeedMultiplierMax = 1.0f;
    bool scaleInOut = false;
    std::string whooshSFX;
    float whooshDelay = 0.0f;  // seconds

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    engine::Vec3 restartPosition(int index) const;
    TargetStatus status(int index) const { return targetStatus[index]; }
    int returns() const { return returnCount; }

private:
    engine::Routine ScaleTargetInOut(int index);
    engine::Routine WhooshLater(std::string group, float delay);
    void SendBack(int index);
    float distanceSqr = 1.0f;
    engine::Vec3 direction{0, 0, 1};
    float speedTime = 0.0f;
    std::vector<float> targetSpeedMultipliers;
    std::vector<engine::Vec3> targetDefaultPositions;
    std::vector<TargetStatus> targetStatus;
    int returnCount = 0;
};

}  // namespace game
