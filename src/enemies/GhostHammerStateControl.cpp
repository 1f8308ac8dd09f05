// GhostHammerStateControl: the hammer's phases, its choice of target and its aim and shot.
#include "enemies/GhostHammerStateControl.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterView.h"
#include "combat/MortarStatic.h"
#include "combat/Weapon.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/EnemyPathFinder.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"

namespace game {

using namespace enemy_kinds;

// Every spawn starts at FindPosition. From there EvaluateTurnPhaseCoroutine steps through SetupGun
// and AimGun to ShootGun, then alternates between the last two, so the walk and the mortar set-up
// happen once per Init.
void GhostHammerStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    hammerTurnPhase = HammerTurnPhase::FindPosition;
}

MortarStatic* GhostHammerStateControl::Mortar() {
    GhostHammerView* view = KindView<GhostHammerView>(this);
    return view ? view->HammerMortar() : nullptr;
}

// Acts only while a shot is pending. In the earlier phases nothing has been aimed yet, so a
// knock-back there must not skip the walk or the set-up. The old trajectory is hidden along with
// the phase change because it still points at the old tile.
void GhostHammerStateControl::ResetToAimPhase() {
    if (hammerTurnPhase != HammerTurnPhase::ShootGun) return;
    hammerTurnPhase = HammerTurnPhase::AimGun;
    if (MortarStatic* mortar = Mortar()) mortar->DeactivateTrajectory();
}

// The path is cleared first, so a missing path finder or a path of fewer than two tiles leaves the
// hammer standing rather than walking a stale route.
void GhostHammerStateControl::CreateMovementPathToCenter() {
    movementPath.clear();
    if (!enemyPathFinder) enemyPathFinder = GetComponent<EnemyPathFinder>();
    if (!enemyPathFinder) return;
    EnemyPathFinder::TilePath move = enemyPathFinder->GenerateMoveToCenter();
    if (move.size() < 2) return;
    // The first tile is dropped because it is where the hammer already stands: a path of four
    // tiles gives three steps.
    movementPath.assign(move.begin() + 1, move.end());
}

bool GhostHammerStateControl::NextToHostile() {
    GameField* board = GameField::instance();
    if (!board || !characterFieldElement) return false;
    for (FieldElement* tile : board->GetCustomGridAsList(characterFieldElement.get(), 1)) {
        CharacterStateControl* c = tile->GetCharacterStateControl();
        if (c && c != this && IsHostile(c)) return true;
    }
    return false;
}

// Uses the tile stored by the last SetTarget, not the hammer's own. Without a stored tile it
// returns null, which sends the ShootGun phase back to aiming.
CharacterStateControl* GhostHammerStateControl::HostileAroundTarget() {
    GameField* board = GameField::instance();
    if (!board || !targetFieldElement) return nullptr;
    for (FieldElement* tile : board->GetCustomGridAsList(targetFieldElement.get(), 1)) {
        CharacterStateControl* c = tile->GetCharacterStateControl();
        if (c && c != this && IsHostile(c)) return c;
    }
    return nullptr;
}

void GhostHammerStateControl::SetTarget() {
    targetFieldElement = enemy_kinds::LobTargetTile(this);
}

// Runs one phase per call. FindPosition (when it may move), SetupGun and a ShootGun without a
// hostile leave the remaining actions alone, so a later call in the same turn can go on with the
// next phase. Aiming and firing set the actions to zero, which puts at least one turn between the
// two.
engine::Routine GhostHammerStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<GhostHammerStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    // The object can be gone after each suspension, so self is tested before members are touched
    // again. Keep this test after every new co_await that is followed by member access.
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    switch (hammerTurnPhase) {
        case HammerTurnPhase::FindPosition:
            if (MayMove(this)) {
                CreateMovementPathToCenter();
                hammerTurnPhase = HammerTurnPhase::SetupGun;
            } else {
                // The phase stays at FindPosition, so a hammer that may not move now tries the
                // walk again in a later turn.
                numActionsRemainThisTurn = 0;
            }
            co_return;
        case HammerTurnPhase::SetupGun: {
            co_await engine::WaitSeconds{0.2f};
            if (!self) co_return;
            // The centre is taken as the world origin, and height is flattened so the turn stays
            // level. From (3, 1, -4) this gives (-3, 0, 4), normalised to (-0.6, 0, 0.8). A hammer
            // exactly on the centre has no direction to turn to and skips the step.
            engine::Vec3 toCentre = engine::Vec3{} - ModelPosition(this);
            toCentre.y = 0.0f;
            GhostHammerView* view = KindView<GhostHammerView>(this);
            if (toCentre.sqrMagnitude() > 0.0f && view) {
                view->SetRotatesWhenMoving(false);
                co_await view->TurnInPlace(toCentre.normalized());
                if (!self) co_return;
            }
            co_await engine::WaitSeconds{0.5f};
            if (!self) co_return;
            // The view is looked up again because the pointer from before the waits may no longer
            // be valid.
            if (GhostHammerView* v = KindView<GhostHammerView>(this)) {
                co_await v->SetupMortar();
                if (!self) co_return;
            }
            hammerTurnPhase = HammerTurnPhase::AimGun;
            co_return;
        }
        case HammerTurnPhase::AimGun:
            if (MayAttack(this)) {
                co_await AimGun();
                if (!self) co_return;
            }
            // The phase advances even when no attack was allowed. The next turn then checks the
            // square around whatever tile is stored and falls back to aiming if no hostile is
            // there.
            numActionsRemainThisTurn = 0;
            hammerTurnPhase = HammerTurnPhase::ShootGun;
            co_return;
        case HammerTurnPhase::ShootGun:
            if (HostileAroundTarget()) {
                if (MayAttack(this)) {
                    co_await ShootGun();
                    if (!self) co_return;
                }
                numActionsRemainThisTurn = 0;
                hammerTurnPhase = HammerTurnPhase::AimGun;
                co_return;
            }
            // No actions are spent here, so the hammer can aim afresh in the same turn instead of
            // losing it to a target that walked away.
            if (MortarStatic* mortar = Mortar()) mortar->DeactivateTrajectory();
            hammerTurnPhase = HammerTurnPhase::AimGun;
            co_return;
    }
    // Every case above returns, so this is reached only with a phase value outside the four.
    // Ending the turn here keeps the level from waiting on this hammer.
    engine::Log::Warning("Shouldn't have ended up here, really!?? Did you define a new phase?");
    hammerTurnPhase = HammerTurnPhase::FindPosition;
    turnEnded = true;
    numActionsRemainThisTurn = 0;
}

// Stores the target, turns the mortar to it, then shows the aim. Without a target it just waits
// 0.2 + 0.4 seconds, and the stored tile stays null for HostileAroundTarget.
engine::Routine GhostHammerStateControl::AimGun() {
    engine::Ref<GhostHammerStateControl> self(this);
    co_await engine::WaitSeconds{0.2f};
    if (!self) co_return;
    SetTarget();
    engine::Ref<FieldElement> target = targetFieldElement;
    if (target) {
        if (GhostHammerView* view = KindView<GhostHammerView>(this)) {
            co_await view->TurnInPlaceMortar(TilePosition(target.get()));
            if (!self) co_return;
        }
        co_await engine::WaitSeconds{0.5f};
        if (!self || !target) co_return;
        if (MortarStatic* mortar = Mortar()) mortar->AimGun(target.get());
    }
    co_await engine::WaitSeconds{0.4f};
}

// Fires at the tile chosen by AimGun in an earlier turn, without choosing again, so hostiles can
// step out of the marked square.
engine::Routine GhostHammerStateControl::ShootGun() {
    engine::Ref<GhostHammerStateControl> self(this);
    co_await engine::WaitSeconds{0.2f};
    if (!self) co_return;
    if (MortarStatic* mortar = Mortar()) mortar->DeactivateTrajectory();
    co_await engine::WaitSeconds{0.2f};
    if (!self) co_return;
    engine::Ref<FieldElement> target = targetFieldElement;
    if (target) {
        CrossFadeAvatar(this, "GangsterShootMortar", 0.02f);
        // Gives the shooting animation 1.3 seconds before the shell leaves. Both the hammer and
        // the tile are tested afterwards, since either may have gone meanwhile.
        co_await engine::WaitSeconds{1.3f};
        if (!self || !target) co_return;
        if (MortarStatic* mortar = Mortar()) {
            // A shell without its own damage hits as hard as the hammer's gun.
            if (mortar->targetDamage <= 0)
                mortar->targetDamage =
                    weapon ? weapon->GetWeaponAttackStrength() : CalculateCurrentAttackStrength();
            mortar->ShootProjectile(target.get());
        }
        ++mortarShotsFired;
    }
    co_await engine::WaitSeconds{0.5f};
}

VQZ_COMPONENT(GhostHammerStateControl, game::EnemyStateControl) {}

}  // namespace game
