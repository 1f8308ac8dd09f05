// AnimatorController: the data of an animation state machine (parameters, clips, layers, states and
// transitions), loaded from data/Animations/<Name>.json and shared by every animator that uses it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Math.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

// A piecewise linear curve over normalised clip time.
struct AnimationCurve {
    std::vector<Keyframe> keys;
    float Evaluate(float t) const;
};

// Calls the registered operation `function` on the animated object's components when the clip passes
// `time` (normalised, 0 to 1), once per loop.
struct AnimationEvent {
    float time = 0;
    std::string function;
    OperationArg argument;
};

struct BoneTrack {
    std::string bone;  // path below the avatar root ("Hips/Spine"), or a bone name found at any depth
    std::vector<std::pair<float, Vec3>> position;  // normalised time, local position
    std::vector<std::pair<float, Quat>> rotation;  // normalised time, local rotation
    std::optional<Vec3> SamplePosition(float t) const;
    std::optional<Quat> SampleRotation(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    std::vector<BoneTrack> tracks;
    std::map<std::string, AnimationCurve, std::less<>> curves;
    std::vector<AnimationEvent> events;  // sorted by time
    // Root motion at speed 1: travel in the animated object's own space, turn about its up axis.
    Vec3 rootVelocity;
    float rootAngularSpeed = 0;  // degrees per second
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int to = -1;  // state index on the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state; below 1 it is tested in every loop.
    float exitTime = 1.0f;
    // Normalised (times the source state's length) unless fixedDuration, then seconds.
    float duration = 0.1f;
    bool fixedDuration = false;
    float offset = 0;                  // normalised start time of the destination
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorStateData {
    std::string name;
    int clip = -1;
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed, when set
    std::vector<std::string> tags;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayerData {
    std::string name;
    float defaultWeight = 1.0f;
    bool additive = false;
    bool ikPass = false;
    // A float parameter that sets the layer's weight at every step (a crouch blended in by a value).
    std::string weightParameter;
    int defaultState = 0;
    // Bone names this layer may move; empty moves every bone its clips name.
    std::vector<std::string> mask;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> anyState;

    int FindState(std::string_view stateName) const;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorLayerData> layers;

    // Reads a controller; problems are logged with the source name and the rest is kept. None only when
    // the text is not a JSON object.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string_view source);
    // "Animations/Humanoid" is data/Animations/Humanoid.json, cached through Assets.
    static std::shared_ptr<AnimatorController> Load(std::string_view resourcePath);

    int FindParameter(std::string_view parameterName) const;
    const AnimationClip* Clip(int index) const {
        return index >= 0 && index < static_cast<int>(clips.size()) ? &clips[index] : nullptr;
    }
};

}  // namespace engine

VQZ_STRUCT(engine::Keyframe, time, value)
VQZ_STRUCT(engine::AnimationCurve, keys)
