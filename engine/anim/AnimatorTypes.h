// Values the animator reports and takes: state, transition and clip information, IK goals, human bones.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Enum.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;  // empty when there is no such state (no transition, no controller)
    // Whole loops plus the fraction of the current one; a state that does not loop keeps counting past 1.
    float normalizedTime = 0;
    float length = 0;  // seconds of one cycle at speed 1
    float speed = 1;
    bool loop = false;
    std::vector<std::string> tags;

    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
    bool IsTag(std::string_view t) const { return std::find(tags.begin(), tags.end(), t) != tags.end(); }
};

struct AnimatorTransitionInfo {
    float normalizedTime = 0;  // progress of the blend, 0 to 1
    float durationSeconds = 0;
};

struct AnimatorClipInfo {
    std::string clipName;
    float weight = 0;
};

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// The bones of a humanoid avatar that IK and look-at use; each is found by this name in the avatar's
// node tree unless the animator maps it to another node name.
VQZ_ENUM(HumanBodyBones, Hips, Spine, Chest, Neck, Head, LeftEye, RightEye, LeftUpperLeg, LeftLowerLeg,
         LeftFoot, RightUpperLeg, RightLowerLeg, RightFoot, LeftUpperArm, LeftLowerArm, LeftHand,
         RightUpperArm, RightLowerArm, RightHand)

}  // namespace engine
