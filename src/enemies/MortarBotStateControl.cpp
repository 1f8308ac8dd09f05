// MortarBotStateControl: the bot's pass, its choice of tile, its aim, its shot and its shield.
#include "enemies/MortarBotStateControl.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/PersistentStateControl.h"
#include "combat/MortarStatic.h"
#include "combat/ProjectileKinds.h"
#include "combat/Weapon.h"
#include "enemies/BotKindViews.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "powers/SpecialPower.h"

namespace game {

using namespace enemy_kinds;

// Runs an enemy whose shot is aimed in one turn and fired in a later one. The turn routine is
// entered in passes: one fires any stored aim, shields on first use and plans movement, a later
// one aims and uses up the actions, and the next finds none left and ends the turn. setupToFire
// and targetFieldElement carry the aim from AimGun to ShootGun between turns.
void MortarBotStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    if (SpecialPower* shield = shieldPower.get()) shield->Init(this);
}

MortarStaticBot* MortarBotStateControl::Mortar() {
    MortarBotView* view = KindView<MortarBotView>(this);
    return view ? view->BotMortar() : nullptr;
}

// Needs the content flag, a power to use and no Invulnerable effect already running, so a shield
// is not stacked on one that still holds.
bool MortarBotStateControl::MayShield() const {
    return doesShieldAtTurnStart && shieldPower &&
           !(persistentStateControl && persistentStateControl->HasEffect(PersistentEffectType::Invulnerable));
}

void MortarBotStateControl::HideAim() {
    if (MortarStaticBot* mortar = Mortar()) mortar->DeactivateTrajectory();
}

void MortarBotStateControl::SetTarget() {
    targetFieldElement = enemy_kinds::LobTargetTile(this);
}

engine::Routine MortarBotStateControl::EvaluateTurnPhaseCoroutine() {
    // The bot can be destroyed while the routine is suspended, so this reference is tested after
    // each wait before any member is touched again.
    engine::Ref<MortarBotStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    // This is where turnEnded gets set: the aiming pass below just brings the actions to zero, and
    // the following pass ends the turn here.
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // The stored shot comes before movement and the new aim, since AimGun overwrites the target
    // tile.
    if (setupToFire) {
        // A bot that may not attack (stunned, asleep) holds its fire: the stored aim is dropped, not fired
        // blind at a tile the player no longer sees marked.
        if (MayAttack(this)) {
            co_await ShootGun();
            if (!self) co_return;
        } else {
            HideAim();
        }
        // Cleared whether the shot was fired or dropped; otherwise the next pass of the same turn
        // would fire the old aim again.
        setupToFire = false;
    }
    // The flag is set before MayShield is asked, so a refusal also uses up this first chance;
    // later shields come from ShootGun.
    if (!hasDoneSpawnShield) {
        hasDoneSpawnShield = true;
        if (MayShield()) {
            co_await Shield();
            if (!self) co_return;
            co_await engine::WaitSeconds{kShieldPause};
            if (!self) co_return;
        }
    }
    // The old arc is hidden before the bot walks. The pass then returns without ending the turn,
    // so the next one finds evaluatedMovement true and goes on to aim.
    if (!evaluatedMovement) {
        HideAim();
        co_await engine::WaitSeconds{0.2f};
        if (!self) co_return;
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    if (MayAttack(this)) {
        co_await AimGun();
        if (!self) co_return;
    }
    // The actions are used up even when the bot may not attack; it then simply ends the turn with
    // nothing aimed.
    numActionsRemainThisTurn = 0;
}

engine::Routine MortarBotStateControl::AimGun() {
    engine::Ref<MortarBotStateControl> self(this);
    PlayKindSound(this, KindSound::Attack2);
    co_await engine::WaitSeconds{0.2f};
    if (!self) co_return;
    SetTarget();
    // Disarmed before the target is checked, so finding no tile leaves the bot with nothing to
    // fire next turn.
    setupToFire = false;
    // A local copy keeps the turn of the model and the drawn arc on the same tile, even if
    // targetFieldElement changes during the waits.
    engine::Ref<FieldElement> target = targetFieldElement;
    if (!target) {
        co_await engine::WaitSeconds{0.4f};
        co_return;
    }
    setupToFire = true;
    if (MortarBotView* view = KindView<MortarBotView>(this)) {
        co_await view->TurnInPlaceMortar(TilePosition(target.get()));
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    if (MortarStaticBot* mortar = Mortar(); mortar && target) mortar->AimGun(target.get());
    co_await engine::WaitSeconds{0.4f};
}

engine::Routine MortarBotStateControl::ShootGun() {
    engine::Ref<MortarBotStateControl> self(this);
    constexpr float pause = 0.2f;
    co_await engine::WaitSeconds{pause};
    if (!self) co_return;
    HideAim();
    co_await engine::WaitSeconds{pause};
    if (!self) co_return;
    engine::Ref<FieldElement> target = targetFieldElement;
    MortarStaticBot* mortar = Mortar();
    // Taken before the shot so that the loop below can follow this shell's flight; without a
    // mortar it stays empty and the loop is skipped.
    engine::Ref<ProjectileMortar> shell = mortar ? mortar->mortar : engine::Ref<ProjectileMortar>();
    if (target) {
        PlayAvatarStateFromStart(this, "Attack");
        // The fallback is written into the mortar itself: with targetDamage 0 and a gun strength
        // of 12 it becomes 12, and the next shot finds a positive value and leaves it.
        if (mortar) {
            // A shell without its own damage hits as hard as the bot's gun.
            if (mortar->targetDamage <= 0)
                mortar->targetDamage =
                    weapon ? weapon->GetWeaponAttackStrength() : CalculateCurrentAttackStrength();
            mortar->ShootProjectile(target.get());
        }
        PlayKindSound(this, KindSound::Attack);
        ++shots;
    }
    co_await engine::WaitSeconds{pause};
    if (!self) co_return;
    // Checks once a frame until the shell has finished, so the shield goes up after the impact and
    // not during the flight.
    while (shell && shell->IsShooting()) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{pause};
    if (!self) co_return;
    if (MayShield()) {
        co_await Shield();
        if (!self) co_return;
        co_await engine::WaitSeconds{kShieldPause};
    }
}

// The count rises before the power is awaited, so it includes a shield whose bot is gone by the
// time the power finishes. With no power set, this just waits one frame.
engine::Routine MortarBotStateControl::Shield() {
    engine::Ref<MortarBotStateControl> self(this);
    engine::Ref<SpecialPower> shield = shieldPower;
    if (shield) {
        ++shields;
        co_await shield->CharacterPowerActivated();
        if (!self) co_return;
    }
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(MortarBotStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, doesShieldAtTurnStart, shieldPower);
}

}  // namespace game
