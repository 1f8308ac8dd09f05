// The animator's pose: bone binding by node names, clip sampling blended over transitions and layers,
// float curves into parameters, root motion, and the IK pass (two-bone limbs and look-at).
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/PoseBlend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

constexpr int kHumanCount = 19;

float ClipTime(const AnimationClip& clip, float normalizedTime) {
    if (clip.loop) return normalizedTime - std::floor(normalizedTime);
    return Mathf::Clamp01(normalizedTime);
}

std::string_view LastSegment(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

Transform* FindByName(Transform& t, std::string_view n) {
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* c = t.GetChild(i);
        if (c->gameObject()->name == n) return c;
    }
    for (int i = 0; i < t.childCount(); ++i)
        if (Transform* found = FindByName(*t.GetChild(i), n)) return found;
    return nullptr;
}

// Limbs of the IK goals: upper bone, lower bone, end bone.
struct Limb {
    HumanBodyBones upper, lower, end;
};
constexpr Limb kLimbs[4] = {
    {HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg, HumanBodyBones::LeftFoot},
    {HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot},
    {HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm, HumanBodyBones::LeftHand},
    {HumanBodyBones::RightUpperArm, HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand},
};

// Turns `rotation` so that `from` points along `to`, by at most maxDegrees, scaled by weight.
Quat TurnTowards(Vec3 from, Vec3 to, float maxDegrees, float weight) {
    if (from.sqrMagnitude() < 1e-10f || to.sqrMagnitude() < 1e-10f || weight <= 0.0f) return Quat::identity();
    Quat full = Quat::FromToRotation(from, to);
    float angle = Vec3::Angle(from, to);
    float limited = angle > maxDegrees && angle > 1e-4f ? maxDegrees / angle : 1.0f;
    return Quat::Slerp(Quat::identity(), full, Mathf::Clamp01(limited * weight));
}

}  // namespace

namespace pose_blend {

// A unit quaternion takes the slerp's straight branch, whose mix at one is q's own components (a product by
// zero keeps their sign, so -0 stays -0); only a quaternion far from unit length goes through the
// trigonometry, which is then the slerp's own.
Quat SlerpOntoItself(Quat q) {
    const glm::quat g = q.glm();
    const float cosTheta = glm::dot(g, g);
    if (std::isfinite(cosTheta) && cosTheta > 1.0f - glm::epsilon<float>()) return q;
    return Quat::Slerp(q, q, 1.0f);
}

// The slerp's curved branch at t = 1 is (sin(0 * angle) * from + sin(1 * angle) * to') / sin(angle), to'
// being `to` turned into from's hemisphere: the same operations in the same order, with the one sine
// computed once. The straight branch (and anything not a number) is left to the slerp, where it is cheap.
Quat SlerpAllTheWay(Quat from, Quat to) {
    const glm::quat x = from.glm();
    glm::quat z = to.glm();
    float cosTheta = glm::dot(x, z);
    if (cosTheta < 0.0f) {
        z = -z;
        cosTheta = -cosTheta;
    }
    if (!(cosTheta <= 1.0f - glm::epsilon<float>())) return Quat::Slerp(from, to, 1.0f);
    const float angle = std::acos(cosTheta);
    const float sine = std::sin(angle);
    // sin(0 * angle): the angle is finite and above zero here, so the product and its sine are +0.
    constexpr float none = 0.0f;
    return Quat::From((none * x + sine * z) / sine);
}

}  // namespace pose_blend

SceneObject* Animator::AvatarRootObject() const {
    SceneObject* root = avatarRoot.get();
    return root ? root : gameObject();
}

Transform* Animator::FindNode(std::string_view pathOrName) const {
    Transform& root = AvatarRootObject()->transform();
    if (Transform* t = root.Find(pathOrName)) return t;
    return FindByName(root, LastSegment(pathOrName));
}

void Animator::Bind() {
    bones.clear();
    trackBones.clear();
    ikTouched.clear();
    for (const auto& clip : ctrl->clips) {
        std::vector<int> perTrack;
        for (const auto& track : clip.tracks) {
            Transform* t = FindNode(track.bone);
            if (!t) {
                if (warned.insert("bone:" + track.bone).second)
                    Log::Warning("Animator on '{}': clip '{}' moves a bone '{}' the avatar does not have",
                                 name(), clip.name, track.bone);
                perTrack.push_back(-1);
                continue;
            }
            // Two paths to one node ("Arm" and "Body/Arm") share one binding.
            int index = -1;
            for (size_t b = 0; b < bones.size(); ++b)
                if (bones[b].node.get() == t->gameObject()) index = static_cast<int>(b);
            if (index < 0) {
                bones.push_back(
                    BoneBinding{Ref<SceneObject>(t->gameObject()), t->localPosition(), t->localRotation()});
                index = static_cast<int>(bones.size()) - 1;
            }
            perTrack.push_back(index);
        }
        trackBones.push_back(std::move(perTrack));
    }
    for (int i = 0; i < kHumanCount; ++i) {
        std::string boneName = EnumName(static_cast<HumanBodyBones>(i));
        if (auto it = humanBones.find(boneName); it != humanBones.end()) boneName = it->second;
        Transform* t = FindByName(AvatarRootObject()->transform(), boneName);
        if (!t && AvatarRootObject()->name == boneName) t = &AvatarRootObject()->transform();
        humanNodes[i] = t ? Ref<SceneObject>(t->gameObject()) : Ref<SceneObject>();
        if (t) {
            humanBindPosition[i] = t->localPosition();
            humanBindRotation[i] = t->localRotation();
        }
    }
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    int i = static_cast<int>(bone);
    if (i < 0 || i >= kHumanCount) return nullptr;
    SceneObject* o = humanNodes[i].get();
    return o ? &o->transform() : nullptr;
}

void Animator::ApplyCurves() {
    struct Acc {
        float sum = 0, weight = 0;
    };
    for (int li = 0; li < static_cast<int>(layers.size()); ++li) {
        const LayerRun& run = layers[li];
        const AnimatorLayerData& data = ctrl->layers[li];
        float layerWeight = li == 0 ? 1.0f : run.weight;
        if (run.current.state < 0 || layerWeight <= 0.0f) continue;
        std::map<std::string, Acc, std::less<>> acc;
        auto add = [&](const StateRun& s, float w) {
            const AnimationClip* clip = ctrl->Clip(data.states[s.state].clip);
            if (!clip || w <= 0.0f) return;
            for (const auto& [curveName, curve] : clip->curves) {
                Acc& a = acc[curveName];
                a.sum += curve.Evaluate(ClipTime(*clip, s.time)) * w;
                a.weight += w;
            }
        };
        add(run.current, run.inTransition ? 1.0f - run.progress : 1.0f);
        if (run.inTransition) add(run.next, run.progress);
        for (const auto& [curveName, a] : acc) {
            int p = ctrl->FindParameter(curveName);
            if (p < 0 || params[p].type != AnimatorParameterType::Float || a.weight <= 0.0f) continue;
            float value = a.sum / a.weight;
            params[p].f = li == 0 ? value : Mathf::Lerp(params[p].f, value, layerWeight);
        }
    }
}

void Animator::ApplyPose() {
    // Bones that IK bent in the last step start again from their bind pose.
    for (int i : ikTouched)
        if (SceneObject* o = humanNodes[i].get()) {
            o->transform().SetLocalPosition(humanBindPosition[i]);
            o->transform().SetLocalRotation(humanBindRotation[i]);
        }
    ikTouched.clear();
    if (bones.empty()) return;

    const size_t n = bones.size();
    // Scratch kept between calls (every animator runs this every frame); each value is written before it is
    // read, and the flags start as fresh ones would. Nothing called from here samples another animator.
    struct Channels {
        std::vector<Vec3> pos;
        std::vector<Quat> rot;
        std::vector<char> hasPos, hasRot;
        // A value is read only where its flag is set, or after this pass wrote it: only the flags start again.
        void ResetFlags(size_t count) {
            if (pos.size() != count) {
                pos.resize(count);
                rot.resize(count);
            }
            hasPos.assign(count, 0);
            hasRot.assign(count, 0);
        }
    };
    static struct {
        std::vector<Vec3> pos;
        std::vector<Quat> rot;
        Channels layer, clip;
        std::vector<float> lpw, lrw;
    } scratch;
    auto& pos = scratch.pos;
    auto& rot = scratch.rot;
    pos.resize(n);
    rot.resize(n);
    for (size_t b = 0; b < n; ++b) {
        pos[b] = bones[b].bindPosition;
        rot[b] = bones[b].bindRotation;
    }
    // Per layer: each channel blends the layer's clips; a clip without that channel holds the bind pose. A
    // layer's blend reads a bone's value only after its first clip wrote it (and its flags start again for
    // each layer), so the values need no clearing.
    scratch.layer.ResetFlags(n);
    auto& lp = scratch.layer.pos;
    auto& lr = scratch.layer.rot;
    auto& hasPos = scratch.layer.hasPos;
    auto& hasRot = scratch.layer.hasRot;
    auto& lpw = scratch.lpw;
    auto& lrw = scratch.lrw;
    lpw.assign(n, 0.0f);
    lrw.assign(n, 0.0f);
    for (int li = 0; li < static_cast<int>(layers.size()); ++li) {
        const LayerRun& run = layers[li];
        const AnimatorLayerData& data = ctrl->layers[li];
        float w = li == 0 ? 1.0f : run.weight;
        if (run.current.state < 0 || w <= 0.0f) continue;
        std::fill(lpw.begin(), lpw.end(), 0.0f);
        std::fill(lrw.begin(), lrw.end(), 0.0f);
        std::fill(hasPos.begin(), hasPos.end(), 0);
        std::fill(hasRot.begin(), hasRot.end(), 0);
        auto sample = [&](const StateRun& s, float weight) {
            int clipIndex = data.states[s.state].clip;
            const AnimationClip* clip = ctrl->Clip(clipIndex);
            if (!clip) return;
            float t = ClipTime(*clip, s.time);
            scratch.clip.ResetFlags(n);
            auto& sp = scratch.clip.pos;
            auto& sr = scratch.clip.rot;
            auto& gotPos = scratch.clip.hasPos;
            auto& gotRot = scratch.clip.hasRot;
            for (size_t k = 0; k < clip->tracks.size(); ++k) {
                int b = trackBones[clipIndex][k];
                if (b < 0) continue;
                if (auto v = clip->tracks[k].SamplePosition(t)) {
                    sp[b] = *v;
                    gotPos[b] = 1;
                }
                if (auto v = clip->tracks[k].SampleRotation(t)) {
                    sr[b] = *v;
                    gotRot[b] = 1;
                }
            }
            for (size_t b = 0; b < n; ++b) {
                Vec3 vp = gotPos[b] ? sp[b] : bones[b].bindPosition;
                Quat vr = gotRot[b] ? sr[b] : bones[b].bindRotation;
                hasPos[b] |= gotPos[b];
                hasRot[b] |= gotRot[b];
                lpw[b] += weight;
                lp[b] =
                    lpw[b] > 0 ? Vec3::LerpUnclamped(lpw[b] == weight ? vp : lp[b], vp, weight / lpw[b]) : vp;
                lrw[b] += weight;
                // The first clip with a say in the bone (a single clip, always) blends onto itself.
                lr[b] = lrw[b] > 0 ? (lrw[b] == weight ? pose_blend::SlerpOntoItself(vr) : Quat::Slerp(lr[b], vr, weight / lrw[b]))
                                   : vr;
            }
        };
        sample(run.current, run.inTransition ? 1.0f - run.progress : 1.0f);
        if (run.inTransition) sample(run.next, run.progress);
        for (size_t b = 0; b < n; ++b) {
            if (!data.mask.empty()) {
                SceneObject* o = bones[b].node.get();
                if (!o || std::find(data.mask.begin(), data.mask.end(), o->name) == data.mask.end()) continue;
            }
            if (data.additive) {
                if (hasPos[b]) pos[b] += (lp[b] - bones[b].bindPosition) * w;
                if (hasRot[b])
                    rot[b] = rot[b] *
                             Quat::Slerp(Quat::identity(), Quat::Inverse(bones[b].bindRotation) * lr[b], w);
            } else {
                if (hasPos[b]) pos[b] = Vec3::Lerp(pos[b], lp[b], w);
                if (hasRot[b])
                    rot[b] = w >= 1.0f ? pose_blend::SlerpAllTheWay(rot[b], lr[b]) : Quat::Slerp(rot[b], lr[b], w);
            }
        }
    }
    for (size_t b = 0; b < n; ++b)
        if (SceneObject* o = bones[b].node.get()) {
            o->transform().SetLocalPosition(pos[b]);
            o->transform().SetLocalRotation(rot[b].normalized());
        }
}

void Animator::ComputeRootMotion(float dt) {
    lastDeltaPosition = Vec3{};
    lastDeltaRotation = Quat::identity();
    lastVelocity = Vec3{};
    if (layers.empty() || layers[0].current.state < 0) return;
    const LayerRun& run = layers[0];
    const AnimatorLayerData& data = ctrl->layers[0];
    Vec3 v;
    float turn = 0;
    auto add = [&](const StateRun& s, float w) {
        const AnimatorStateData& st = data.states[s.state];
        const AnimationClip* clip = ctrl->Clip(st.clip);
        if (!clip) return;
        v += clip->rootVelocity * (w * StateSpeed(st));
        turn += clip->rootAngularSpeed * w * StateSpeed(st);
    };
    add(run.current, run.inTransition ? 1.0f - run.progress : 1.0f);
    if (run.inTransition) add(run.next, run.progress);
    lastDeltaPosition = transform().rotation() * (v * dt);
    lastDeltaRotation = Quat::AngleAxis(turn * dt, Vec3::up());
    lastVelocity = dt > 0.0f ? lastDeltaPosition / dt : Vec3{};
}

// ---------------------------------------------------------------------------------------------------
// IK

void Animator::BeginIK() {
    // Each goal starts where its limb's end is. The bones are read only when a goal is asked for or used
    // without a hook's own value: reading all four limbs' world poses every frame rebuilt the poses the
    // clips had just moved, for goals that are set or left without weight. Hooks record goals and do not
    // move the bones a goal left to the pose reads, so the later read sees the pose the pass began with.
    for (IKGoalState& goal : ikGoals) goal = IKGoalState{{}, {}, 0.0f, 0.0f, true, true};
    lookAtWeight = 0;
}

void Animator::SetIKPosition(AvatarIKGoal goal, Vec3 position) {
    IKGoalState& ik = ikGoals[static_cast<int>(goal)];
    ik.position = position;
    ik.positionFromPose = false;
}
void Animator::SetIKRotation(AvatarIKGoal goal, Quat rotation) {
    IKGoalState& ik = ikGoals[static_cast<int>(goal)];
    ik.rotation = rotation;
    ik.rotationFromPose = false;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    ikGoals[static_cast<int>(goal)].positionWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    ikGoals[static_cast<int>(goal)].rotationWeight = Mathf::Clamp01(weight);
}
Vec3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    const IKGoalState& ik = ikGoals[static_cast<int>(goal)];
    if (!ik.positionFromPose) return ik.position;
    const Transform* end = GetBoneTransform(kLimbs[static_cast<int>(goal)].end);
    return end ? end->position() : transform().position();
}
Quat Animator::GetIKRotation(AvatarIKGoal goal) const {
    const IKGoalState& ik = ikGoals[static_cast<int>(goal)];
    if (!ik.rotationFromPose) return ik.rotation;
    const Transform* end = GetBoneTransform(kLimbs[static_cast<int>(goal)].end);
    return end ? end->rotation() : transform().rotation();
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return ikGoals[static_cast<int>(goal)].positionWeight;
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return ikGoals[static_cast<int>(goal)].rotationWeight;
}

void Animator::SetLookAtPosition(Vec3 position) {
    lookAtPosition = position;
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    lookAtWeight = Mathf::Clamp01(weight);
    lookAtBody = Mathf::Clamp01(bodyWeight);
    lookAtHead = Mathf::Clamp01(headWeight);
    lookAtEyes = Mathf::Clamp01(eyesWeight);
    lookAtClamp = Mathf::Clamp01(clampWeight);
}

void Animator::SolveIK() {
    for (int g = 0; g < 4; ++g) SolveLimb(static_cast<AvatarIKGoal>(g));
    SolveLookAt();
}

void Animator::SolveLimb(AvatarIKGoal goal) {
    const IKGoalState& ik = ikGoals[static_cast<int>(goal)];
    if (ik.positionWeight <= 0.0f && ik.rotationWeight <= 0.0f) return;
    const Limb& limb = kLimbs[static_cast<int>(goal)];
    Transform* upper = GetBoneTransform(limb.upper);
    Transform* lower = GetBoneTransform(limb.lower);
    Transform* end = GetBoneTransform(limb.end);
    if (!end) return;
    const Quat goalRotationAtStart =
        ik.rotationFromPose && ik.rotationWeight > 0.0f ? end->rotation() : Quat::identity();
    if (upper && lower && ik.positionWeight > 0.0f) {
        Vec3 a = upper->position(), b = lower->position(), c = end->position();
        Vec3 target = Vec3::Lerp(c, GetIKPosition(goal), ik.positionWeight);
        float lab = (b - a).magnitude(), lbc = (c - b).magnitude();
        if (lab > 1e-5f && lbc > 1e-5f) {
            float reach =
                std::clamp((target - a).magnitude(), std::abs(lab - lbc) + 1e-4f, lab + lbc - 1e-4f);
            // Bend the middle joint to the angle that spans the reach, about the limb's current bend axis.
            Vec3 axis = Vec3::Cross(b - a, c - b);
            if (axis.sqrMagnitude() < 1e-10f) axis = upper->right();
            axis = axis.normalized();
            float want =
                std::acos(std::clamp((lab * lab + lbc * lbc - reach * reach) / (2 * lab * lbc), -1.0f, 1.0f));
            float have =
                std::acos(std::clamp(Vec3::Dot((a - b).normalized(), (c - b).normalized()), -1.0f, 1.0f));
            Quat bend = Quat::AngleAxis((have - want) * Mathf::Rad2Deg, axis);
            lower->SetRotation(bend * lower->rotation());
            // Then swing the whole limb so its end lies on the line to the target.
            c = end->position();
            Quat swing = Quat::FromToRotation(c - a, target - a);
            upper->SetRotation(swing * upper->rotation());
            ikTouched.insert(static_cast<int>(limb.upper));
            ikTouched.insert(static_cast<int>(limb.lower));
        }
    }
    if (ik.rotationWeight > 0.0f) {
        // A goal left to the pose is the end's rotation where the pass began, before the bend above.
        const Quat goalRotation = ik.rotationFromPose ? goalRotationAtStart : ik.rotation;
        end->SetRotation(Quat::Slerp(end->rotation(), goalRotation, ik.rotationWeight));
    }
    ikTouched.insert(static_cast<int>(limb.end));
}

void Animator::SolveLookAt() {
    if (lookAtWeight <= 0.0f) return;
    float maxDegrees = 180.0f * (1.0f - lookAtClamp);
    auto turn = [&](HumanBodyBones bone, float w) {
        Transform* t = GetBoneTransform(bone);
        if (!t || w <= 0.0f) return;
        Quat delta = TurnTowards(t->forward(), lookAtPosition - t->position(), maxDegrees, w * lookAtWeight);
        t->SetRotation(delta * t->rotation());
        ikTouched.insert(static_cast<int>(bone));
    };
    // The body share is spread over the spine and the chest, so the upper body turns as one.
    bool chest = GetBoneTransform(HumanBodyBones::Chest) != nullptr;
    turn(HumanBodyBones::Spine, chest ? lookAtBody * 0.5f : lookAtBody);
    turn(HumanBodyBones::Chest, lookAtBody * 0.5f);
    turn(HumanBodyBones::Head, lookAtHead);
    turn(HumanBodyBones::LeftEye, lookAtEyes);
    turn(HumanBodyBones::RightEye, lookAtEyes);
}

}  // namespace engine
