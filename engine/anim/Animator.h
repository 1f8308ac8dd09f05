// Animator: plays an AnimatorController on a scene object. Plays and cross-fades are queued and take
// effect at the next animation step (frame step 7); every query reads the state of the last step.
// Clips move the bones of the avatar's node tree; IK goals and look-at set in OnAnimatorIK are solved on
// those bones after the pose.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorTypes.h"
#include "engine/content/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;

class Animator : public Component {
public:
    // Leaves the state's time alone: playing the current state then does not restart it.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Asset<AnimatorController> controller;  // {"asset": "Animations/Humanoid"}
    // Root of the node tree whose bones the clips move; none means the animator's own object.
    Ref<SceneObject> avatarRoot;
    // Human bone name -> node name, for avatars whose nodes are named otherwise.
    std::map<std::string, std::string> humanBones;
    // Moves the object by the clips' root motion itself; OnAnimatorMove hooks run either way.
    bool applyRootMotion = false;
    float speed = 1.0f;
    // Counts real instead of game time (animations that must run while the game is paused).
    bool updateInUnscaledTime = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // --- controller
    std::shared_ptr<AnimatorController> runtimeController() const { return ctrl; }
    void SetController(std::shared_ptr<AnimatorController> c);
    bool hasController() const { return ctrl != nullptr; }
    // Binds the clips' bones again (after the avatar's node tree changed) and restarts every layer.
    void Rebind();

    // --- playing (queued for the next animation step; layer -1: the first layer with that state)
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    void CrossFadeInFixedTime(std::string_view state, float transitionSeconds, int layer = -1,
                              float normalizedTimeOffset = kKeepTime);

    // --- queries (as of the last animation step)
    bool HasState(int layer, std::string_view state) const;
    bool HasState(std::string_view state) const;  // on any layer
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    // Clips of the current and the next state of a layer.
    std::vector<std::string> ClipNamesPlaying(int layer) const;
    // Names of every clip of the controller.
    std::vector<std::string> AnimationClipNames() const;

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // --- parameters
    bool HasParameter(std::string_view name) const;
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // --- root motion of the last step (world space)
    Vec3 deltaPosition() const { return lastDeltaPosition; }
    Quat deltaRotation() const { return lastDeltaRotation; }
    Vec3 velocity() const { return lastVelocity; }

    // --- IK, valid inside OnAnimatorIK; goals are solved after the hooks and forgotten after the frame
    void SetIKPosition(AvatarIKGoal goal, Vec3 position);
    void SetIKRotation(AvatarIKGoal goal, Quat rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vec3 GetIKPosition(AvatarIKGoal goal) const;
    Quat GetIKRotation(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetLookAtPosition(Vec3 position);
    // clamp 0 lets bones turn freely, 1 not at all, 0.5 up to 90 degrees.
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);

    Transform* GetBoneTransform(HumanBodyBones bone) const;

    // Advances by dt seconds as the animation step does (requests, states, events, pose, hooks, IK).
    void Step(float dt);

    static const std::vector<Animator*>& All();

private:
    struct StateRun {
        int state = -1;
        float time = 0;  // normalised
    };
    struct Request {
        enum class Kind { Play, CrossFade, CrossFadeFixed } kind = Kind::Play;
        int state = -1;
        float duration = 0;
        float time = kKeepTime;
    };
    struct LayerRun {
        StateRun current, next;
        bool inTransition = false;
        float progress = 0;         // of the running transition, 0 to 1
        float durationSeconds = 0;  // of the running transition
        float weight = 1;
        std::optional<Request> pending;
    };
    struct Param {
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct BoneBinding {
        Ref<SceneObject> node;
        Vec3 bindPosition;
        Quat bindRotation;
    };
    struct IKGoalState {
        Vec3 position;
        Quat rotation;
        float positionWeight = 0, rotationWeight = 0;
        // Since the IK pass began and until a hook sets them, the goal is where the limb's end is: read
        // from the bones only when asked (most goals of most frames never are).
        bool positionFromPose = false, rotationFromPose = false;
    };
    struct PendingEvent {
        const AnimationEvent* event;
        std::string state;
    };

    void Initialise();
    void Bind();
    int ResolveLayer(std::string_view state, int layer, const char* what) const;
    void Queue(std::string_view state, int layer, Request request, const char* what);
    void ApplyRequest(LayerRun& run, const AnimatorLayerData& data, const Request& r);
    void StartTransition(LayerRun& run, const AnimatorLayerData& data, int to, float durationSeconds,
                         float offset);
    void Advance(int layerIndex, float dt, std::vector<PendingEvent>& events);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    float StateSpeed(const AnimatorStateData& s) const;
    float StateLength(const AnimatorLayerData& data, int state) const;
    void CollectEvents(const AnimatorStateData& s, float from, float to,
                       std::vector<PendingEvent>& out) const;
    void ApplyCurves();
    void ApplyPose();
    void ComputeRootMotion(float dt);
    void BeginIK();
    void SolveIK();
    void SolveLimb(AvatarIKGoal goal);
    void SolveLookAt();
    const Param* FindParam(std::string_view name, const char* what) const;
    Param* FindParam(std::string_view name, const char* what);
    SceneObject* AvatarRootObject() const;
    Transform* FindNode(std::string_view pathOrName) const;
    AnimatorStateInfo Info(int layer, const StateRun& run) const;
    std::vector<AnimatorClipInfo> ClipInfo(int layer, const StateRun& run, float weight) const;
    const AnimatorLayerData* LayerData(int layer) const;

    std::shared_ptr<AnimatorController> ctrl;
    bool initialised = false;
    std::vector<LayerRun> layers;
    std::vector<Param> params;
    std::vector<BoneBinding> bones;            // every node some clip moves, once
    std::vector<std::vector<int>> trackBones;  // per clip, per track: index into bones or -1
    std::array<Ref<SceneObject>, 19> humanNodes;
    std::array<Vec3, 19> humanBindPosition{};
    std::array<Quat, 19> humanBindRotation{};
    std::set<int> ikTouched;  // human bones IK moved in the last step, reset before the next pose
    std::array<IKGoalState, 4> ikGoals{};
    Vec3 lookAtPosition;
    float lookAtWeight = 0, lookAtBody = 0, lookAtHead = 1, lookAtEyes = 0, lookAtClamp = 0.5f;
    Vec3 lastDeltaPosition;
    Quat lastDeltaRotation;
    Vec3 lastVelocity;
    mutable std::set<std::string, std::less<>> warned;
};

}  // namespace engine
