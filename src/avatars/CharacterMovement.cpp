// Character: walking a path one tile per step (root motion along the spline, or a straight timed glide),
// the stall snap, turning in place and snapping directions to the board's eight directions.
#include <algorithm>
#include <cmath>

#include "avatars/Character.h"
#include "avatars/IKControl.h"
#include "board/FieldElement.h"
#include "characters/CharacterStateControl.h"
#include "combat/Weapon.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Vec3;

namespace {
// One over the square root of two, which gives the diagonal entries length 1 like the straight
// ones. Snap compares plain dot products, so a longer entry would win too often.
constexpr float kDiagonal = 0.70710677f;
// A cosine, not an angle: 0.9 accepts a facing within about 26 degrees of the target.
constexpr float kFacingCone = 0.9f;
// A turn-in-place animation that never reaches its target would hold the caller; past this it snaps.
constexpr float kMaxTurnInPlaceSeconds = 3.0f;
}  // namespace

// The order decides ties, because Snap keeps the earlier of two equal scores.
const std::array<Vec3, 8> Character::movementLookDirections = {Vec3{1, 0, 0},
                                                               Vec3{-1, 0, 0},
                                                               Vec3{0, 0, 1},
                                                               Vec3{0, 0, -1},
                                                               Vec3{kDiagonal, 0, kDiagonal},
                                                               Vec3{kDiagonal, 0, -kDiagonal},
                                                               Vec3{-kDiagonal, 0, kDiagonal},
                                                               Vec3{-kDiagonal, 0, -kDiagonal}};
const std::array<Vec3, 4> Character::movementLookDirectionsRightAngles = {Vec3{1, 0, 0}, Vec3{-1, 0, 0},
                                                                          Vec3{0, 0, 1}, Vec3{0, 0, -1}};

namespace {
// Returns the entry with the largest dot product, that is, the smallest angle to direction. For
// (0.8, 0, 0.6) the eight-way table scores 0.8 for +x, 0.6 for +z and about 0.99 for the diagonal
// between them, so the diagonal wins. A zero vector scores 0 everywhere and yields the first
// entry, +x.
template <size_t N>
Vec3 Snap(const std::array<Vec3, N>& table, Vec3 direction) {
    Vec3 best = table[0];
    float bestScore = -1.0f;
    for (const Vec3& entry : table) {
        float score = Vec3::Dot(direction, entry);
        if (score > bestScore) {
            bestScore = score;
            best = entry;
        }
    }
    return best;
}

// Values within 0.0001 of zero count as zero, so rounding noise does not turn into a grid step.
int Sign(float v) {
    if (v > 1e-4f) return 1;
    if (v < -1e-4f) return -1;
    return 0;
}

// Without character logic the walker counts as still moving.
bool WalkerStopped(const CharacterStateControl* logic) {
    return logic && (logic->state == CharacterStateControl::State::TurnComplete ||
                     logic->state == CharacterStateControl::State::Exited);
}
}  // namespace

Vec3 Character::CreateDirectionVector(Vec3 forwardDirection) {
    return Snap(movementLookDirections, forwardDirection);
}

Vec3 Character::CreateDirectionVector(Vec3 position, Vec3 destination) {
    return CreateDirectionVector((destination - position).normalized());
}

// An exact diagonal lies equally near two entries and goes to the earlier one: halfway between +x
// and +z gives +x.
Vec3 Character::CreateDirectionVectorRightAngles(Vec3 forwardDirection) {
    return Snap(movementLookDirectionsRightAngles, forwardDirection);
}

Vec3 Character::CreateDirectionVectorRightAngles(Vec3 position, Vec3 destination) {
    return CreateDirectionVectorRightAngles((destination - position).normalized());
}

// Columns run along x and rows along z. (0.8, 0, 0.6) snaps to a diagonal and gives column 1, row
// 1; (-0.1, 0, -0.99) snaps to -z and gives column 0, row -1.
void Character::CreateGridDirection(Vec3 forwardDirection, int& colDirection, int& rowDirection) {
    Vec3 d = CreateDirectionVector(forwardDirection);
    colDirection = Sign(d.x);
    rowDirection = Sign(d.z);
}

void Character::CreateGridDirection(Vec3 position, Vec3 destination, int& colDirection, int& rowDirection) {
    CreateGridDirection((destination - position).normalized(), colDirection, rowDirection);
}

void Character::ChargeAttackInitiated() {
    // Gives up a guided step where it stands: the step reads as complete for whoever polls the
    // flag, and OnAnimatorMove stops driving the avatar.
    rootMotionComplete = true;
    rootMotionState = RootMotionState::Off;
}

void Character::ForceIdleAnimationState() {
    CrossFadeIfExists("Idle", 0.1f);
}

void Character::CrossFadeToIdle(float transitionSeconds) {
    // The blend length is in seconds here, whereas a plain cross-fade measures it as a share of
    // the state's length.
    if (animator) animator->CrossFadeInFixedTime("Idle", transitionSeconds);
}

// ---------------------------------------------------------------------------------------------------
// Steps

void Character::StopMoveToTile() {
    // The step timer needs no reset here, since MoveToTile sets it afresh for the next guided
    // step.
    rootMotionComplete = true;
    rootMotionState = RootMotionState::Off;
}

void Character::MoveToTile(std::vector<engine::Ref<FieldElement>> movementPath) {
    // Without a first tile the step counts as finished, so a caller polling rootMotionComplete is
    // not left waiting.
    if (movementPath.empty() || !movementPath.front()) {
        rootMotionComplete = true;
        return;
    }
    // With root motion this call just sets the goal and the time limit; OnAnimatorMove then
    // advances the avatar and reports the end. Without it MoveToTileRoutine does both. Either way
    // one call covers just the first tile of the path.
    if (useRootMotion) {
        rootMotionState = RootMotionState::Guided;
        rootMotionDestination = PositionOfTile(movementPath.front().get());
        rootMotionComplete = false;
        moveToTileTimer = maxTimeAllowedForTileMove;
        SetLookDirection((rootMotionDestination - transform().position()).normalized());
        return;
    }
    rootMotionComplete = false;
    if (!gameObject()->activeInHierarchy()) {
        // Nothing can glide while switched off; arrive at once rather than hold the walk.
        transform().SetPosition(PositionOfTile(movementPath.front().get()));
        rootMotionComplete = true;
        return;
    }
    StartRoutine(MoveToTileRoutine(std::move(movementPath)), "MoveToTileRoutine");
}

// Moves the avatar in a straight line at constant speed to the first tile, then sets
// rootMotionComplete. The path is taken by value, so it lives in the routine's frame across the
// waits.
engine::Routine Character::MoveToTileRoutine(std::vector<engine::Ref<FieldElement>> movementPath) {
    engine::Ref<Character> self(this);
    if (movementPath.empty() || !movementPath.front()) {
        rootMotionComplete = true;
        co_return;
    }
    Vec3 begin = transform().position();
    Vec3 end = PositionOfTile(movementPath.front().get());
    // The facing is snapped to one of the eight directions, while the movement itself follows the
    // exact line between the two positions.
    SetLookDirection(CreateDirectionVector(begin, end));
    // movementTimePerUnit is the time for one unit of distance. At 0.25 a distance of 2 takes 0.5
    // s, so speed is 2 and progress grows by 2 per second.
    float distance = Vec3::Distance(begin, end);
    // A step onto the tile the avatar already stands on takes one frame instead of dividing by zero.
    float speed = distance * movementTimePerUnit > 1e-6f ? 1.0f / (distance * movementTimePerUnit) : 0.0f;
    float progress = speed > 0.0f ? 0.0f : 1.0f;
    co_await engine::NextFrame{};
    while (self) {
        if (speed > 0.0f)
            progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * speed);
        // Worked out from the fixed start each frame instead of added up, so frame times cause no
        // drift and progress 1 means the destination.
        transform().SetPosition(begin + (end - begin) * progress);
        if (progress >= 1.0f) {
            rootMotionComplete = true;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// Common end of a guided step, whether the spline segment was finished or the time ran out.
void Character::RootMotionStepDone() {
    rootMotionState = RootMotionState::Off;
    rootMotionComplete = true;
    moveToTileTimer = maxTimeAllowedForTileMove;
}

// Applies the animation's movement according to rootMotionState. Free takes over its translation
// and rotation as they are; Guided uses just the distance covered and lets movementSpline decide
// the path; Off applies nothing.
void Character::OnAnimatorMove() {
    engine::Animator* a = ControlledAnimator();
    if (!useRootMotion || !a) return;
    if (rootMotionState == RootMotionState::Free) {
        transform().SetPosition(transform().position() + a->deltaPosition());
        transform().SetRotation(a->deltaRotation() * transform().rotation());
        return;
    }
    if (rootMotionState != RootMotionState::Guided) return;

    float dt = static_cast<float>(engine::Time::deltaTime());
    // Only the length of the animation's movement is used, so the feet keep pace with the ground
    // while the spline supplies the direction.
    float distance = a->deltaPosition().magnitude();
    bool hasSpeed = a->HasParameter("MovementSpeed");
    float movementSpeed = hasSpeed ? a->GetFloat("MovementSpeed") : 0.0f;
    bool segmentEnded = true;
    Vec3 position = transform().position();
    Vec3 weightPosition;
    if (movementSpline)
        movementSpline->GetPositionOnPath(distance, position, position, weightPosition, segmentEnded);
    // Without a spline the step cannot advance; the timer below still brings the avatar onto its tile.
    if (!movementSpline) segmentEnded = false;
    transform().SetPosition(position);
    if (IKControl* ik = ikControl.get(); ik && movementSpline) ik->SetLeanWeight(weightPosition, position);

    CharacterStateControl* logic = characterStateControl.get();
    bool stopped = WalkerStopped(logic);
    // At the end of the spline the speed parameter eases to zero by 2.5 per second, from either
    // sign and without crossing zero. From 1.0 a frame of 0.02 s gives 0.95, and the stop takes
    // about 0.4 s.
    if (!stopped && hasSpeed && movementSpline && movementSpline->atEndPoint()) {
        float eased = movementSpeed > 0.0f ? std::max(0.0f, movementSpeed - 2.5f * dt)
                                           : std::min(0.0f, movementSpeed + 2.5f * dt);
        a->SetFloat("MovementSpeed", eased);
    }
    // Tested before the stopped check, so a walker that has reached the end of its segment
    // completes the step even if its turn is already over.
    if (segmentEnded) {
        RootMotionStepDone();
        return;
    }
    // The timer stands still for a stopped walker, which therefore is not snapped onto the
    // destination tile.
    if (stopped) return;
    moveToTileTimer -= dt;
    // The time limit guarantees that a walker still under way arrives: it is put on the tile and
    // the step is closed as usual.
    if (moveToTileTimer <= 0.0f) {
        transform().SetPosition(rootMotionDestination);
        RootMotionStepDone();
    }
}

// Turns by animation until the dot product of forward and targetDirection reaches cone. The
// direction has to be level and of length 1, or the comparison with a cosine does not hold.
engine::Routine Character::TurnInPlaceToward(Vec3 targetDirection, float cone, bool holdOnTile) {
    engine::Ref<Character> self(this);
    // Reads this object's transform, so after each wait self must be tested before facing is
    // called again.
    auto facing = [&] { return Vec3::Dot(transform().forward(), targetDirection); };
    if (targetDirection.sqrMagnitude() <= 0.0f || facing() >= cone) co_return;
    Vec3 f = transform().forward();
    // Quarter turns of the forward vector. Facing (0, 0, 1), left is (-1, 0, 0) and right is (1,
    // 0, 0), so a target along +x picks the right turn. A target directly behind scores the same
    // for both and also turns right.
    Vec3 left(-f.z, 0, f.x), right(f.z, 0, -f.x);
    const char* state = Vec3::Dot(left, targetDirection) > Vec3::Dot(right, targetDirection)
                            ? "TurnInPlaceLeft"
                            : "TurnInPlaceRight";
    engine::Animator* a = ControlledAnimator();
    // The turn relies on root motion to rotate the avatar. Without it, or without the state, the
    // loop below would wait in vain, so the facing is set at once.
    if (!a || !useRootMotion || !a->HasState(0, state)) {
        SetRotationFromLookDirection(targetDirection, true);
        co_return;
    }
    a->CrossFade(state, 0.05f);
    Vec3 hold = CurrentTilePosition();
    float waited = 0.0f;
    while (facing() < cone) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        // The turning animation may also shift the avatar; putting it back every frame keeps it on
        // its tile.
        if (holdOnTile) transform().SetPosition(hold);
        waited += static_cast<float>(engine::Time::deltaTime());
        if (waited >= kMaxTurnInPlaceSeconds) {
            SetRotationFromLookDirection(targetDirection, true);
            co_return;
        }
    }
}

// Falls back to "Attack" when the logic, the weapon or the weapon's own state name is absent.
std::string Character::AttackStateName() const {
    CharacterStateControl* logic = characterStateControl.get();
    if (logic && logic->weapon && !logic->weapon->animatorAttackStateName.empty())
        return logic->weapon->animatorAttackStateName;
    return "Attack";
}

engine::Routine Character::MovementBegin(std::vector<engine::Ref<FieldElement>>) {
    co_return;
}
engine::Routine Character::MovementEnd() {
    co_return;
}

// ---------------------------------------------------------------------------------------------------
// Facing

engine::Routine Character::FacePosition(Vec3 position) {
    if (!ControlledAnimator()) {
        Vec3 direction = position - transform().position();
        direction.y = 0.0f;
        // A position directly above, below or at the avatar gives no level direction, so the look
        // direction is kept.
        if (direction.sqrMagnitude() > 0.0f) SetLookDirection(direction.normalized());
        SetRotationSpeedMax();
        co_return;
    }
    co_await FacePositionAnimated(position);
}

engine::Routine Character::FacePositionAnimated(Vec3 target) {
    engine::Ref<Character> self(this);
    // These settings must be read before the lines below overwrite them. During the turn the
    // avatar's own rotation is switched off, so that the animation alone turns it.
    bool rememberedRotates = rotatesWhenMoving;
    RootMotionState rememberedState = rootMotionState;
    float rememberedSpeed = rotationSpeed;
    rotatesWhenMoving = false;
    rootMotionState = RootMotionState::Free;
    rotationSpeed = 0.0f;

    Vec3 targetDirection = target - transform().position();
    // Height is dropped before normalising, so the level part has length 1 as TurnInPlaceToward
    // requires.
    targetDirection.y = 0.0f;
    targetDirection = targetDirection.normalized();
    if (targetDirection.sqrMagnitude() > 0.0f) SetLookDirection(targetDirection);

    co_await TurnInPlaceToward(targetDirection, kFacingCone, true);
    if (!self) co_return;
    // A cross-fade may not show as a transition in the frame that starts it, so a frame passes
    // before the loop looks for one.
    co_await engine::NextFrame{};
    while (self && ControlledAnimator() && ControlledAnimator()->IsInTransition(0))
        co_await engine::NextFrame{};
    if (!self) co_return;
    if (rootMotionState == RootMotionState::Off) rootMotionState = rememberedState;
    CrossFadeIfExists("Idle", 0.075f);
    co_await engine::NextFrame{};
    while (self && ControlledAnimator() && ControlledAnimator()->IsInTransition(0))
        co_await engine::NextFrame{};
    if (!self) co_return;
    // Restored after the blend into "Idle" has ended; given back earlier, the avatar's own
    // rotation could interfere with the tail of the turn.
    rotatesWhenMoving = rememberedRotates;
    rotationSpeed = rememberedSpeed;
}

}  // namespace game
