// Player: walk start and end, tile steps with the early run-stop, attack, damage, beam in and out, the
// run off the board and the story scene's run, cover and the duck, and the idle fidget.
#include "avatars/Player.h"

#include <algorithm>

#include "avatars/IKControl.h"
#include "avatars/PlayerDoc.h"
#include "avatars/PlayerServitor.h"
#include "board/BoardContext.h"
#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "combat/WeaponRanged.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "scene/CameraControl.h"

namespace game {

using engine::Vec3;

namespace {
// Compared with a dot product of unit vectors, so 0.8 is a cone of about 37 degrees either side of
// the figure's forward. A first tile outside it makes MovementBegin turn the figure before it
// runs.
constexpr float kRunStartCone = 0.8f;
// Also a dot product: 0.75 allows a bend of about 41 degrees. On a square grid a straight step
// gives 1 and a right-angle turn gives 0.
constexpr float kStraightRun = 0.75f;
constexpr float kBeamWaitSeconds = 0.6f;
constexpr float kBeamScaleSpeed = 4.0f;
constexpr float kCutsceneRunStopDistance = 1.5f;


bool IsState(const CharacterStateControl* logic, CharacterStateControl::State state) {
    return logic && logic->state == state;
}

// A null character is no barrier: dynamic_cast on a null pointer yields null, so callers may pass
// one unchecked.
bool IsBarrier(const CharacterStateControl* logic) {
    return dynamic_cast<const DestructibleBarrierStateControl*>(logic) != nullptr;
}
}  // namespace

void Player::Init(CharacterStateControl* controlRef) {
    Character::Init(controlRef);
    // Drops an earlier registration first, so a second Init leaves one kill handler and not two.
    StopListeningForKills();
    if (LevelSession* session = LevelSession::instance()) {
        killedEventSource = session;
        killedHandler = session->characterKilledEvents.Add(
            this, [this](CharacterStateControl* killed) { CharacterKilledEvaluateCover(killed); });
    }
    rootMotionDirectionDelta = Vec3::zero();
    // Counts the avatars made so that each starts its fidget numbers elsewhere. The first gets
    // 0x9E3779B9 ^ 0x9E3779B1 = 8.
    static uint32_t avatarsMade = 0;
    fidgetRandom = 0x9E3779B9u ^ (++avatarsMade * 2654435761u);
    engine::Animator* a = ControlledAnimator();
    // Looked up once here, since UpdateFidget runs every frame.
    hasSickClip = a && a->HasState(0, "Sick");
}

// Runs from Init, from OnDestroy and on the avatar's own death, so it must bear repeated calls:
// after the first, the source is empty and nothing is removed. The handler holds a raw `this`, so
// it must be gone before the avatar is.
void Player::StopListeningForKills() {
    if (LevelSession* session = killedEventSource.get()) session->characterKilledEvents.Remove(killedHandler);
    killedEventSource.Reset();
    killedHandler = 0;
}

void Player::OnDestroy() {
    StopListeningForKills();
    Character::OnDestroy();
}

// ---------------------------------------------------------------------------------------------------
// Turns and the idle fidget

engine::Routine Player::TurnBegins() {
    // TurnBegins is a plain function that hands on the base routine, not a coroutine itself. The
    // figure therefore starts to leave cover at the call, before the returned routine is awaited.
    AnimGoOutOfCover();
    return Character::TurnBegins();
}

engine::Routine Player::TurnComplete() {
    CharacterStateControl* logic = characterStateControl.get();
    // Only a living figure beside a barricade crouches. AnimGoInCover adds its own test for ranged
    // enemies, so passing here does not yet mean cover.
    if (!animInCover && logic && logic->IsAlive() && IsNextToCover()) AnimGoInCover();
    return Character::TurnComplete();
}

void Player::LateUpdate() {
    Character::LateUpdate();
    UpdateFidget();
}

// Runs once a frame and allows one fidget per wait. WaitingForTurn and TurnComplete count as the
// same wait, so passing from one to the other keeps the countdown; entering another state clears
// it for the next wait.
void Player::UpdateFidget() {
    CharacterStateControl* logic = characterStateControl.get();
    if (!logic) return;
    using S = CharacterStateControl::State;
    if (logic->state != S::WaitingForTurn && logic->state != S::TurnComplete) {
        fidgetTimerSet = false;
        playedFidget = false;
        return;
    }
    // The countdown of a wait is drawn as the wait begins, from the avatar's own numbers: an idle
    // flourish never shifts the game's shared random sequence.
    if (!fidgetTimerSet) {
        fidgetTimerSet = true;
        // The unsigned arithmetic wraps on purpose. The top 24 bits divided by 2^24 give a
        // fraction from 0 to just under 1, which spans 3 to 30 seconds. For the first avatar, 8
        // becomes 1027220423, the fraction is about 0.239 and the wait about 9.5 seconds.
        fidgetRandom = fidgetRandom * 1664525u + 1013904223u;
        float u = static_cast<float>(fidgetRandom >> 8) / 16777216.0f;
        fidgetTimer = kFidgetMinSeconds + (kFidgetMaxSeconds - kFidgetMinSeconds) * u;
    }
    // A dead figure's countdown stands still, and after the fidget's moment has come nothing more
    // happens until the state leaves the wait.
    if (!logic->IsAlive() || playedFidget) return;
    fidgetTimer -= engine::Time::deltaSeconds();
    if (fidgetTimer > 0.0f) return;
    // Set before the conditions below are tested, so a figure that is not poisoned at this moment
    // has used up its chance for this wait.
    playedFidget = true;
    PersistentStateControl* effects = logic->persistentStateControl.get();
    bool poisoned = effects && effects->HasEffect(PersistentEffectType::Poison);
    // A character without an effects component counts as able to move.
    bool canMove = !effects || effects->CanMove();
    if (hasSickClip && (BoardContext::Current().alwaysShowSickFidget || poisoned) && canMove && ikControl)
        ikControl->ShowSickAnimation();
}

// ---------------------------------------------------------------------------------------------------
// Cover

bool Player::IsNextToCover() const {
    CharacterStateControl* logic = characterStateControl.get();
    FieldElement* tile = logic ? logic->characterFieldElement.get() : nullptr;
    if (!tile) return false;
    // A border entry may be empty or carry no character view, and a view may have no logic yet;
    // each such case is passed over.
    for (const auto& border : tile->borderElements) {
        CharacterView* view = border ? CharacterView::On(border.get()) : nullptr;
        CharacterStateControl* standing = view ? view->characterStateControl.get() : nullptr;
        // A smashed barricade may still stand on its tile for a moment; it covers nobody.
        if (IsBarrier(standing) && standing->IsAlive()) return true;
    }
    return false;
}

// One hostile with a ranged weapon is enough. Entries that are empty, the character itself or not
// hostile to it are skipped, and without a session the answer is no.
bool Player::RangedEnemiesActive() const {
    CharacterStateControl* logic = characterStateControl.get();
    LevelSession* session = LevelSession::instance();
    if (!logic || !session) return false;
    for (const auto& other : session->characterTurnList) {
        if (!other || other.get() == logic || !logic->IsHostile(other.get())) continue;
        if (dynamic_cast<WeaponRanged*>(other->weapon.get())) return true;
    }
    return false;
}

// An animator without the "Cover" parameter reads as 0, fully upright, so a blend out of cover
// ends at once.
float Player::CoverValue() const {
    engine::Animator* a = ControlledAnimator();
    return a && a->HasParameter("Cover") ? a->GetFloat("Cover") : 0.0f;
}

void Player::SetCover(float value) {
    if (engine::Animator* a = ControlledAnimator(); a && a->HasParameter("Cover"))
        a->SetFloat("Cover", value);
}

// Does nothing when already in cover, so callers need not check first. The flag is raised by the
// routine and not here.
void Player::AnimGoInCover() {
    if (animInCover || !RangedEnemiesActive() || !gameObject()->activeInHierarchy()) return;
    StartRoutine(AnimGoInCoverRoutine(kCoverBlendSeconds), "AnimGoInCoverRoutine");
}

void Player::AnimGoOutOfCover() {
    if (!animInCover || !gameObject()->activeInHierarchy()) return;
    StartRoutine(AnimGoOutOfCoverRoutine(), "AnimGoOutOfCoverRoutine");
}

// The blend starts from the current value, so a figure caught halfway out turns back without a
// jump. animInCover doubles as the stop signal: when the opposite routine clears it, this loop
// ends.
engine::Routine Player::AnimGoInCoverRoutine(float timeInSeconds) {
    engine::Ref<Player> self(this);
    animInCover = true;
    float v = CoverValue();
    // A time of 0 or less gives a rate so high that the first frame with any elapsed time
    // completes the blend. With kCoverBlendSeconds the rate is 2 per second.
    const float rate = timeInSeconds > 0.0f ? 1.0f / timeInSeconds : 1e6f;
    while (self && animInCover && v < 1.0f) {
        v = std::clamp(v + engine::Time::deltaSeconds() * rate, 0.0f, 1.0f);
        SetCover(v);
        co_await engine::NextFrame{};
    }
}

// Mirror of the way in: lowering the flag ends a blend still running into cover. At kCoverOutSpeed
// the whole way from 1 to 0 takes half a second, less from a partial value.
engine::Routine Player::AnimGoOutOfCoverRoutine() {
    engine::Ref<Player> self(this);
    animInCover = false;
    float v = CoverValue();
    while (self && !animInCover && v > 0.0f) {
        v = std::clamp(v - engine::Time::deltaSeconds() * kCoverOutSpeed, 0.0f, 1.0f);
        SetCover(v);
        co_await engine::NextFrame{};
    }
}

void Player::MovementEndCheckForCover() {
    if (IsNextToCover()) AnimGoInCover();
}

// Leaves cover only when no living barricade borders the tile any longer; a dead figure is left as
// it is.
void Player::CheckForCancelCover() {
    CharacterStateControl* logic = characterStateControl.get();
    if (logic && logic->IsAlive() && animInCover && !IsNextToCover()) AnimGoOutOfCover();
}

// Called for every kill of the session. The avatar's own death ends the listening; another death
// matters only if a barrier fell while this figure was in cover, and a second barricade beside it
// keeps it there.
void Player::CharacterKilledEvaluateCover(CharacterStateControl* killed) {
    if (killed && killed == characterStateControl.get()) {
        StopListeningForKills();
        return;
    }
    if (IsBarrier(killed) && animInCover && !IsNextToCover()) AnimGoOutOfCover();
}

// Refused while animInCover is set, which also holds during a duck until its way out begins, so
// shots in quick succession do not stack ducks.
void Player::Duck(float time, float speed) {
    if (animInCover || !gameObject()->activeInHierarchy()) return;
    StartRoutine(DuckRoutine(time, speed), "DuckRoutine");
}

// Calls the cover routine directly and so skips the test for ranged enemies. `speed` is a
// duration: with time 1 and speed 0.25 the figure goes down in 0.25 s, holds for 1 s and rises in
// 0.5 s.
engine::Routine Player::DuckRoutine(float time, float speed) {
    engine::Ref<Player> self(this);
    co_await AnimGoInCoverRoutine(speed);
    if (!self) co_return;
    co_await engine::WaitSeconds{time};
    if (!self) co_return;
    co_await AnimGoOutOfCoverRoutine();
}

// ---------------------------------------------------------------------------------------------------
// Walking

engine::Routine Player::MovementBegin(std::vector<engine::Ref<FieldElement>> path) {
    engine::Ref<Player> self(this);
    std::string startState = "Run";
    AnimGoOutOfCover();
    // An empty path or an empty first tile falls back to the figure's own position. The direction
    // below is then zero and no turn is made.
    Vec3 first = !path.empty() && path.front() ? PositionOfTile(path.front().get()) : transform().position();
    if (useRootMotion && ControlledAnimator()) {
        // The turn in place is driven by the clip's root motion, so the scripted rotation is set
        // to 0 for its length. SetRotationSpeedMax below brings it back for the run.
        rootMotionState = RootMotionState::Free;
        rotationSpeed = 0.0f;
        Vec3 t = (first - transform().position()).normalized();
        if (t.sqrMagnitude() > 0.0f && Vec3::Dot(t, transform().forward()) < kRunStartCone) {
            startState = "RunBegins";
            co_await TurnInPlaceToward(t, kRunStartCone, false);
            // The avatar can be destroyed during any wait, so `self` is tested after each one
            // before a member is touched.
            if (!self) co_return;
        }
        rootMotionState = RootMotionState::Off;
    }
    while (self && ControlledAnimator() && ControlledAnimator()->IsInTransition(0))
        co_await engine::NextFrame{};
    if (!self) co_return;
    engine::Animator* a = ControlledAnimator();
    // Not every animator has the turning start; those go straight to "Run".
    if (a && !a->HasState(startState)) startState = "Run";
    CrossFadeIfExists(startState.c_str(), 0.05f);
    useRunComplete = false;
    bool hasSpeed = a && a->HasParameter("MovementSpeed");
    // A walk of one tile keeps MovementSpeed at 0 and gets no overlay. From two tiles on the run
    // plays at full value, and from four on MoveToTile may start the stop early.
    if (path.size() >= 2) {
        if (hasSpeed) a->SetFloat("MovementSpeed", 1.0f);
        if (a && a->layerCount() > 1) a->SetLayerWeight(1, 1.0f);
        CrossFadeIfExists("RunBeginsOverlay", 0.1f);
        useRunComplete = path.size() >= 4;
    } else if (hasSpeed) {
        a->SetFloat("MovementSpeed", 0.0f);
    }
    SetRotationSpeedMax();
    SFX(eSFX::MOVE_BEGIN);
    if (movementSpline) movementSpline->BuildPath(path, transform().position());
    if (IKControl* ik = ikControl.get()) {
        ik->WeightShiftOn();
        ik->SetFrontWeight(1.0f);
    }
}

// Starts one step and returns; rootMotionComplete tells when it is done. The front of the path is
// the tile to step to, and the tiles after it serve only to look ahead.
void Player::MoveToTile(std::vector<engine::Ref<FieldElement>> movementPath) {
    if (!useRootMotion) {
        Character::MoveToTile(std::move(movementPath));
        return;
    }
    if (movementPath.empty() || !movementPath.front()) {
        // With nowhere to go the step is reported complete at once, or whoever waits on the flag
        // would wait for a step that never began.
        rootMotionComplete = true;
        return;
    }
    rootMotionState = RootMotionState::Guided;
    rootMotionDestination = PositionOfTile(movementPath.front().get());
    moveToTileTimer = maxTimeAllowedForTileMove;
    rootMotionComplete = false;
    Vec3 step = (rootMotionDestination - transform().position()).normalized();
    SetLookDirection(step);
    // Two tiles left means this step leads to the last tile but one, so a run-stop begun now
    // carries on into the final tile.
    if (movementPath.size() == 2 && useRunComplete && movementPath[1]) {
        Vec3 ahead = (PositionOfTile(movementPath[1].get()) - rootMotionDestination).normalized();
        // The previous step, this one and the next must all lie nearly in line. Going east three
        // times gives 1 and 1 and the stop starts; a last step to the north gives 0, and only the
        // front weight changes.
        if (Vec3::Dot(step, ahead) > kStraightRun &&
            Vec3::Dot(step, rootMotionDirectionDelta) > kStraightRun) {
            CrossFadeIfExists("AdditiveIdle", 0.05f);
            CrossFadeIfExists("RunStop", 0.1f);
        } else if (IKControl* ik = ikControl.get()) {
            ik->SetFrontWeight(-1.0f);
        }
    }
    // Stored after the test above, which needs the direction of the step before this one.
    rootMotionDirectionDelta = step;
}

engine::Routine Player::MovementEnd() {
    engine::Ref<Player> self(this);
    rootMotionState = RootMotionState::Off;
    if (IKControl* ik = ikControl.get()) ik->WeightShiftOff();
    // Waits for the running blend to finish, so that the state test below sees the state the
    // animator has settled in.
    while (self && ControlledAnimator() && ControlledAnimator()->IsInTransition(0))
        co_await engine::NextFrame{};
    if (!self) co_return;
    CharacterStateControl* logic = characterStateControl.get();
    // A figure that died or left the board on this walk must not be pulled back to "Idle".
    if (logic && (!logic->IsAlive() || logic->state == CharacterStateControl::State::Exited)) co_return;
    // A stop begun early by MoveToTile is still playing here and is left to run out; "Idle" would
    // cut it short.
    if (!BaseLayerInState("RunStop") && !BaseLayerInState("RunSlide")) CrossFadeIfExists("Idle", 0.1f);
    StopSFX(eSFX::MOVE_BEGIN);
    SFX(eSFX::MOVE_END);
}

// ---------------------------------------------------------------------------------------------------
// Attack and damage

void Player::AttackInit(CharacterView* attackThisCharacter) {
    AnimGoOutOfCover();
    AnimatorResetBools();
    rootMotionState = RootMotionState::Off;
    if (engine::Animator* a = ControlledAnimator()) {
        std::string state = AttackStateName();
        // Play instead of a cross-fade, from time 0: the attack shows at once and restarts when
        // the same state is already playing.
        if (a->HasState(state)) a->Play(state, -1, 0.0f);
    }
    SFX(eSFX::ATTACK);
    StopSFX(eSFX::MOVE_BEGIN);
    if (attackThisCharacter) {
        SetRotationSpeedMax();
        Vec3 d = attackThisCharacter->transform().position() - transform().position();
        // Height is dropped so that the figure turns but does not tilt. A target straight above or
        // on the same spot leaves a zero vector, and the facing stays.
        d.y = 0.0f;
        if (d.sqrMagnitude() > 0.0f) SetLookDirection(d.normalized());
    }
}

// The hit's effects run at the call itself and only the base part is a routine to await. A figure
// no longer alive gets the base part alone.
engine::Routine Player::Damaged(Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) {
    CharacterStateControl* logic = characterStateControl.get();
    if (logic && logic->IsAlive()) {
        if (CameraControl* rig = CameraControl::instance()) rig->ActivateBlurDamageFX(&transform());
        if (rotateTowardsDamageDealer) {
            Vec3 d = damageDealerPosition - transform().position();
            d.y = 0.0f;
            if (d.sqrMagnitude() > 0.0f)
                SetRotationFromLookDirection(CreateDirectionVector(d.normalized()), true);
        }
        AnimatorResetBools();
        // A hit during a walk blends into the moving clip and asks for more movement time, so the
        // walk goes on. Elsewhere the hit clip restarts from its beginning, even when hits follow
        // closely.
        if (IsState(logic, CharacterStateControl::State::Movement)) {
            IncreaseTimeAllowedForMovement();
            CrossFadeIfExists("DamageMove", 0.01f);
        } else if (engine::Animator* a = ControlledAnimator(); a && a->HasState(0, "Damage")) {
            a->Play("Damage", 0, 0.0f);
        }
        SFX(eSFX::TAKE_DAMAGE);
    }
    return Character::Damaged(damageDealerPosition, rotateTowardsDamageDealer);
}

// ---------------------------------------------------------------------------------------------------
// Beam in and out, runs

void Player::FireBeamFX() {
    // Without an EnvironmentEffects instance or a beam effect, spawning simply goes on without the
    // beam.
    EnvironmentEffects* env = EnvironmentEffects::instance();
    if (TriggerStandard* fx = env ? env->GetBeamDownFX() : nullptr) {
        fx->transform().SetPosition(transform().position());
        fx->Activate();
    }
}

engine::Routine Player::BeamScale(Vec3 from, Vec3 to) {
    engine::Ref<Player> self(this);
    float lerp = 0.0f;
    while (lerp < 1.0f) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        lerp = std::clamp(lerp + engine::Time::deltaSeconds() * kBeamScaleSpeed, 0.0f, 1.0f);
        // The clamp on the doubled value reaches full size at half time. After 0.1 s lerp is 0.4
        // and the size 80 percent of the way; from 0.125 s on it holds until the routine ends at
        // 0.25 s.
        SetNodeScale(Vec3::LerpUnclamped(from, to, std::clamp(2.0f * lerp, 0.0f, 1.0f)));
    }
}

engine::Routine Player::SpawnRoutine(Callback callback) {
    engine::Ref<Player> self(this);
    // The beam plays once per avatar. Later calls report completion straight away, so the caller's
    // sequence still goes on.
    if (hasAlreadyPlayedSpawnAnims) {
        if (callback) callback();
        co_return;
    }
    // Raised before the first wait, so a second call during the beam does not start another.
    hasAlreadyPlayedSpawnAnims = true;
    SetRotationFromLookDirection(CreateDirectionVectorRightAngles(CurrentTilePosition(), Vec3::zero()), true);
    Vec3 tiny = Vec3::one() * 0.001f;
    // Shrunk before the beam fires, so the figure is not seen at full size during the 0.6 s wait.
    // With the 0.25 s of growth the callback comes after about 0.85 s.
    SetNodeScale(tiny);
    SetDamageFX(false);
    FireBeamFX();
    SFX(eSFX::SPAWN);
    co_await engine::WaitSeconds{kBeamWaitSeconds};
    if (!self) co_return;
    CheckForColdFX();
    co_await BeamScale(tiny, scaleNodeDefaultScale);
    if (!self) co_return;
    playSpawnSFXOnly = false;
    if (callback) callback();
}

engine::Routine Player::DeSpawnRoutine(Callback callback) {
    engine::Ref<Player> self(this);
    // Shrinking starts from the default scale, so the node is set to it first in case a spawn was
    // cut off partway.
    SetNodeScale(scaleNodeDefaultScale);
    SetDamageFX(false);
    FireBeamFX();
    co_await engine::WaitSeconds{kBeamWaitSeconds};
    if (!self) co_return;
    co_await BeamScale(scaleNodeDefaultScale, Vec3::one() * 0.001f);
    if (!self) co_return;
    if (callback) callback();
    // Switching the object off comes last, once the figure has shrunk and the callback has run.
    gameObject()->SetActive(false);
}

// Sets the run up and returns at once; both callers then watch rootMotionComplete, which this
// method leaves either false for a run or true for a jump.
void Player::StartRunTo(Vec3 position, float transition) {
    CrossFadeIfExists(
        ControlledAnimator() && ControlledAnimator()->HasState("RunBegins") ? "RunBegins" : "Run",
        transition);
    if (engine::Animator* a = ControlledAnimator(); a && a->HasParameter("MovementSpeed"))
        a->SetFloat("MovementSpeed", 1.0f);
    SetRotationSpeedMax();
    SFX(eSFX::MOVE_BEGIN);
    Vec3 d = position - transform().position();
    d.y = 0.0f;
    if (d.sqrMagnitude() > 0.0f) SetLookDirection(d.normalized());
    rotatesWhenMoving = true;
    // Without root motion or a spline nothing would carry the figure along, so the other branch
    // places it at the goal directly and the waiting caller finishes.
    if (useRootMotion && movementSpline) {
        rootMotionState = RootMotionState::Guided;
        rootMotionDestination = position;
        movementSpline->BuildPath(std::vector<Vec3>{position}, transform().position());
        moveToTileTimer = maxTimeAllowedForTileMove;
        rootMotionComplete = false;
    } else {
        transform().SetPosition(position);
        rootMotionComplete = true;
    }
}

engine::Routine Player::DeSpawnRoutineRunOffScreen(Vec3 offScreenPosition, Callback callback) {
    engine::Ref<Player> self(this);
    SetDamageFX(false);
    // Lets a clip that is still playing, such as an attack, reach idle before the run replaces it.
    co_await YieldTillIdle();
    if (!self) co_return;
    StartRunTo(offScreenPosition, 0.1f);
    while (self && !rootMotionComplete) co_await engine::NextFrame{};
    if (!self) co_return;
    AnimatorResetBools();
    if (callback) callback();
    gameObject()->SetActive(false);
}

void Player::MoveToPositionForCutscene(Vec3 position, Callback callback) {
    // An inactive figure does not move, but the callback still runs so that the scene waiting on
    // it can go on.
    if (!gameObject()->activeInHierarchy()) {
        if (callback) callback();
        return;
    }
    StartRoutine(MoveToPositionForCutsceneRoutine(position, std::move(callback)),
                 "MoveToPositionForCutsceneRoutine");
}

engine::Routine Player::MoveToPositionForCutsceneRoutine(Vec3 position, Callback callback) {
    engine::Ref<Player> self(this);
    SetDamageFX(false);
    co_await YieldTillIdle();
    if (!self) co_return;
    AnimatorResetBools();
    StartRunTo(position, 0.01f);
    bool stopping = false;
    while (self) {
        // Tested before the distance, so a figure placed at its goal directly goes to "Idle"
        // without a run-stop.
        if (rootMotionComplete) {
            CrossFadeIfExists("Idle", 0.05f);
            if (callback) callback();
            co_return;
        }
        // The latch starts the stop clip once and not anew each frame. On a run of 4 units it
        // begins after 2.5; a run shorter than 1.5 begins it on the first pass.
        if (!stopping && Vec3::Distance(transform().position(), position) < kCutsceneRunStopDistance) {
            stopping = true;
            CrossFadeIfExists("RunStop", 0.1f);
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace game

using game::Player;
using game::PlayerDoc;
using game::PlayerServitor;

// The second argument names the base class. The empty body lists no fields, unlike the
// registration of PlayerSeven, which names its own.
VQZ_COMPONENT(Player, game::Character) {}
VQZ_COMPONENT(PlayerDoc, game::Player) {}
VQZ_COMPONENT(PlayerServitor, game::Player) {}
