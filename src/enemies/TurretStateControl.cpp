// TurretStateControl and TurretFlamerStateControl: the cone test, the turning and sweeping head, the shot and
// the flame.
#include "enemies/TurretStateControl.h"

#include <cmath>
#include <memory>

#include "board/FieldElement.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "combat/Weapon.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "powers/SpecialPower.h"

namespace game {

using namespace enemy_kinds;

namespace {
constexpr float kRadToDeg = 57.29578f;
// Aims made by turning aims again and again drift off unit length; they are compared as rotations.
bool SameRotation(engine::Quat a, engine::Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot is
    // the cosine of half the angle between them, so this limit accepts a difference of about 0.11
    // degrees.
    return std::fabs(engine::Quat::Dot(a.normalized(), b.normalized())) > 0.9999995f;
}
}  // namespace

void TurretStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    ResetToStartAim();
    if (LevelSession* session = LevelSession::instance(); session && session->roundCount > 1) modAGL = 1;
}

// A sweeping turret starts its count at 90, halfway to the limit of 180, so its first sweep is
// shorter than one counted from 0.
void TurretStateControl::ResetToStartAim() {
    startQuaternion = engine::Quat::Euler(-90.0f, startRotation, 0.0f);
    SetAim(startQuaternion);
    if (locked180) accumulatedRotation = 90.0f;
}

// The avatar's aim rules when there is one; the stored aim lets the same turning and cone logic
// run without an avatar.
engine::Quat TurretStateControl::CurrentAim() const {
    if (TurretView* view = KindView<TurretView>(this)) return view->TurretAim();
    return aimWithoutAvatar;
}

// Writes both copies, so they agree after each change made here. Normalising keeps the error of
// repeated turns from building up.
void TurretStateControl::SetAim(engine::Quat aim) {
    aim = aim.normalized();
    aimWithoutAvatar = aim;
    if (TurretView* view = KindView<TurretView>(this)) view->SetTurretAim(aim);
}

// Reads the heading back from the aim's direction: (0, 0, -1) gives atan2(1, 0), which is 90
// degrees. Results run from -180 to 180, so two headings must be compared with DeltaAngle, not by
// plain subtraction.
float TurretStateControl::HeadingOfAim(engine::Quat aim) {
    const engine::Vec3 d = engine::Quat::AngleAxis(-90.0f, engine::Vec3::up()) * (aim * engine::Vec3::up());
    return std::atan2(-d.z, d.x) * kRadToDeg;
}

float TurretStateControl::AngleToTarget(engine::Quat aim, const FieldElement* from, const FieldElement* to) {
    // A missing tile counts as directly behind, which is outside any cone narrower than 360
    // degrees.
    if (!from || !to) return 180.0f;
    const engine::Vec3 toTarget = TilePosition(to) - TilePosition(from);
    const engine::Vec3 aimDir =
        engine::Quat::AngleAxis(-90.0f, engine::Vec3::up()) * (aim * engine::Vec3::up());
    // A target on the same tile has no direction, so it counts as dead ahead instead of being
    // measured with a zero vector.
    if (toTarget.sqrMagnitude() <= 0.0f || aimDir.sqrMagnitude() <= 0.0f) return 0.0f;
    return engine::Vec3::Angle(aimDir, toTarget);
}

float TurretStateControl::GetAngleToTarget(CharacterStateControl* target) const {
    if (TurretView* view = KindView<TurretView>(this)) return view->GetAngleToTarget(target);
    return AngleToTarget(CurrentAim(), characterFieldElement.get(),
                         target ? target->characterFieldElement.get() : nullptr);
}

bool TurretStateControl::IsHostile(CharacterStateControl* other) {
    if (!other) return false;
    if (attacksAnything && other != this) return true;
    // An outsider is hostile before the base class is asked, so the base's own rules can't spare
    // it.
    if (other->characterRace == CharacterRace::OUTSIDER) return other != this;
    return EnemyStateControl::IsHostile(other);
}

// Gives a heading from 0 up to but not including 360. (0, 0, 1) gives 0 + 90 = 90; (-1, 0, -1)
// gives -135 + 90 = -45, which the last step lifts to 315.
float TurretStateControl::CalculateDegreesToDirection(engine::Vec3 direction) {
    float degrees = std::atan2(direction.x, direction.z) * kRadToDeg + 90.0f;
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees;
}

// The cone is measured from the current aim, so the result changes as the head turns and has to be
// asked for anew after each step. Without vision or a tile it is empty.
std::vector<CharacterStateControl*> TurretStateControl::CharactersInCone(bool hostileOnly) {
    std::vector<CharacterStateControl*> inCone;
    if (!characterVision || !characterFieldElement) return inCone;
    for (CharacterStateControl* c :
         characterVision->AllTargetsInRange(characterFieldElement.get(), hostileOnly))
        if (c != this && GetAngleToTarget(c) <= turretFieldOfView * 0.5f) inCone.push_back(c);
    return inCone;
}

std::vector<CharacterStateControl*> TurretStateControl::HostilesInCone() {
    return CharactersInCone(true);
}

// A turret does one thing a turn: it attacks a hostile already in its cone, or else turns its
// head, which may itself lead to an attack on the way.
engine::Routine TurretStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<TurretStateControl> self(this);
    currTurnPhase = TurnPhase::EvaluateTurn;
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    std::vector<CharacterStateControl*> inCone = HostilesInCone();
    if (!inCone.empty()) {
        engine::Ref<CharacterStateControl> target = inCone.front();
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
    } else {
        co_await TurnTurrentCoroutine();
    }
    if (!self) co_return;
    turnEnded = true;
}

engine::Routine TurretStateControl::TurnTurrentCoroutine() {
    engine::Ref<TurretStateControl> self(this);
    state = State::Movement;
    // Turning costs an action before the sweep begins. With one action the head only turns; with
    // two, one is left and the sweep may still fire.
    --numActionsRemainThisTurn;
    ++turns;
    if (characterFieldElement) characterFieldElement->CharacterMoveInit();
    if (weapon) weapon->CharacterMovementInit();
    engine::Audio::PlaySound("TurretServo");
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    if (locked180) {
        accumulatedRotation += rotationPerTurn;
        engine::Log::Info("new accumulated rot: {}", accumulatedRotation);
        // The reversal happens before the end aim is worked out, so it takes effect this very
        // turn. At 45 a turn, a count of 180 becomes 225, which is over the limit: the count
        // restarts at 0 and the head goes back 45.
        if (accumulatedRotation > 180.0f || accumulatedRotation <= -180.0f) {
            accumulatedRotation = 0.0f;
            rotationPerTurn = -rotationPerTurn;
        }
    }
    // Multiplied on the right, so the turn is about the head's own z axis, not a world axis.
    engine::Quat endAim = CurrentAim() * engine::Quat::AngleAxis(rotationPerTurn, engine::Vec3{0, 0, 1});
    // A head with locked rotation turns back to its starting aim, for instance after a shot has
    // pulled it away.
    if (isRotationLocked) endAim = startQuaternion;
    while (!SameRotation(CurrentAim(), endAim)) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        // Scaled by the frame time, so the head turns at the same speed at any frame rate.
        SetAim(engine::Quat::RotateTowards(CurrentAim(), endAim,
                                           rotationSpeed * static_cast<float>(engine::Time::deltaTime())));
        // Without an action left the head still finishes its turn but no longer looks for targets.
        if (numActionsRemainThisTurn <= 0) continue;
        std::vector<CharacterStateControl*> inCone = HostilesInCone();
        if (inCone.empty()) continue;
        engine::Ref<CharacterStateControl> target = inCone.back();
        // The attack turns the head toward the target and uses up the actions. The loop then goes
        // on from that aim to the end aim fixed before the sweep.
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        if (!self) co_return;
    }
    if (CharacterView* model = characterModelRef.get()) {
        co_await model->MovementEnd();
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{0.5f};
}

// The target's position is read once, before the first wait, so the head doesn't follow a target
// that moves meanwhile.
engine::Routine TurretStateControl::TurnHeadToward(engine::Ref<CharacterStateControl> target, float* turned) {
    engine::Ref<TurretStateControl> self(this);
    if (!target) co_return;
    // Runs from the target to the turret, the direction CalculateDegreesToDirection expects for
    // its offset of 90. Dropping the height keeps the head level.
    engine::Vec3 direction = ModelPosition(this) - ModelPosition(target.get());
    direction.y = 0.0f;
    const float heading = CalculateDegreesToDirection(direction.normalized());
    const engine::Quat targetAim = engine::Quat::Euler(-90.0f, heading, 0.0f);
    const float before = HeadingOfAim(CurrentAim());
    while (!SameRotation(CurrentAim(), targetAim) && engine::Quat::Angle(CurrentAim(), targetAim) > 0.05f) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        SetAim(engine::Quat::RotateTowards(CurrentAim(), targetAim,
                                           rotationSpeed * static_cast<float>(engine::Time::deltaTime())));
    }
    // The signed short way round: from 170 to -170 is 20, not -340. Left unwritten if the routine
    // stops early, so the caller should set a starting value.
    if (turned) *turned = engine::Mathf::DeltaAngle(before, HeadingOfAim(CurrentAim()));
}

// The order matters: the head must face the target before the weapon fires, and the landing is
// told only after the weapon's impact delay. The target can vanish during any wait, so it is
// tested along with the turret.
engine::Routine TurretStateControl::AttackActionCoroutine(engine::Ref<FieldElement>,
                                                          engine::Ref<CharacterView> attackThisCharacter) {
    engine::Ref<TurretStateControl> self(this);
    engine::Ref<CharacterStateControl> target =
        attackThisCharacter ? attackThisCharacter->CharacterLogic() : nullptr;
    if (!target) co_return;
    state = State::Attack;
    if (TurretView* view = KindView<TurretView>(this)) view->LineOfSightOff();
    // Zero rather than one less: an attack is the turret's last act, and it also stops a sweep in
    // progress from firing again.
    numActionsRemainThisTurn = 0;
    float turned = 0.0f;
    co_await TurnHeadToward(target, &turned);
    if (!self || !target) co_return;
    // The sweep counts the angle swept so far, so the turn toward the target adds what it turned, not the
    // target's heading on the compass.
    if (locked180) accumulatedRotation += turned;
    if (CharacterView* model = characterModelRef.get()) model->AttackInit(target->characterModelRef.get());
    SetAttackScore(CalculateCurrentAttackStrength());
    const int damage = CalculateFinalAttackValue(target.get());
    if (weapon) weapon->CharacterAttackInit(target.get(), damage, "");
    co_await TellAttackBegins(target);
    if (!self || !target) co_return;
    co_await engine::WaitSeconds{weapon ? weapon->weaponImpactDelay : 0.3f};
    if (!self || !target) co_return;
    co_await TellAttackLanded(target, 1.5f);
}

// Special powers hear of the attack first, then the persistent effects. Each may run for a while
// and remove either side, so both are tested after each call.
engine::Routine TurretStateControl::TellAttackBegins(engine::Ref<CharacterStateControl> target) {
    engine::Ref<TurretStateControl> self(this);
    for (const auto& power : ActiveSpecialPowers()) {
        if (!power) continue;
        co_await power->CharacterAttackInit(target.get());
        if (!self || !target) co_return;
    }
    if (persistentStateControl) {
        co_await persistentStateControl->TargetAttackInit(this, target.get());
        if (!self || !target) co_return;
    }
}

// Tells the avatar first, then the powers, then the persistent effects, and holds the turn for the
// settle time so that the hit can be seen.
engine::Routine TurretStateControl::TellAttackLanded(engine::Ref<CharacterStateControl> target,
                                                     float settleSeconds) {
    engine::Ref<TurretStateControl> self(this);
    if (!target) co_return;
    if (CharacterView* model = characterModelRef.get()) {
        co_await model->AttackExecuted(target->characterModelRef.get());
        if (!self || !target) co_return;
    }
    for (const auto& power : ActiveSpecialPowers()) {
        if (!power) continue;
        co_await power->CharacterAttackExecuted(target.get());
        if (!self || !target) co_return;
    }
    if (persistentStateControl) {
        co_await persistentStateControl->TargetAttackExecuted(this, target.get());
        // The target is not used after this point, so its death no longer cuts the settle time
        // short.
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{settleSeconds};
}

// ---------------------------------------------------------------------------------------------------

void TurretFlamerStateControl::Init(FieldElement* spawnFieldElement) {
    TurretStateControl::Init(spawnFieldElement);
    startQuaternion = engine::Quat::Euler(-90.0f, startRotation, 0.0f);
    SetAim(startQuaternion);
}

// Aims at one target but burns the whole cone around it. The aimed target gets the attack
// animation and the calls to powers and effects; the others only take the damage.
engine::Routine TurretFlamerStateControl::AttackActionCoroutine(
    engine::Ref<FieldElement>, engine::Ref<CharacterView> attackThisCharacter) {
    engine::Ref<TurretFlamerStateControl> self(this);
    engine::Ref<CharacterStateControl> target =
        attackThisCharacter ? attackThisCharacter->CharacterLogic() : nullptr;
    if (!target) co_return;
    state = State::Attack;
    if (TurretView* view = KindView<TurretView>(this)) view->LineOfSightOff();
    numActionsRemainThisTurn = 0;
    co_await TurnHeadToward(target, nullptr);
    if (!self || !target) co_return;
    if (CharacterView* model = characterModelRef.get()) model->AttackInit(target->characterModelRef.get());
    const int damage = CalculateFinalAttackValue(target.get());
    if (weapon) weapon->CharacterAttackInit(target.get(), damage, "");
    co_await engine::WaitSeconds{weapon ? weapon->weaponImpactDelay : 0.3f};
    if (!self || !target) co_return;
    // Asked for after the turn and the delay, so it holds whoever stands in the cone when the
    // flame arrives. Passing false takes in characters who aren't hostile too.
    for (CharacterStateControl* burned : CharactersInCone(false)) {
        DamageOptions options;
        options.useArmour = true;
        options.optionalEffects.emplace_back(PersistentEffectType::Fire, 1, true, 0.0f);
        // Damage is worked out for each character separately, and the routines run side by side on
        // the burned characters; the turret does not wait for them.
        burned->StartRoutine(
            burned->ReceiveDamage(this, ModelPosition(this), CalculateFinalAttackValue(burned), options));
    }
    co_await TellAttackBegins(target);
    if (!self || !target) co_return;
    co_await TellAttackLanded(target, 0.5f);
}

VQZ_COMPONENT(TurretStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, startRotation, rotationPerTurn, isRotationLocked, turretFieldOfView, locked180);
}
VQZ_COMPONENT(TurretFlamerStateControl, game::TurretStateControl) {}

}  // namespace game
