// Player: walk start and end, tile steps with the early run-stop, attack, damage, beam in and out, and the
// run off the board.
#include "avatars/Player.h"

#include <algorithm>

#include "avatars/PlayerDoc.h"
#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "scene/CameraControl.h"

namespace game {

using engine::Vec3;

namespace {
constexpr float kRunStartCone = 0.8f;
constexpr float kStraightRun = 0.75f;
constexpr float kBeamWaitSeconds = 0.6f;
constexpr float kBeamScaleSpeed = 4.0f;

bool IsState(const CharacterStateControl* logic, CharacterStateControl::State state) {
    return logic && logic->state == state;
}
}  // namespace

void Player::Init(CharacterStateControl* controlRef) {
    Character::Init(controlRef);
    rootMotionDirectionDelta = Vec3::zero();
}

engine::Routine Player::MovementBegin(std::vector<engine::Ref<FieldElement>> path) {
    engine::Ref<Player> self(this);
    std::string startState = "Run";
    Vec3 first = !path.empty() && path.front() ? PositionOfTile(path.front().get()) : transform().position();
    if (useRootMotion && ControlledAnimator()) {
        rootMotionState = RootMotionState::Free;
        rotationSpeed = 0.0f;
        Vec3 t = (first - transform().position()).normalized();
        if (t.sqrMagnitude() > 0.0f && Vec3::Dot(t, transform().forward()) < kRunStartCone) {
            startState = "RunBegins";
            co_await TurnInPlaceToward(t, kRunStartCone, false);
            if (!self) co_return;
        }
        rootMotionState = RootMotionState::Off;
    }
    while (self && ControlledAnimator() && ControlledAnimator()->IsInTransition(0))
        co_await engine::NextFrame{};
    if (!self) co_return;
    engine::Animator* a = ControlledAnimator();
    if (a && !a->HasState(startState)) startState = "Run";
    CrossFadeIfExists(startState.c_str(), 0.05f);
    useRunComplete = false;
    bool hasSpeed = a && a->HasParameter("MovementSpeed");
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
}

void Player::MoveToTile(std::vector<engine::Ref<FieldElement>> movementPath) {
    if (!useRootMotion) {
        Character::MoveToTile(std::move(movementPath));
        return;
    }
    if (movementPath.empty() || !movementPath.front()) {
        rootMotionComplete = true;
        return;
    }
    rootMotionState = RootMotionState::Guided;
    rootMotionDestination = PositionOfTile(movementPath.front().get());
    moveToTileTimer = maxTimeAllowedForTileMove;
    rootMotionComplete = false;
    Vec3 step = (rootMotionDestination - transform().position()).normalized();
    SetLookDirection(step);
    if (movementPath.size() == 2 && useRunComplete && movementPath[1]) {
        Vec3 ahead = (PositionOfTile(movementPath[1].get()) - rootMotionDestination).normalized();
        if (Vec3::Dot(step, ahead) > kStraightRun &&
            Vec3::Dot(step, rootMotionDirectionDelta) > kStraightRun) {
            CrossFadeIfExists("AdditiveIdle", 0.05f);
            CrossFadeIfExists("RunStop", 0.1f);
        }
    }
    rootMotionDirectionDelta = step;
}

engine::Routine Player::MovementEnd() {
    engine::Ref<Player> self(this);
    rootMotionState = RootMotionState::Off;
    while (self && ControlledAnimator() && ControlledAnimator()->IsInTransition(0))
        co_await engine::NextFrame{};
    if (!self) co_return;
    CharacterStateControl* logic = characterStateControl.get();
    if (logic && (!logic->IsAlive() || logic->state == CharacterStateControl::State::Exited)) co_return;
    if (!BaseLayerInState("RunStop") && !BaseLayerInState("RunSlide")) CrossFadeIfExists("Idle", 0.1f);
    StopSFX(eSFX::MOVE_BEGIN);
    SFX(eSFX::MOVE_END);
}

void Player::AttackInit(CharacterView* attackThisCharacter) {
    AnimatorResetBools();
    rootMotionState = RootMotionState::Off;
    if (engine::Animator* a = ControlledAnimator()) {
        std::string state = AttackStateName();
        if (a->HasState(state)) a->Play(state, -1, 0.0f);
    }
    SFX(eSFX::ATTACK);
    StopSFX(eSFX::MOVE_BEGIN);
    if (attackThisCharacter) {
        SetRotationSpeedMax();
        Vec3 d = attackThisCharacter->transform().position() - transform().position();
        d.y = 0.0f;
        if (d.sqrMagnitude() > 0.0f) SetLookDirection(d.normalized());
    }
}

engine::Routine Player::Damaged(Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) {
    CharacterStateControl* logic = characterStateControl.get();
    if (logic && logic->IsAlive()) {
        if (rotateTowardsDamageDealer) {
            Vec3 d = damageDealerPosition - transform().position();
            d.y = 0.0f;
            if (d.sqrMagnitude() > 0.0f)
                SetRotationFromLookDirection(CreateDirectionVector(d.normalized()), true);
        }
        AnimatorResetBools();
        if (IsState(logic, CharacterStateControl::State::Movement)) {
            IncreaseTimeAllowedForMovement();
            CrossFadeIfExists("DamageMove", 0.01f);
        } else if (engine::Animator* a = ControlledAnimator(); a && a->HasState(0, "Damage")) {
            a->Play("Damage", 0, 0.0f);
        }
        SFX(eSFX::TAKE_DAMAGE);
        if (CameraControl* rig = CameraControl::instance()) rig->ActivateBlurDamageFX(&transform());
    }
    co_await Character::Damaged(damageDealerPosition, rotateTowardsDamageDealer);
}

void Player::FireBeamFX() {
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
        lerp = std::clamp(lerp + static_cast<float>(engine::Time::deltaTime()) * kBeamScaleSpeed, 0.0f, 1.0f);
        SetNodeScale(Vec3::LerpUnclamped(from, to, std::clamp(2.0f * lerp, 0.0f, 1.0f)));
    }
}

engine::Routine Player::SpawnRoutine(Callback callback) {
    engine::Ref<Player> self(this);
    if (hasAlreadyPlayedSpawnAnims) {
        if (callback) callback();
        co_return;
    }
    hasAlreadyPlayedSpawnAnims = true;
    SetRotationFromLookDirection(CreateDirectionVectorRightAngles(CurrentTilePosition(), Vec3::zero()), true);
    Vec3 tiny = Vec3::one() * 0.001f;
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
    SetNodeScale(scaleNodeDefaultScale);
    SetDamageFX(false);
    FireBeamFX();
    co_await engine::WaitSeconds{kBeamWaitSeconds};
    if (!self) co_return;
    co_await BeamScale(scaleNodeDefaultScale, Vec3::one() * 0.001f);
    if (!self) co_return;
    if (callback) callback();
    gameObject()->SetActive(false);
}

engine::Routine Player::DeSpawnRoutineRunOffScreen(Vec3 offScreenPosition, Callback callback) {
    engine::Ref<Player> self(this);
    SetDamageFX(false);
    co_await YieldTillIdle();
    if (!self) co_return;
    CrossFadeIfExists(
        ControlledAnimator() && ControlledAnimator()->HasState("RunBegins") ? "RunBegins" : "Run", 0.1f);
    if (engine::Animator* a = ControlledAnimator(); a && a->HasParameter("MovementSpeed"))
        a->SetFloat("MovementSpeed", 1.0f);
    SetRotationSpeedMax();
    SFX(eSFX::MOVE_BEGIN);
    Vec3 d = offScreenPosition - transform().position();
    d.y = 0.0f;
    if (d.sqrMagnitude() > 0.0f) SetLookDirection(d.normalized());
    rotatesWhenMoving = true;
    if (useRootMotion && movementSpline) {
        rootMotionState = RootMotionState::Guided;
        rootMotionDestination = offScreenPosition;
        movementSpline->BuildPath(std::vector<Vec3>{offScreenPosition}, transform().position());
        moveToTileTimer = maxTimeAllowedForTileMove;
        rootMotionComplete = false;
        engine::WaitUntil arrived{[this] { return rootMotionComplete; }};
        co_await arrived;
        if (!self) co_return;
    } else {
        transform().SetPosition(offScreenPosition);
    }
    AnimatorResetBools();
    if (callback) callback();
    gameObject()->SetActive(false);
}

}  // namespace game

using game::Player;
using game::PlayerDoc;

VQZ_COMPONENT(Player, game::Character) {}
void Player::Duck(float seconds, float blendSeconds) {
    if (inCover || !gameObject()->activeInHierarchy()) return;
    inCover = true;
    StartRoutine(DuckRoutine(seconds, blendSeconds), "DuckRoutine");
}

engine::Routine Player::DuckRoutine(float seconds, float blendSeconds) {
    const float rate = blendSeconds > 0.0f ? 1.0f / blendSeconds : 1000.0f;
    for (float cover = 0.0f; cover < 1.0f; co_await engine::NextFrame{}) {
        cover = std::min(1.0f, cover + static_cast<float>(engine::Time::deltaTime()) * rate);
        if (animator) animator->SetFloat("Cover", cover);
    }
    co_await engine::WaitSeconds{seconds};
    for (float cover = 1.0f; cover > 0.0f; co_await engine::NextFrame{}) {
        cover = std::max(0.0f, cover - static_cast<float>(engine::Time::deltaTime()) * rate);
        if (animator) animator->SetFloat("Cover", cover);
    }
    inCover = false;
}

VQZ_COMPONENT(PlayerDoc, game::Player) {}
