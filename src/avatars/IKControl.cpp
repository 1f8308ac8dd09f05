// IKControl: the lean of the hips, the planted feet, the stunned and sick blends and the look at hostiles.
#include "avatars/IKControl.h"

#include <algorithm>

#include "avatars/Character.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Quat;
using engine::Vec3;

namespace {

// A null character is in no state, so callers need not test for it first.
bool InState(const CharacterStateControl* logic, std::initializer_list<CharacterStateControl::State> states) {
    if (!logic) return false;
    return std::find(states.begin(), states.end(), logic->state) != states.end();
}
}  // namespace

// Returns null for a missing animator and also for one without a controller, so callers need a
// single test before they touch parameters or IK goals.
engine::Animator* IKControl::ControlledAnimator() const {
    engine::Animator* a = anim.get();
    return a && a->hasController() ? a : nullptr;
}

void IKControl::Awake() {
    anim = GetComponent<engine::Animator>();
    if (engine::Animator* a = anim.get()) {
        // The controller has to be in place before the parameter queries below, since it is what
        // defines the parameters.
        if (!a->hasController() && a->controller.IsSet()) a->SetController(a->controller.Get());
        supportsStunned = a->HasParameter("Stunned", engine::AnimatorParameterType::Float);
        supportsMovementSpeed = a->HasParameter("MovementSpeed", engine::AnimatorParameterType::Float);
    }
    character = GetComponent<Character>();
    // This is close to the reciprocal only for scales near 1: a scale of 1.1 gives 0.9, while 1 /
    // 1.1 is about 0.909.
    characterScaleForMatrix = 2.0f - characterScale;
    lookAtWeight = 0.0f;
    // Starts the look target five units straight ahead at attack height, so the head has a
    // sensible point to aim at before the first hostile is found.
    Vec3 aim = character ? character->preferredAttackTransform().position() : transform().position();
    lookAtPosition = aim + transform().forward() * 5.0f;
    // The weight shift needs the hips and both feet. Later code dereferences all three after
    // testing only this flag, so they must stay assigned once it is true.
    supportsWeightShift = weightRoot && leftFoot && rightFoot && !disableWeightShift;
    if (supportsWeightShift) {
        lazyLeftFootPosition = leftFoot->transform().position();
        lazyRightFootPosition = rightFoot->transform().position();
    }
    doTrackWeightShift = false;
    isStunned = false;
    isSick = false;
    debugLeanReset = false;
}

// ---------------------------------------------------------------------------------------------------
// Lean

Vec3 IKControl::CalculateWeightOffset() const {
    // The hips' shift is scaled by the animator's MovementSpeed, or by 1 without that parameter.
    // At speed 0.5 a sideLean of -0.6 gives 0.3 of leanLeftOffet. It reads sideLean directly,
    // whereas the rotation below uses the eased sideLeanCurrent.
    engine::Animator* a = ControlledAnimator();
    float m = supportsMovementSpeed && a ? a->GetFloat("MovementSpeed") : 1.0f;
    Vec3 offset;
    if (sideLean < 0.0f) offset += Vec3::Lerp(Vec3::zero(), leanLeftOffet, -m * sideLean);
    if (sideLean > 0.0f) offset += Vec3::Lerp(Vec3::zero(), leanRightOffset, m * sideLean);
    if (frontLean < 0.0f) offset += Vec3::Lerp(Vec3::zero(), leanBackOffset, -m * frontLean);
    if (frontLean > 0.0f) offset += Vec3::Lerp(Vec3::zero(), leanForwardOffset, m * frontLean);
    return offset;
}

// Sums at most one side and one front or back rotation, because each pair of conditions tests
// opposite signs. A lean of exactly zero adds nothing.
Vec3 IKControl::CalculateWeightRotation() const {
    engine::Animator* a = ControlledAnimator();
    float m = supportsMovementSpeed && a ? a->GetFloat("MovementSpeed") : 1.0f;
    Vec3 rotation;
    if (sideLeanCurrent < 0.0f)
        rotation += Vec3::Lerp(Vec3::zero(), leanLeftRotationOffset, -m * sideLeanCurrent);
    if (sideLeanCurrent > 0.0f)
        rotation += Vec3::Lerp(Vec3::zero(), leanRightRotationOffset, m * sideLeanCurrent);
    if (frontLean < 0.0f) rotation += Vec3::Lerp(Vec3::zero(), leanBackRotationOffset, -m * frontLean);
    if (frontLean > 0.0f) rotation += Vec3::Lerp(Vec3::zero(), leanForwardRotationOffset, m * frontLean);
    return rotation;
}

// sign +1 puts the lean on the hips, -1 takes it off again.
void IKControl::ApplyLean(float sign) {
    // The two signs cancel only while the lean values and MovementSpeed stay the same between the
    // calls. A change in between would leave a remainder on the hips.
    if (!weightRoot) return;
    engine::Transform& hips = weightRoot->transform();
    Quat turn = Quat::Euler(CalculateWeightRotation());
    if (sign > 0.0f) {
        hips.SetLocalPosition(hips.localPosition() + CalculateWeightOffset());
        hips.SetLocalRotation(hips.localRotation() * turn);
    } else {
        // The inverse has to be multiplied on the same side as the turn was: (q * turn) *
        // inverse(turn) gives q again.
        hips.SetLocalRotation(hips.localRotation() * Quat::Inverse(turn));
        hips.SetLocalPosition(hips.localPosition() - CalculateWeightOffset());
    }
}

// Eases the lean values, then adds the lean on top of the animated pose. It keeps running after
// WeightShiftOff until both frontLean and sideLeanCurrent have reached zero, so the body
// straightens gradually.
void IKControl::LateUpdate() {
    if (!IsLeaning()) return;
    float dt = engine::Time::deltaSeconds();
    // A frontLean of 1 fades in 2 seconds while tracking and in about 0.3 seconds otherwise. With
    // debugLeanReset set it holds its value.
    if (!debugLeanReset)
        frontLean = engine::Mathf::MoveTowards(
            frontLean, 0.0f, (doTrackWeightShift ? kFrontLeanDecayTracking : kFrontLeanDecay) * dt);
    // At speed 10 the largest side lean of 2 takes 0.2 seconds to build up or fade.
    sideLeanCurrent = engine::Mathf::MoveTowards(sideLeanCurrent, sideLean, kSideLeanSpeed * dt);
    ApplyLean(1.0f);
}

// Clears any lean left from an earlier walk and takes the feet's present positions, so the first
// IK pass does not pull them back to where the last walk ended.
void IKControl::WeightShiftOn() {
    if (!supportsWeightShift) return;
    doTrackWeightShift = true;
    sideLean = frontLean = sideLeanCurrent = 0.0f;
    lazyLeftFootPosition = leftFoot->transform().position();
    lazyRightFootPosition = rightFoot->transform().position();
}

// sideLeanCurrent is left alone on purpose of easing out: LateUpdate moves it to the new target of
// zero instead of letting the body snap upright.
void IKControl::WeightShiftOff() {
    doTrackWeightShift = false;
    sideLean = frontLean = 0.0f;
}

// Ignored outside a tracked walk. The value is not held: LateUpdate lets it decay, so a lasting
// lean needs repeated calls.
void IKControl::SetFrontWeight(float value) {
    if (supportsWeightShift && doTrackWeightShift) frontLean = value;
}

// The offset between the two points is turned into the hips' local space, where its x part is the
// sideways share. An x of 0.4 gives a lean of 0.8, and from one unit on the lean stays at 2 or -2.
void IKControl::SetLeanWeight(Vec3 weightPathCurrentPosition, Vec3 fromTestPosition) {
    if (!supportsWeightShift || !doTrackWeightShift) return;
    Vec3 local =
        weightRoot->transform().InverseTransformDirection(fromTestPosition - weightPathCurrentPosition);
    sideLean = std::clamp(2.0f * local.x, -2.0f, 2.0f);
}

// ---------------------------------------------------------------------------------------------------
// IK pass

void IKControl::OnAnimatorIK(int) {
    engine::Animator* a = ControlledAnimator();
    if (!a) return;
    CharacterStateControl* logic = character ? character->characterStateControl.get() : nullptr;
    using S = CharacterStateControl::State;
    // The feet are held at the positions stored by the previous pass while the hips move. The lean
    // is taken off before the new positions are read, so they come from the pose without it, and
    // is then put back. Reading them with the lean on would feed the shift into the next pass's
    // targets.
    if (supportsWeightShift && IsLeaning()) {
        ApplyLean(-1.0f);
        a->SetIKPositionWeight(engine::AvatarIKGoal::LeftFoot, 1.0f);
        a->SetIKPositionWeight(engine::AvatarIKGoal::RightFoot, 1.0f);
        a->SetIKPosition(engine::AvatarIKGoal::LeftFoot, lazyLeftFootPosition);
        a->SetIKPosition(engine::AvatarIKGoal::RightFoot, lazyRightFootPosition);
        lazyLeftFootPosition = leftFoot->transform().position();
        lazyRightFootPosition = rightFoot->transform().position();
        ApplyLean(1.0f);
    } else if (InState(logic, {S::WaitingForTurn, S::EvaluateTurn, S::TurnComplete})) {
        // Planting is for a character standing between actions. The weight shift has priority,
        // since both write the same foot goals.
        PlantFeet(*a);
    }
    // LookAtHostiles uses character and eyeHeight without testing them, so this check must stay in
    // front of the call.
    if (character && eyeHeight) LookAtHostiles(*a);
}

void IKControl::PlantFeet(engine::Animator& a) {
    engine::Transform& node = transform();
    // Foot-plant positions are stored relative to this object. The matrix carries them to its
    // present place and facing, so the feet turn with the character.
    engine::Matrix4x4 m =
        engine::Matrix4x4::TRS(node.position(), node.rotation(), Vec3::one() * characterScaleForMatrix);
    auto plant = [&](engine::AvatarIKGoal goal, Vec3 position, Vec3 direction) {
        a.SetIKPosition(goal, m.MultiplyPoint(position));
        Vec3 along = node.rotation() * direction;
        // A zero direction has no look rotation, so the goal's rotation is then not set here.
        if (along.sqrMagnitude() > 0.0f) a.SetIKRotation(goal, Quat::LookRotation(along));
        // goalStrength is shared with the stunned and sick routines. At 0 the feet follow the
        // animation alone, at 1 they sit fully on the stored spots.
        a.SetIKPositionWeight(goal, goalStrength);
        a.SetIKRotationWeight(goal, goalStrength);
    };
    plant(engine::AvatarIKGoal::RightFoot, footPlantPositionRight, footPlantRotationRight);
    plant(engine::AvatarIKGoal::LeftFoot, footPlantPositionLeft, footPlantRotationLeft);
}

// Picks a target, then fades the look weight in or out. The target position is kept when no
// hostile qualifies, so the head eases back from where it was looking.
void IKControl::LookAtHostiles(engine::Animator& a) {
    CharacterStateControl* logic = character->characterStateControl.get();
    using S = CharacterStateControl::State;
    bool look = false;
    if (logic && InState(logic, {S::TurnComplete, S::WaitingForTurn})) {
        if (LevelSession* session = LevelSession::instance()) {
            // The first live foe in the turn order that is moving or striking. Its state is asked before
            // its hostility (a chain of type checks): every figure asks this every frame.
            for (const auto& entry : session->characterTurnList) {
                CharacterStateControl* hostile = entry.get();
                if (!hostile || !ValidStateForLookAt(hostile)) continue;
                if (hostile == logic || !hostile->IsAlive() || !logic->IsHostile(hostile)) continue;
                Vec3 aim = hostile->characterModelRef
                               ? hostile->characterModelRef->preferredAttackTransform().position()
                               : hostile->transform().position();
                // Aiming at this character's own eye height keeps the look level, whatever the
                // hostile's size.
                aim.y = eyeHeight->transform().position().y;
                lookAtPosition = aim;
                look = true;
                break;
            }
        }
    }
    // A stunned or sick character loses interest gradually: the weight fades instead of dropping
    // to zero.
    if (isStunned || isSick) look = false;
    a.SetLookAtPosition(lookAtPosition);
    // The weight changes by 1 per second, so a full turn of the head toward or away from a target
    // takes one second.
    lookAtWeight = engine::Mathf::Clamp01(lookAtWeight + (look ? engine::Time::deltaSeconds() : -engine::Time::deltaSeconds()));
    UpdateLookWeight();
}

bool IKControl::ValidStateForLookAt(const CharacterStateControl* testCharacter) {
    using S = CharacterStateControl::State;
    return InState(testCharacter, {S::Movement, S::Attack});
}

void IKControl::UpdateLookWeight() {
    // The second weight is a quarter of the others: a lookAtWeight of 0.8 passes 0.2 there.
    if (engine::Animator* a = ControlledAnimator())
        a->SetLookAtWeight(lookAtWeight, lookAtWeight * 0.25f, lookAtWeight, lookAtWeight, 1.0f);
}

// Positions are read in world space, while PlantFeet applies them relative to this object. The
// object must therefore stand at the origin without rotation when this is run.
void IKControl::GetValuesFromPose() {
    if (!leftFoot || !rightFoot) {
        engine::Log::Error("Please assign feet transforms");
        return;
    }
    auto read = [](engine::Transform& foot, Vec3& position, Vec3& direction) {
        position = foot.position();
        // The foot's first child gives its direction, flattened to the ground. A foot without
        // children keeps the direction it already had.
        if (foot.childCount() > 0) {
            Vec3 d = foot.GetChild(0)->position() - foot.position();
            d.y = 0.0f;
            direction = d.normalized();
        }
    };
    read(leftFoot->transform(), footPlantPositionLeft, footPlantRotationLeft);
    read(rightFoot->transform(), footPlantPositionRight, footPlantRotationRight);
}

// ---------------------------------------------------------------------------------------------------
// Stunned and sick

void IKControl::SetStunned(bool setIsStunned) {
    // Repeating the current state does nothing, so a running blend is not started over.
    if (!supportsStunned || isStunned == setIsStunned) return;
    isStunned = setIsStunned;
    // On an inactive object only the flag changes; the blend is skipped and not made up for later.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(isStunned ? StunnedOn() : StunnedOff(), isStunned ? "StunnedOn" : "StunnedOff");
}

// Raises the Stunned parameter from 0 to 1 in about 0.3 seconds. The feet's planting weight rises
// with it through goalStrength. The loop also ends as soon as isStunned flips, leaving the field
// to StunnedOff.
engine::Routine IKControl::StunnedOn() {
    engine::Ref<IKControl> self(this);
    goalStrength = 0.0f;
    // self is tested first because the component may be destroyed during the wait, and the other
    // conditions read its members.
    while (self && goalStrength < 1.0f && isStunned) {
        goalStrength = std::min(1.0f, goalStrength + engine::Time::deltaSeconds() * kStunBlendSpeed);
        if (engine::Animator* a = ControlledAnimator()) a->SetFloat("Stunned", goalStrength);
        co_await engine::NextFrame{};
    }
}

// The mirror of StunnedOn. It starts from full strength, even if the stun had only partly blended
// in.
engine::Routine IKControl::StunnedOff() {
    engine::Ref<IKControl> self(this);
    goalStrength = 1.0f;
    while (self && goalStrength > 0.0f && !isStunned) {
        goalStrength = std::max(0.0f, goalStrength - engine::Time::deltaSeconds() * kStunBlendSpeed);
        if (engine::Animator* a = ControlledAnimator()) a->SetFloat("Stunned", goalStrength);
        co_await engine::NextFrame{};
    }
}

void IKControl::ShowSickAnimation() {
    if (gameObject()->activeInHierarchy())
        StartRoutine(ShowSickAnimationRoutine(), "ShowSickAnimationRoutine");
}

// Plants the feet fully and suppresses the look at hostiles for as long as the sick clip plays.
engine::Routine IKControl::ShowSickAnimationRoutine() {
    engine::Ref<IKControl> self(this);
    goalStrength = 1.0f;
    isSick = true;
    if (engine::Animator* a = ControlledAnimator()) a->CrossFade("Sick", 0.1f);
    // The crossfade need not show its clip at once, so the routine first waits for a clip to
    // appear and then for it to end. The controller needs a clip with "Sick" in its name: isSick
    // is cleared only after one has played or the controller is gone.
    auto sickPlaying = [this] {
        engine::Animator* a = ControlledAnimator();
        if (!a) return false;
        for (const std::string& clip : a->ClipNamesPlaying(0))
            if (clip.find("Sick") != std::string::npos) return true;
        return false;
    };
    while (self && ControlledAnimator() && !sickPlaying()) co_await engine::NextFrame{};
    while (self && sickPlaying()) co_await engine::NextFrame{};
    if (!self) co_return;
    isSick = false;
    goalStrength = 0.0f;
}

}  // namespace game

using game::IKControl;

VQZ_COMPONENT(IKControl, engine::Component) {
    VQZ_FIELDS(r, goalStrength, characterScale, footPlantPositionLeft, footPlantRotationLeft,
               footPlantPositionRight, footPlantRotationRight, eyeHeight, leftFoot, rightFoot, weightRoot,
               doTrackWeightShift, debugLeanReset, disableWeightShift, leanLeftOffet, leanRightOffset,
               leanBackOffset, leanForwardOffset, leanLeftRotationOffset, leanRightRotationOffset,
               leanBackRotationOffset, leanForwardRotationOffset, sideLean, frontLean);
}
