// EnemyGhostFlamerStateControl and EnemyGhostSniperStateControl: the flamer's line test, flame and
// end-of-turn turn, and the sniper's two stances.
#include "enemies/EnemyGhostFlamerStateControl.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "combat/Weapon.h"
#include "combat/WeaponRender.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

using namespace enemy_kinds;

// Drives two ghosts whose turns unfold over repeated passes of EvaluateTurnPhaseCoroutine. The
// flamer tries its flame once, walks with the actions left, and turns toward open ground when they
// are gone; StartPhaseCoroutine has to clear evaluatedAttack for the next turn's flame. The sniper
// carries sniperState from one turn to the next, so an aim taken at the end of a turn serves the
// shot in the following one. Both finish by setting turnEnded, and both recheck a reference to
// themselves after waits, because the character may be gone by then.
void EnemyGhostFlamerStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    // With any of these missing the effect stays where it is; the attack itself still runs, since
    // it checks the weapon and the effect again.
    if (!flamerFX || !weapon || !weapon->weaponRender) return;
    engine::Transform& fx = flamerFX->transform();
    // The scale is saved before the new parent is set and put back last, while position and
    // rotation are replaced, so the flame sits on the muzzle and keeps its own local size.
    const engine::Vec3 scale = fx.localScale();
    fx.SetParent(&weapon->weaponRender->weaponMuzzle()->transform(), false);
    fx.SetLocalPosition(engine::Vec3{});
    fx.SetLocalRotation(engine::Quat::Euler(0.0f, 70.0f, 30.0f));
    fx.SetLocalScale(scale);
}

engine::Routine EnemyGhostFlamerStateControl::StartPhaseCoroutine() {
    // Without this reset the flamer would get one flame try and then only walk on later turns.
    evaluatedAttack = false;
    if (characterVision) characterVision->ResetViewDistance();
    co_await EnemyStateControl::StartPhaseCoroutine();
}

engine::Routine EnemyGhostFlamerStateControl::ReceiveDamage(engine::Component* damageSource,
                                                            engine::Vec3 positionOfEnemy, int damage,
                                                            DamageOptions options) {
    // Its facing decides its next flame, so a hit never turns it.
    options.uiPrefex.clear();
    options.rotateTowardsDamageDealer = false;
    return EnemyStateControl::ReceiveDamage(damageSource, positionOfEnemy, damage, std::move(options));
}

bool EnemyGhostFlamerStateControl::EnemyOrNothingInFrontOfMe() {
    return TargetOrNothingAhead(this);
}

// Ignores both arguments: the flame follows the facing, so the model and the weapon are given no
// target. It spends the action itself, and its caller must not take off another. The former state
// comes back once the impact delay is over.
engine::Routine EnemyGhostFlamerStateControl::AttackActionCoroutine(engine::Ref<FieldElement>,
                                                                    engine::Ref<CharacterView>) {
    engine::Ref<EnemyGhostFlamerStateControl> self(this);
    const State kept = state;
    state = State::Attack;
    --numActionsRemainThisTurn;
    if (CharacterView* model = characterModelRef.get()) model->AttackInit(nullptr);
    if (weapon) weapon->CharacterAttackInit(nullptr, 0, "");
    if (flamerFX) flamerFX->Activate();
    ++flames;
    co_await engine::WaitSeconds{weapon ? weapon->weaponImpactDelay : 0.3f};
    if (!self) co_return;
    state = kept;
    co_await engine::WaitSeconds{0.5f};
}

engine::Routine EnemyGhostFlamerStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyGhostFlamerStateControl> self(this);
    state = State::EvaluateTurn;
    // Only a flame that was not fired goes round again, so the same call moves on to the walk.
    // Every other branch returns and leaves the rest to the next pass.
    for (;;) {
        if (endTurnRequested || !IsAlive() || LevelIsOver()) {
            turnEnded = true;
            co_return;
        }
        if (numActionsRemainThisTurn <= 0) {
            // Cleared before the request, because a view that reports back at once would otherwise
            // have its answer wiped and the wait would run to its limit.
            rotateTowardsEmptyComplete = false;
            if (GhostFlamerView* view = KindView<GhostFlamerView>(this)) {
                // The callback holds a reference and tests it, so a report that arrives after the
                // flamer is gone does nothing.
                view->RotateTowardsEmptyGrid([self] {
                    if (self) self->HandleRotateTowardsEmptyGridComplete();
                });
            } else {
                rotateTowardsEmptyComplete = true;
            }
            // An avatar that never reports back must not hold the level.
            float waited = 0.0f;
            while (!rotateTowardsEmptyComplete) {
                if (waited >= kAvatarCallbackWaitSeconds) {
                    engine::Log::Warning(
                        "{}: the flamer's turn toward open ground never finished; the turn goes on",
                        LogName());
                    break;
                }
                co_await engine::NextFrame{};
                if (!self) co_return;
                waited += static_cast<float>(engine::Time::deltaTime());
            }
            turnEnded = true;
            co_return;
        }
        if (!evaluatedAttack) {
            // Set before the test, so a flame that was refused is not tried again after the walk
            // has changed what lies ahead.
            evaluatedAttack = true;
            if (MayAttack(this) && EnemyOrNothingInFrontOfMe()) {
                co_await AttackActionCoroutine({}, {});
                co_return;
            }
            co_await engine::NextFrame{};
            if (!self) co_return;
            continue;
        }
        CreateMovementPath();
        evaluatedMovement = true;
        // No path means no walk to use up the action, so the flamer spends one and asks for the
        // end of its turn.
        if (movementPath.empty()) {
            RequestEndTurn();
            --numActionsRemainThisTurn;
        }
        co_return;
    }
}

// ---------------------------------------------------------------------------------------------------

void EnemyGhostSniperStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    sniperState = SniperState::NORMAL;
}

float EnemyGhostSniperStateControl::WeaponRange() const {
    return weapon ? weapon->weaponRange : 1.0f;
}

engine::Routine EnemyGhostSniperStateControl::StartPhaseCoroutine() {
    // The late aim is an offer for one turn only. sniperState is left alone, so a sniper that
    // ended its last turn aimed starts this one aimed.
    forceIntoSniperMode = false;
    if (GhostSniperView* view = KindView<GhostSniperView>(this)) view->StopFacePlayer();
    co_await EnemyStateControl::StartPhaseCoroutine();
}

// Gives null when nobody is near and also when the vision or the tile is missing, so the callers
// then behave as if the way were clear. The measured distance is not used.
CharacterStateControl* EnemyGhostSniperStateControl::GetEnemyTooClose() {
    if (!characterVision || !characterFieldElement) return nullptr;
    float distance = 0.0f;
    return characterVision->ClosestHostileInRange(distance, static_cast<float>(enemyTooCloseDistance),
                                                  characterFieldElement.get());
}

engine::Routine EnemyGhostSniperStateControl::SniperMode() {
    engine::Ref<EnemyGhostSniperStateControl> self(this);
    evaluatedMovement = false;
    evaluatedSniperShot = false;
    if (GhostSniperView* view = KindView<GhostSniperView>(this)) {
        co_await view->SniperMode(WeaponRange());
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{0.33f};
    if (!self) co_return;
    // Set only after the view has finished, so the sniper does not count as aimed halfway through.
    // NormalMode does the reverse and drops the aim before its view starts.
    sniperState = SniperState::AIMED;
}

engine::Routine EnemyGhostSniperStateControl::NormalMode() {
    engine::Ref<EnemyGhostSniperStateControl> self(this);
    evaluatedMovement = false;
    sniperState = SniperState::NORMAL;
    if (GhostSniperView* view = KindView<GhostSniperView>(this)) {
        co_await view->NormalMode();
        if (!self) co_return;
    }
    co_await engine::NextFrame{};
}

engine::Routine EnemyGhostSniperStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyGhostSniperStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver()) {
        turnEnded = true;
        co_return;
    }
    // Reached after the last action went on walking away from a close hostile. If that walk got
    // the sniper clear, it aims now at no cost; if not, it ends the turn unaimed.
    if (numActionsRemainThisTurn <= 0 && forceIntoSniperMode && !GetEnemyTooClose()) {
        co_await SniperMode();
        if (!self) co_return;
    }
    if (numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        if (sniperState == SniperState::AIMED)
            if (GhostSniperView* view = KindView<GhostSniperView>(this)) view->FacePlayer(WeaponRange());
        co_return;
    }
    if (sniperState == SniperState::NORMAL) {
        // With 2 actions and nobody near, the first pass walks and the second aims, leaving 0. On
        // the next turn the first pass shoots and the second gives up its action to stay aimed.
        if (numActionsRemainThisTurn > 1) {
            CreateMovementPath();
            if (movementPath.empty()) --numActionsRemainThisTurn;
            co_return;
        }
        // A sniper that may not move aims even with a hostile close by, since it cannot walk away.
        if (!GetEnemyTooClose() || !MayMove(this)) {
            co_await SniperMode();
            if (!self) co_return;
            --numActionsRemainThisTurn;
            RequestEndTurn();
            co_return;
        }
        CreateMovementPath();
        if (movementPath.empty()) --numActionsRemainThisTurn;
        // Lets the pass that finds no actions left try the aim that this walk has taken the place
        // of.
        forceIntoSniperMode = true;
        co_return;
    }
    if (numActionsRemainThisTurn > 1) {
        CharacterStateControl* target = characterVision ? characterVision->ClosestHostileInRange() : nullptr;
        if (target && MayAttack(this)) {
            const int before = numActionsRemainThisTurn;
            co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
            // The attack may or may not take the action itself, so one is taken off only if the
            // count has not changed: a 2 that comes back as 1 stays 1, and a 2 that comes back as
            // 2 becomes 1.
            if (self && numActionsRemainThisTurn == before) --numActionsRemainThisTurn;
            co_return;
        }
        // With no target in view, or no leave to attack, the action is used up and the aim is
        // kept.
        --numActionsRemainThisTurn;
        co_return;
    }
    if (!GetEnemyTooClose()) {
        numActionsRemainThisTurn = 0;
        co_return;
    }
    // The aim has to go before the walk. forceIntoSniperMode is not set here, so this turn ends
    // without a fresh aim.
    co_await NormalMode();
    if (!self) co_return;
    CreateMovementPath();
    if (movementPath.empty()) --numActionsRemainThisTurn;
}

VQZ_COMPONENT(EnemyGhostFlamerStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, flamerFX);
}

VQZ_COMPONENT(EnemyGhostSniperStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, enemyTooCloseDistance);
}

}  // namespace game
