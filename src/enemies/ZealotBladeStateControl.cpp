// ZealotBladeStateControl and ZealotScytheStateControl: the blade's dash and the scythe's guard.
#include "enemies/ZealotBladeStateControl.h"

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerActiveObject.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "combat/WeaponRenderKinds.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/ZealotBladePathFinder.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "items/Collectible.h"
#include "items/CollectibleControl.h"

namespace game {

using namespace enemy_kinds;

// Drives two melee enemies through repeated evaluation passes. The blade first looks for a long
// straight line to a hostile and dashes along it; without one it walks and strikes like a common
// enemy. The scythe moves, strikes and, on alternate turns, raises a guard that stays up after its
// turn and answers a moving hostile through the overwatch list. The guard lives in `guardUp`
// together with a widened, forced vision, and both must be undone together, either after a strike
// or at the next start phase.
engine::Routine ZealotBladeStateControl::StartPhaseCoroutine() {
    // Cleared for each new turn, since the flag keeps a blade that has chosen the dash from also
    // draining a player's charge.
    didPerformPathAttack = false;
    co_await EnemyStateControl::StartPhaseCoroutine();
}

engine::Routine ZealotBladeStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<ZealotBladeStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // The first pass picks either the dash or a normal walk. Both set `evaluatedMovement`, so the
    // dash is considered before any walking and not again on later passes.
    if (!evaluatedMovement) {
        auto* finder = dynamic_cast<ZealotBladePathFinder*>(enemyPathFinder.get());
        // Another kind of path finder gives an empty line, which leaves the blade with the normal
        // walk.
        EnemyPathFinder::TilePath line =
            finder ? finder->CreateDirectPathToFurthestEnemy() : EnemyPathFinder::TilePath{};
        if (static_cast<int>(line.size()) >= minPathDistanceForSpecial && MayMove(this) && MayAttack(this)) {
            didPerformPathAttack = true;
            co_await CreateBladePath(line);
            if (!self) co_return;
            evaluatedMovement = true;
            co_return;
        }
        CreateMovementPath();
        evaluatedMovement = true;
        co_return;
    }
    engine::Ref<CharacterStateControl> target =
        characterVision ? characterVision->ClosestHostileInRange() : nullptr;
    if (target && MayAttack(this)) {
        const int before = numActionsRemainThisTurn;
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        if (!self) co_return;
        // An attack that used up no action would be chosen again on each pass; ending the turn
        // here prevents an endless loop.
        if (numActionsRemainThisTurn == before) turnEnded = true;
        if (!didPerformPathAttack)
            if (auto* player = dynamic_cast<PlayerStateControl*>(target.get()))
                StartRoutine(
                    DrainTargetPowerCharge(engine::Ref<PlayerStateControl>(player), SpecialType::Will));
        co_return;
    }
    // With nobody to strike the blade tries to walk further. An empty path ends the turn,
    // otherwise the short wait comes before the next pass.
    CreateMovementPath();
    if (movementPath.empty()) {
        turnEnded = true;
        co_return;
    }
    co_await engine::WaitSeconds{kWalkAgainDelay};
}

// Performs the dash along a line whose last tile holds the target and whose last but one is the
// landing tile: with five tiles, the blade lands on index 3 and hits the character on index 4.
// Fewer than three tiles leave no room for a run, so nothing happens and no action is spent.
engine::Routine ZealotBladeStateControl::CreateBladePath(std::vector<engine::Ref<FieldElement>> path) {
    engine::Ref<ZealotBladeStateControl> self(this);
    if (path.size() < 3) co_return;
    engine::Ref<FieldElement> destination = path[path.size() - 2];
    engine::Ref<CharacterStateControl> target =
        path.back() ? path.back()->GetCharacterStateControl() : nullptr;
    if (!destination || !target) co_return;
    // All actions are given up before the first wait, so the next pass ends the turn at its
    // opening check.
    numActionsRemainThisTurn = 0;
    evaluatedMovement = true;
    // Stays set until the very end. The returns in between happen only when the blade itself is
    // gone, so none of them leaves the flag standing on a living blade.
    specialAttackActive = true;
    ++dashes;
    ZealotBladeView* view = KindView<ZealotBladeView>(this);
    if (view) view->SpecialBegin();
    const engine::Vec3 start = TilePosition(characterFieldElement.get());
    const engine::Vec3 end = TilePosition(destination.get());
    if (CharacterView* model = characterModelRef.get()) {
        model->SetRotationSpeedMax();
        // Started without waiting, so the blade turns while the tiles ahead of it change.
        model->StartRoutine(model->FacePosition(end));
    }
    // Collectibles along the line are respawned as melee ones, one tile after another. The wait
    // also applies to tiles without a collectible, so five tiles take about a second.
    for (const auto& tile : path) {
        if (tile) {
            if (Collectible* c = tile->GetCollectible()) {
                c->Spawn(CollectibleType::Melee, 0.0f);
                if (EnvironmentEffects* environment = EnvironmentEffects::instance())
                    environment->ShowTileChangeFX(tile.get());
            }
        }
        co_await engine::WaitSeconds{0.2f};
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{0.1f};
    if (!self) co_return;
    if (ZealotBladeView* v = KindView<ZealotBladeView>(this)) v->SpecialRun();
    const float distance = (end - start).magnitude();
    // The run takes 0.025 seconds per unit of distance, which keeps the speed constant: 4 units
    // take 0.1 seconds. A distance of 0 is excluded because it would divide by zero.
    if (CharacterView* model = characterModelRef.get(); model && distance > 0.0f) {
        float t = 0.0f;
        while (t < 1.0f) {
            co_await engine::NextFrame{};
            if (!self) co_return;
            t = std::min(1.0f, t + static_cast<float>(engine::Time::deltaTime()) / (0.025f * distance));
            if (CharacterView* m = characterModelRef.get())
                m->transform().SetPosition(start + (end - start) * t);
        }
    }
    if (ZealotBladeView* v = KindView<ZealotBladeView>(this)) v->SpecialAttackFXOff();
    // Tested again because the target may have died or vanished during the build-up and the run;
    // the blade then still lands, but strikes nobody.
    if (target && target->IsAlive()) {
        const int damage = DashDamage(CalculateFinalAttackValue(target.get()));
        if (CharacterView* model = characterModelRef.get())
            model->AttackInit(target->characterModelRef.get());
        if (weapon) {
            // The run has already served as the wind-up, so the weapon's impact delay is set to 0
            // for this one blow and then restored for ordinary attacks.
            const float delay = weapon->weaponImpactDelay;
            weapon->weaponImpactDelay = 0.0f;
            weapon->CharacterAttackInit(target.get(), damage, "");
            weapon->weaponImpactDelay = delay;
        }
    }
    // Only the model has moved so far. The landing tile gives up its collectible and the old tile
    // is emptied before the blade is registered and placed, so that no tile holds two objects.
    if (destination) {
        if (Collectible* c = destination->GetCollectible()) {
            destination->RemoveObject();
            c->PickedUp();
        }
        if (FieldElement* own = characterFieldElement.get()) own->RemoveObject();
        SetCharacterFieldElement(destination.get());
        if (CharacterView* model = characterModelRef.get())
            co_await destination->PlaceObject(engine::Ref<FieldElementObject>(model), true, false);
        if (!self) co_return;
    }
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        if (environment->activeObjectFX && destination) {
            environment->activeObjectFX->transform().SetPosition(TilePosition(destination.get()));
            environment->activeObjectFX->Activate();
        }
    // Collects what is left on the line, a tenth of a second apart. Each collectible leaves its
    // tile before it is picked up, and the refill further down waits until all are gone.
    for (const auto& tile : path) {
        if (!tile) continue;
        Collectible* c = tile->GetCollectible();
        if (!c) continue;
        tile->RemoveObject();
        c->PickedUp();
        co_await engine::WaitSeconds{0.1f};
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    if (CollectibleControl* collectibles = CollectibleControl::instance())
        collectibles->RespawnCollectibles(nullptr);
    specialAttackActive = false;
}

// ---------------------------------------------------------------------------------------------------

engine::Routine ZealotScytheStateControl::StartPhaseCoroutine() {
    engine::Ref<ZealotScytheStateControl> self(this);
    // A guard nobody walked into is still up when the next turn starts. It is lowered here, with
    // time for the animation, before the base phase begins.
    if (guardUp) {
        DeactivateSpecialPower(true);
        co_await engine::WaitSeconds{1.5f};
        if (!self) co_return;
    }
    co_await EnemyStateControl::StartPhaseCoroutine();
}

// Tells whether no living hostile stands in the guard's area. Without a board or an own tile there
// is nothing to search and the area counts as clear.
bool ZealotScytheStateControl::CheckOverwatchAreaClear() {
    GameField* board = GameField::instance();
    if (!board || !characterFieldElement) return true;
    // The cast drops any fraction: a range of 2.5 searches with 2, while the guard's vision is
    // given the full 2.5.
    for (FieldElement* tile :
         board->GetCustomGridAsList(characterFieldElement.get(), static_cast<int>(weaponRangeOverwatch))) {
        CharacterStateControl* c = tile->GetCharacterStateControl();
        if (c && c != this && c->IsAlive() && IsHostile(c)) return false;
    }
    return true;
}

// Adds the guard's strike to the reactions the base class has gathered. It needs a raised guard
// and a hostile, not a barrier, inside the vision range that the guard has widened.
void ZealotScytheStateControl::CheckForOverwatchAgainstTarget(CharacterStateControl* targetCharacter,
                                                              std::vector<OverwatchAction>& actions) {
    EnemyStateControl::CheckForOverwatchAgainstTarget(targetCharacter, actions);
    if (!guardUp || !targetCharacter || !IsHostile(targetCharacter) ||
        dynamic_cast<DestructibleBarrierStateControl*>(targetCharacter) || !characterVision ||
        !targetCharacter->characterFieldElement ||
        !characterVision->ObjectInRange(targetCharacter->characterFieldElement.get()))
        return;
    engine::Ref<ZealotScytheStateControl> self(this);
    // Holds a Ref because the scythe may be gone by the time the list is run; an empty routine is
    // returned then. The lambda is no coroutine itself, so the strike does not depend on the
    // closure staying alive.
    actions.push_back([self](CharacterStateControl* moving) -> engine::Routine {
        if (!self) return {};
        return self->SpecialPowerAction(engine::Ref<CharacterStateControl>(moving));
    });
}

// Undoes what raising the guard set up: flag, view distance, forced vision and weapon effect. It
// may be called with the flag already down, as after a strike, where the return to the idle
// animation is left out.
void ZealotScytheStateControl::DeactivateSpecialPower(bool handleAnimation) {
    guardUp = false;
    if (characterVision) {
        characterVision->ResetViewDistance();
        characterVision->ForceKeepActive(false);
        characterVision->Deactivate(0.1f, false);
    }
    if (handleAnimation) CrossFadeAvatar(this, "Idle", 0.3f);
    if (weapon)
        if (auto* render = dynamic_cast<WeaponRenderZealotScythe*>(weapon->weaponRender.get()))
            if (render->attackFX) render->attackFX->Deactivate();
}

// Raises the guard, then widens the vision a quarter of a second later. The turn awaits this, so
// both are in place before the turn ends.
engine::Routine ZealotScytheStateControl::ActivateSpecialPower() {
    engine::Ref<ZealotScytheStateControl> self(this);
    if (!MayUsePower(this)) co_return;
    guardUp = true;
    CrossFadeAvatar(this, "Special", 0.1f);
    if (weapon)
        if (auto* render = dynamic_cast<WeaponRenderZealotScythe*>(weapon->weaponRender.get()))
            if (render->attackFX) render->attackFX->Activate();
    co_await engine::WaitSeconds{0.25f};
    if (!self) co_return;
    if (characterVision) {
        characterVision->SetCustomViewDistance(weaponRangeOverwatch);
        characterVision->ForceKeepActive(true);
    }
}

engine::Routine ZealotScytheStateControl::SpecialPowerAction(engine::Ref<CharacterStateControl> target) {
    engine::Ref<ZealotScytheStateControl> self(this);
    // The guard strikes once: a second mover in the same reaction list finds it down.
    if (!guardUp || !target) co_return;
    // Lowered before the first wait; any later, a second mover could pass the check above while
    // this strike is still playing. Vision and effects stay until the end of the strike.
    guardUp = false;
    ++strikes;
    if (CharacterView* model = characterModelRef.get()) {
        model->SetRotationSpeedMax();
        model->StartRoutine(model->FacePosition(ModelPosition(target.get())));
    }
    CrossFadeAvatar(this, "SpecialAttack", 0.05f);
    if (weapon)
        if (auto* render = dynamic_cast<WeaponRenderZealotScythe*>(weapon->weaponRender.get())) {
            if (render->attackFX) render->attackFX->Activate();
            render->ShowImpactFXOnCharacter(target.get());
        }
    DamageOptions options;
    options.useArmour = true;
    options.optionalEffects.emplace_back(PersistentEffectType::Bleed, true, 0.0f);
    // Runs on the target and is not awaited, so the damage and the bleeding go on while the spin
    // below plays.
    target->StartRoutine(
        target->ReceiveDamage(weapon.get(), ModelPosition(this), overwatchStrength, options));
    if (CharacterView* victim = target->characterModelRef.get()) {
        const engine::Vec3 angles = victim->transform().eulerAngles();
        float t = 0.0f;
        // One full turn in 0.3 seconds, so the victim ends up facing the way it did before.
        while (t < 1.0f) {
            co_await engine::NextFrame{};
            // Breaks instead of returning: when only the victim is gone, the scythe must still
            // reach the clean-up below.
            if (!self || !target || !target->characterModelRef) break;
            t = std::min(1.0f, t + static_cast<float>(engine::Time::deltaTime()) * 3.3333333f);
            target->characterModelRef->transform().SetEulerAngles(angles + engine::Vec3{0, 360.0f * t, 0});
        }
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{0.2f};
    if (!self) co_return;
    // Must be reached after each strike by a living scythe. The flag is already down, so the next
    // start phase would skip its own clean-up and the vision would stay widened and forced on.
    DeactivateSpecialPower(false);
    co_await engine::WaitSeconds{2.0f};
}

engine::Routine ZealotScytheStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<ZealotScytheStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        // Flipped at both places where a turn ends, so the guard is on offer every other turn even
        // when a turn is cut short.
        canDoOverwatch = !canDoOverwatch;
        co_return;
    }
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    engine::Ref<CharacterStateControl> target =
        characterVision ? characterVision->ClosestHostileInRange() : nullptr;
    // Strike and guard are decided in the same pass, so one turn can hold both, as long as
    // attacking is still allowed after the strike.
    if (target && MayAttack(this)) {
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        if (!self) co_return;
        // Turns without the guard option drain a player's charge instead: if one turn may raise
        // the guard, the next one may drain, and so on in alternation.
        if (!canDoOverwatch)
            if (auto* player = dynamic_cast<PlayerStateControl*>(target.get()))
                StartRoutine(
                    DrainTargetPowerCharge(engine::Ref<PlayerStateControl>(player), SpecialType::Ranged));
    }
    // The guard goes up only when no living hostile is already in its area, so it waits for one
    // that moves into range later.
    if (canDoOverwatch && MayAttack(this) && CheckOverwatchAreaClear()) {
        co_await ActivateSpecialPower();
        if (!self) co_return;
    }
    turnEnded = true;
    canDoOverwatch = !canDoOverwatch;
}

VQZ_COMPONENT(ZealotBladeStateControl, game::EnemyStateControl) {}

VQZ_COMPONENT(ZealotScytheStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, weaponRangeOverwatch, overwatchStrength);
}

}  // namespace game
