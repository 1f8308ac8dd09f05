// EnemyRootMotion: the root-motion walk start and end of humanoid enemies and their turn on the spot.
#include "avatars/EnemyRootMotion.h"

#include "board/FieldElement.h"
#include "characters/CharacterStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Vec3;

namespace {
// Bounds both waits below, the blend wait and the turn, so that neither can hold a movement
// routine for longer than this plus one frame.
constexpr float kMaxTurnSeconds = 3.0f;
}

// Asks the animator once and keeps the answer for MovementBegin. Without an animator the flag is
// false and the walk starts with "Run".
void EnemyRootMotion::Init(CharacterStateControl* controlRef) {
    Enemy::Init(controlRef);
    engine::Animator* a = ControlledAnimator();
    hasRunBeginsState = a && a->HasParameter("RunBegins");
}

// Polls layer 0 once a frame. The reference is tested first because the avatar can be destroyed
// during the frame wait, and ControlledAnimator() needs a live one. For the same reason callers
// test their own reference after awaiting this.
engine::Routine EnemyRootMotion::WhileInTransition() {
    engine::Ref<EnemyRootMotion> self(this);
    float waited = 0.0f;
    while (self && ControlledAnimator() && ControlledAnimator()->IsInTransition(0) &&
           waited < kMaxTurnSeconds) {
        co_await engine::NextFrame{};
        waited += static_cast<float>(engine::Time::deltaTime());
    }
}

// After a turn rootMotionState stays Free and rotationSpeed stays 0, so the caller has to set the
// mode it needs next. The early exits for a zero direction or a facing already good enough change
// neither.
engine::Routine EnemyRootMotion::TurnOnTheSpot(Vec3 t, float startDot, float stopDot, float transition) {
    engine::Ref<EnemyRootMotion> self(this);
    t.y = 0.0f;
    if (t.sqrMagnitude() <= 0.0f) co_return;
    t = t.normalized();
    if (Vec3::Dot(transform().forward(), t) >= startDot) co_return;
    rootMotionState = RootMotionState::Free;
    rotationSpeed = 0.0f;
    const Vec3 f = transform().forward();
    // Both sides lie in the ground plane: facing (0,0,1) gives l = (-1,0,0) and r = (1,0,0), so a
    // target at (-1,0,0) scores 1 against -1 and turns left. A target straight behind scores 0 on
    // both and turns right.
    const Vec3 l(-f.z, 0, f.x), r(f.z, 0, -f.x);
    const char* state = Vec3::Dot(l, t) > Vec3::Dot(r, t) ? "TurnInPlaceLeft" : "TurnInPlaceRight";
    engine::Animator* a = ControlledAnimator();
    if (!a || !a->HasState(0, state)) {
        SetRotationFromLookDirection(t, true);
        co_return;
    }
    a->CrossFade(state, transition);
    float waited = 0.0f;
    while (Vec3::Dot(transform().forward(), t) < stopDot) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        waited += static_cast<float>(engine::Time::deltaTime());
        if (waited >= kMaxTurnSeconds) {
            SetRotationFromLookDirection(t, true);
            break;
        }
    }
}

// The path is taken by value, so it stays valid across the waits. Turn first, then let the running
// blend finish, then start the run: each step would otherwise cut into the animation before it.
engine::Routine EnemyRootMotion::MovementBegin(std::vector<engine::Ref<FieldElement>> path) {
    engine::Ref<EnemyRootMotion> self(this);
    const char* startState = "Run";
    if (useRootMotion && !path.empty() && path.front()) {
        rootMotionState = RootMotionState::Free;
        rotationSpeed = 0.0f;
        Vec3 target = PositionOfTile(path.front().get()) - transform().position();
        target.y = 0.0f;
        // A dot of 0.8 is about 37 degrees. The same value serves as start and stop, so the turn
        // ends once the facing is within that angle and need not line up exactly.
        if (target.sqrMagnitude() > 0.0f &&
            Vec3::Dot(transform().forward(), target.normalized()) < kTurnInPlaceBelowDot) {
            if (hasRunBeginsState) startState = "RunBegins";
            co_await TurnOnTheSpot(target, kTurnInPlaceBelowDot, kTurnInPlaceBelowDot, 0.05f);
            if (!self) co_return;
        }
    }
    co_await WhileInTransition();
    if (!self) co_return;
    CrossFadeIfExists(startState, 0.1f);
    if (engine::Animator* a = ControlledAnimator()) {
        // The additive run layer is raised for paths of two or more tiles; a single step sets
        // MovementSpeed to 0 instead. Each parameter, layer and state is checked first because
        // animators differ in what they have.
        if (path.size() > 1) {
            if (a->HasParameter("MovementSpeed")) a->SetFloat("MovementSpeed", 1.0f);
            if (a->layerCount() > 1) a->SetLayerWeight(1, walkAddBlendStrength());
            if (a->HasState("RunBeginsOverlay")) a->CrossFade("RunBeginsOverlay", 0.1f);
        } else if (a->HasParameter("MovementSpeed")) {
            a->SetFloat("MovementSpeed", 0.0f);
        }
    }
    SetRotationSpeedMax();
    SFX(eSFX::MOVE_BEGIN);
    if (useRootMotion) {
        // Replaces the Free mode that a turn leaves behind. The spline starts from the position
        // reached after the turn, not the one held when the call began.
        rootMotionState = RootMotionState::Guided;
        if (movementSpline) movementSpline->BuildPath(path, transform().position());
    } else if (!path.empty() && path.front()) {
        SetLookDirection(CreateDirectionVector(transform().position(), PositionOfTile(path.front().get())));
    }
}

engine::Routine EnemyRootMotion::MovementEnd() {
    engine::Ref<EnemyRootMotion> self(this);
    CharacterStateControl* logic = characterStateControl.get();
    // A dead character keeps its current animation: fading to "Idle" here would override it. An
    // avatar with no state control still goes to idle.
    if (logic && !logic->IsAlive()) co_return;
    co_await WhileInTransition();
    if (!self) co_return;
    CrossFadeIfExists("Idle", 0.1f);
    StopSFX(eSFX::MOVE_BEGIN);
    SFX(eSFX::MOVE_END);
}

}  // namespace game

using game::EnemyRootMotion;

VQZ_COMPONENT(EnemyRootMotion, game::Enemy) {}
