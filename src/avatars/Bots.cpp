// BombBot, ClawBot, MortarBot and SpiderBot: the machines' steps, reactions, lock-down and drain colours.
#include "avatars/Bots.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "combat/MortarStatic.h"
#include "enemies/BombBotStateControl.h"
#include "enemies/EnemySpiderBotStateControl.h"
#include "enemies/MortarBotStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace game {

using engine::Vec3;

// ---------------------------------------------------------------------------------------------------
// Bomb and claw bots.

engine::Routine SteppingBot::MoveToTileRoutine(std::vector<engine::Ref<FieldElement>> movementPath) {
    // The routine can be resumed after the bot is gone, so it holds this reference and tests it
    // after each wait before touching a member.
    engine::Ref<SteppingBot> self(this);
    // With no tile to go to, the step still reports arrival, so that code waiting on
    // rootMotionComplete is not left hanging.
    if (movementPath.empty() || !movementPath.front()) {
        rootMotionComplete = true;
        co_return;
    }
    const Vec3 begin = transform().position();
    const Vec3 end = PositionOfTile(movementPath.front().get());
    SetLookDirection(CreateDirectionVector(begin, end));
    const float distance = Vec3::Distance(begin, end);
    // Progress per second, the inverse of the travel time: 2 units at 0.25 seconds a unit take 0.5
    // seconds, so speed is 2. A travel time near zero would divide by zero; speed is then 0 and t
    // starts at 1, which puts the bot on the tile in the first pass of the loop.
    const float speed =
        distance * movementTimePerUnit > 1e-6f ? 1.0f / (distance * movementTimePerUnit) : 0.0f;
    float t = speed > 0.0f ? 0.0f : 1.0f;
    co_await engine::NextFrame{};
    while (self) {
        // Clamped to 1, so that a long frame cannot carry the bot past the tile.
        if (speed > 0.0f) t = std::min(1.0f, t + static_cast<float>(engine::Time::deltaTime()) * speed);
        transform().SetPosition(begin + (end - begin) * t);
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    // Awaited before the flag is set, so whatever a derived bot does here counts as part of the
    // step.
    co_await AfterTileStep();
    if (!self) co_return;
    rootMotionComplete = true;
}

// Without a logic half the standing reaction is used.
const char* SteppingBot::DamageState() const {
    CharacterStateControl* logic = characterStateControl.get();
    return logic && logic->state == CharacterStateControl::State::Movement ? "DamageMove" : "Damage";
}

engine::Routine SteppingBot::Damaged(Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) {
    engine::Ref<SteppingBot> self(this);
    if (rotateTowardsDamageDealer) {
        // Only the heading matters: the height difference is dropped so the bot does not tilt, and
        // a dealer straight above or below gives no direction, so the bot keeps its facing.
        Vec3 d = damageDealerPosition - transform().position();
        d.y = 0.0f;
        if (d.sqrMagnitude() > 0.0f)
            SetRotationFromLookDirection(CreateDirectionVector(d.normalized()), true);
    }
    CrossFadeIfExists(DamageState(), 0.01f);
    SFX(eSFX::TAKE_DAMAGE);
    // Keeps a caller that awaits the reaction waiting 0.3 seconds, whether or not the state exists
    // in the animator.
    co_await engine::WaitSeconds{0.3f};
}

// Both arguments are ignored and the base class's death is not run; the bot simply disappears. The
// sound is asked for while the object is still active.
void SteppingBot::Killed(Vec3, SpecialDeathType) {
    SFX(eSFX::DEATH);
    gameObject()->SetActive(false);
}

// The countdown outranks movement: a bomb bot hit while walking in explode mode plays
// DamagedCountDown, not DamageMove. The cast gives null for a missing or different logic half,
// which falls through to the base choice.
const char* BombBot::DamageState() const {
    auto* bomb = dynamic_cast<BombBotStateControl*>(characterStateControl.get());
    if (bomb && bomb->isInExplodeMode()) return "DamagedCountDown";
    return SteppingBot::DamageState();
}

// Drops Walk and raises it again. The wait between the two writes is what lets the animator see
// the low value; set back to back they would look like no change.
engine::Routine BombBot::AfterTileStep() {
    engine::Ref<BombBot> self(this);
    engine::Animator* a = ControlledAnimator();
    if (a && a->HasParameter("Walk")) a->SetBool("Walk", false);
    co_await engine::WaitSeconds{0.02f};
    if (!self) co_return;
    // The animator is looked up again because it may have changed or gone during the wait.
    if (engine::Animator* b = ControlledAnimator(); b && b->HasParameter("Walk")) b->SetBool("Walk", true);
    ++rearms;
}

void BombBot::FireCountDownFX() {
    if (countDownFX) countDownFX->Activate();
}

// ---------------------------------------------------------------------------------------------------
// Mortar bot.

void MortarBot::Init(CharacterStateControl* controlRef) {
    StunBlendEnemy::Init(controlRef);
    // Null when the logic half is of another type; LogicSetUpToFire then answers false and the
    // stun hooks leave the arc alone.
    mortarBotStateControl = dynamic_cast<MortarBotStateControl*>(controlRef);
    if (mortarStatic) mortarStatic->Init(controlRef);
    // Character::TurnBegins leaves out its turn sound while this flag is set, so clearing it lets
    // the first turn be heard.
    playSpawnSFXOnly = false;
}

bool MortarBot::LogicSetUpToFire() const {
    return mortarBotStateControl && mortarBotStateControl->isSetupToFire();
}

engine::Routine MortarBot::MovementBegin(std::vector<engine::Ref<FieldElement>> path) {
    engine::Ref<MortarBot> self(this);
    if (engine::Animator* a = ControlledAnimator(); a && a->HasParameter("Walk")) a->SetBool("Walk", true);
    // Unfolding takes 0.4 seconds, and lockedDown stays true until then, so
    // SpecialCaseUpdatePosition keeps holding the aim during the wait.
    if (lockedDown) {
        co_await engine::WaitSeconds{0.4f};
        if (!self) co_return;
    }
    lockedDown = false;
    SetRotationSpeedMax();
    SFX(eSFX::MOVE_BEGIN);
    if (!path.empty() && path.front())
        SetLookDirection(CreateDirectionVector(transform().position(), PositionOfTile(path.front().get())));
}

engine::Routine MortarBot::MovementEnd() {
    engine::Ref<MortarBot> self(this);
    // Lets a blend on the base layer finish before the bools are cleared. Losing the bot or its
    // animator also ends the wait.
    while (self && ControlledAnimator() && ControlledAnimator()->IsInTransition(0))
        co_await engine::NextFrame{};
    if (!self) co_return;
    AnimatorResetBools();
    StopSFX(eSFX::MOVE_BEGIN);
    SFX(eSFX::MOVE_END);
    co_await engine::WaitSeconds{0.3f};
}

engine::Routine MortarBot::TurnInPlaceMortar(Vec3 position) {
    engine::Ref<MortarBot> self(this);
    // Stops Character::LateUpdate from turning the bot toward its old look direction while this
    // routine writes the rotation itself.
    rotatesWhenMoving = false;
    Vec3 direction = position - transform().position();
    direction.y = 0.0f;
    // A target on the bot's own spot has no direction, so the current facing stands in for it.
    direction = direction.sqrMagnitude() > 0.0f ? direction.normalized() : transform().forward();
    const Vec3 start = transform().forward();
    const float angle = Vec3::Angle(start, direction);
    // One millisecond a degree; a bot already facing its target is done in its first frame.
    const float speed = angle > 1e-3f ? 1.0f / (angle * 0.001f) : 0.0f;
    // A 90 degree turn takes 0.09 seconds, so t rises by about 11 a second.
    float t = speed > 0.0f ? 0.0f : 1.0f;
    while (true) {
        if (speed > 0.0f) t = std::min(1.0f, t + static_cast<float>(engine::Time::deltaTime()) * speed);
        Vec3 look = start + (direction - start) * t;
        // The blend of two opposite directions passes through zero half way; that frame keeps the
        // previous rotation, as a zero vector cannot be normalised.
        if (look.sqrMagnitude() > 0.0f)
            transform().SetRotation(engine::Quat::LookRotation(look.normalized()));
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    lockedDown = true;
    co_await engine::WaitSeconds{0.3f};
    if (!self) co_return;
    CrossFadeIfExists("LockDown", 0.1f);
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    // The look direction is set to the facing just reached before automatic turning comes back on;
    // otherwise LateUpdate would swing the bot toward the old one.
    SetLookDirection(transform().forward());
    rotatesWhenMoving = true;
    // This is a point in the world, from which SpecialCaseUpdatePosition works out the direction
    // afresh each time.
    targetDirection = position;
}

// Aims a locked bot at its target again from wherever it now stands. Both look direction and
// rotation are written, so the turn is immediate and LateUpdate has nothing left to ease toward.
void MortarBot::SpecialCaseUpdatePosition() {
    if (!lockedDown) return;
    Vec3 d = targetDirection - transform().position();
    d.y = 0.0f;
    if (d.sqrMagnitude() > 0.0f) {
        SetLookDirection(d.normalized());
        transform().SetRotation(engine::Quat::LookRotation(d.normalized()));
    }
    if (mortarStatic) mortarStatic->UpdateStartPos();
}

// The dealer's position is ignored, so a hit does not turn the bot off its aim. Movement is tested
// first and wins over lock-down.
engine::Routine MortarBot::Damaged(Vec3, bool) {
    const char* reaction = "Damage";
    if (characterStateControl && characterStateControl->state == CharacterStateControl::State::Movement)
        reaction = "DamageMove";
    else if (lockedDown)
        reaction = "DamageLockDown";
    PlayStateFromStart(reaction);
    SFX(eSFX::TAKE_DAMAGE);
    co_await engine::WaitSeconds{0.2f};
}

void MortarBot::Killed(Vec3 positionOfKiller, SpecialDeathType) {
    // The arc is taken down before the base class starts the death.
    if (mortarStatic) mortarStatic->DeactivateTrajectory();
    StunBlendEnemy::Killed(positionOfKiller, SpecialDeathType::Explosive);
}

void MortarBot::DangleInAir() {
    if (engine::Animator* a = ControlledAnimator()) {
        if (a->HasParameter("InAir")) a->SetBool("InAir", true);
        const char* state = lockedDown ? "InAirLockDown" : "InAir";
        if (a->HasState(0, state)) a->CrossFade(state, 0.05f);
    }
    // Must be set before the routine starts, since its loop runs only while this is true.
    dangleInAir = true;
    StartRoutine(KeepTargetInPlaceWhileInAir(), "KeepTargetInPlaceWhileInAir");
}

void MortarBot::DangleInAirCancel() {
    StunBlendEnemy::DangleInAirCancel();
    if (engine::Animator* a = ControlledAnimator(); a && a->HasParameter("InAir")) a->SetBool("InAir", false);
    // Ends KeepTargetInPlaceWhileInAir at its next check.
    dangleInAir = false;
}

engine::Routine MortarBot::KeepTargetInPlaceWhileInAir() {
    engine::Ref<MortarBot> self(this);
    while (self && dangleInAir) {
        if (mortarStatic) mortarStatic->UpdateStartPos();
        co_await engine::NextFrame{};
    }
}

// The arc is hidden only if the logic is set up to fire, and OnStunnedOffBegins applies the same
// test before showing it again. The two conditions have to stay alike.
void MortarBot::OnStunnedOnBegins() {
    if (mortarStatic && LogicSetUpToFire()) mortarStatic->DeactivateTrajectory();
}

void MortarBot::OnStunnedOffBegins() {
    if (mortarStatic && LogicSetUpToFire()) mortarStatic->ActivateTrajectory();
}

// ---------------------------------------------------------------------------------------------------
// Spider bot.

void SpiderBot::SetWindowColour(engine::Color colour) {
    if (!mainMesh) return;
    std::vector<engine::Material*> materials = mainMesh->instanceMaterials();
    // The window is the second material of the main mesh; a mesh with fewer materials is left as
    // it is.
    if (materials.size() > 1 && materials[1]) materials[1]->SetColor(colour);
}

engine::Color SpiderBot::windowColour() const {
    if (!mainMesh) return engine::Color::white();
    const auto& materials = mainMesh->materials;
    return materials.size() > 1 && materials[1] ? materials[1]->color() : engine::Color::white();
}

void SpiderBot::SetDrainMode(CollectibleType colour, bool forceUpdate) {
    // collectibleType starts as Health, so a first unforced call with Health would return here
    // without painting anything. That is why SpawnComplete forces the update.
    if (colour == collectibleType && !forceUpdate) return;
    collectibleType = colour;
    engine::Color window = windowColorHealth;
    TriggerStandard* keep = triggerDrainColourHealth.get();
    switch (colour) {
        case CollectibleType::Health:
            break;
        case CollectibleType::Will:
            window = windowColorWill;
            keep = triggerDrainColourWill.get();
            break;
        case CollectibleType::Melee:
            window = windowColorMelee;
            keep = triggerDrainColourMelee.get();
            break;
        case CollectibleType::Ranged:
            window = windowColorRanged;
            keep = triggerDrainColourRanged.get();
            break;
        // Zeridid is paired with the trigger for all colours.
        case CollectibleType::Zeridid:
            window = windowColorZeridid;
            keep = triggerDrainColourAll.get();
            break;
        default:
            return;
    }
    SetWindowColour(window);
    // One trigger at most stays active. If the chosen one is not assigned, the others are still
    // switched off.
    for (TriggerStandard* t :
         {triggerDrainColourMelee.get(), triggerDrainColourHealth.get(), triggerDrainColourRanged.get(),
          triggerDrainColourWill.get(), triggerDrainColourAll.get()}) {
        if (!t) continue;
        if (t == keep)
            t->Activate();
        else
            t->Deactivate();
    }
}

// Copies the drain type from the logic half to the visuals. It is called at turn start, at
// movement and at its end, so a change in the logic shows at the next of these; another type of
// logic half changes nothing.
void SpiderBot::FollowLogicColour(bool force) {
    if (auto* spider = dynamic_cast<EnemySpiderBotStateControl*>(characterStateControl.get()))
        SetDrainMode(spider->powerDrainType, force);
}

void SpiderBot::SpawnComplete() {
    StunBlendEnemy::SpawnComplete();
    FollowLogicColour(true);
}

engine::Routine SpiderBot::TurnBegins() {
    FollowLogicColour(false);
    co_await StunBlendEnemy::TurnBegins();
}

void SpiderBot::MoveToTile(std::vector<engine::Ref<FieldElement>> movementPath) {
    StunBlendEnemy::MoveToTile(std::move(movementPath));
    FollowLogicColour(false);
}

engine::Routine SpiderBot::MovementEnd() {
    FollowLogicColour(false);
    co_await StunBlendEnemy::MovementEnd();
}

engine::Routine SpiderBot::Damaged(Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) {
    if (hitFX) hitFX->Activate();
    co_await StunBlendEnemy::Damaged(damageDealerPosition, rotateTowardsDamageDealer);
}

void SpiderBot::RepairFX() {
    // collectibleType is left alone, so the default colour stays until SetDrainMode gets a
    // different type or is forced.
    SetWindowColour(windowColorDefault);
    if (triggerRepair) triggerRepair->Activate();
    if (sfxHelper && !sfxHelper->supressAllSounds) sfxHelper->PlaySFX(std::string("SpiderBot_Repair"));
}

void SpiderBot::AttackInit(CharacterView* attackThisCharacter) {
    StunBlendEnemy::AttackInit(attackThisCharacter);
    ShowShootFX();
}

void SpiderBot::ShowShootFX() {
    if (shootFX0) shootFX0->Activate();
    if (shootFX1) shootFX1->Activate();
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(SteppingBot, game::StunBlendEnemy) {}
VQZ_COMPONENT(BombBot, game::SteppingBot) {
    VQZ_FIELDS(r, countDownFX);
}
VQZ_COMPONENT(ClawBot, game::SteppingBot) {}
VQZ_COMPONENT(MortarBot, game::StunBlendEnemy) {
    VQZ_FIELDS(r, mortarStatic);
}
VQZ_COMPONENT(SpiderBot, game::StunBlendEnemy) {
    VQZ_FIELDS(r, mainMesh, triggerDrainColourMelee, triggerDrainColourHealth, triggerDrainColourRanged,
               triggerDrainColourWill, triggerDrainColourAll, triggerRepair, hitFX, shootFX0, shootFX1,
               windowColorHealth, windowColorRanged, windowColorWill, windowColorMelee, windowColorZeridid,
               windowColorDefault);
    r.Operation("RepairFX", &SpiderBot::RepairFX);
    r.Operation("ShowShootFX", &SpiderBot::ShowShootFX);
}
