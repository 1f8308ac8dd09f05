// JackalThugBossStateControl: Spike's heal, fire bomb, fire strike, exit and despawn.
#include "enemies/JackalThugBossStateControl.h"

#include <cmath>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "combat/ProjectileKinds.h"
#include "combat/Weapon.h"
#include "combat/WeaponRenderKinds.h"
#include "enemies/BotKindSupport.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "scripting/LevelActivityBossExits.h"

namespace game {

using namespace enemy_kinds;
using namespace boss_pattern;

// Plays a boss with three powers: a single heal at low health, a fire bomb when no hostile is
// adjacent and a fire strike when one is. turnsBeforeDanceOfDeath times the bomb and
// turnsBeforeVitalStrike the strike; both fall in the start phase and are reset when their power
// is used. An evaluation pass offers the powers before movement and again before the ordinary
// attack, with didSpecialPower telling it whether one was used. Reaching minimum health registers
// the exit activity, and Despawn later takes the boss off the board.
void JackalThugBossStateControl::CreateCharacter() {
    EnemyStateControl::CreateCharacter();
    if (GangsterView* view = KindView<GangsterView>(this)) view->SetHeadType(-1);
}

void JackalThugBossStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    if (activityWhenKilled) activityWhenKilled->Init(this);
    // Half the maximum health, rounded up: 75 gives 37.5 and so 38. It is worked out once, so a
    // later change of the maximum does not alter it.
    healAmount = static_cast<int>(std::ceil(currMaxHealth() * 0.5));
    hasUsedHealPower = false;
    turnsBeforeVitalStrike = initialTurnsBeforeVitalStrike;
    turnsBeforeDanceOfDeath = initialTurnsBeforeDanceOfDeath;
    // The blade effect rides on the weapon hand. Its scale is saved and put back around the
    // parenting so that the hand's scale does not change it.
    if (poisonBladeFX && characterModelRef)
        if (engine::SceneObject* hand = characterModelRef->WeaponAttachmentPoint()) {
            engine::Transform& t = poisonBladeFX->transform();
            const engine::Vec3 scale = t.localScale();
            t.SetParent(&hand->transform(), false);
            t.SetLocalPosition(engine::Vec3{-0.184f, -0.013f, 0.131f});
            t.SetLocalScale(scale);
        }
}

// The teleporting entrance replaces the base one, so it must set the spawn state and show the
// model itself. Without a model, or without the setting, the ordinary entrance is used.
void JackalThugBossStateControl::SpawnInit() {
    if (!teleportsIntoSpawn || !characterModelRef) {
        EnemyStateControl::SpawnInit();
        return;
    }
    state = State::Spawn;
    characterModelRef->gameObject()->SetActive(true);
    FireAtModel(this, teleportInFX.get());
    engine::Ref<JackalThugBossStateControl> self(this);
    // The callback can come after the boss has gone, so it holds a Ref and calls SpawnComplete
    // only while that is still valid.
    characterModelRef->Spawn([self] {
        if (self) self->SpawnComplete();
    });
}

// The counters have no lower limit. A power that is due but finds the wrong situation goes on to
// -1, -2 and so on, still counts as due, and is used at the first fitting chance.
engine::Routine JackalThugBossStateControl::StartPhaseCoroutine() {
    --turnsBeforeVitalStrike;
    --turnsBeforeDanceOfDeath;
    co_await EnemyStateControl::StartPhaseCoroutine();
}

engine::Routine JackalThugBossStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<JackalThugBossStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    co_await DoSpecialPowers();
    if (!self) co_return;
    // The first pass stops after laying the path, so attacks are left to a later pass.
    if (!evaluatedMovement && numActionsRemainThisTurn > 0) {
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    // Asked again because the situation may have changed since the first pass: after a walk there
    // may be a neighbour for the strike.
    co_await DoSpecialPowers();
    // A power used here takes the place of the ordinary attack or walk.
    if (!self || didSpecialPower) co_return;
    co_await AttackOrWalk(engine::Ref<EnemyStateControl>(this), false);
}

// Collects the hostiles within one tile, leaving out those already in the Killed state. Without a
// field or a tile the list is empty, which DoSpecialPowers reads as nobody being near.
std::vector<CharacterStateControl*> JackalThugBossStateControl::AdjacentHostiles() {
    std::vector<CharacterStateControl*> out;
    GameField* field = GameField::instance();
    if (!field || !characterFieldElement) return out;
    for (FieldElement* tile : field->GetCustomGridAsList(characterFieldElement.get(), 1)) {
        CharacterStateControl* c = tile->GetCharacterStateControl();
        if (c && c != this && IsHostile(c) && c->state != State::Killed) out.push_back(c);
    }
    return out;
}

// The heal has first claim. The bomb and the strike can never compete, since one needs the
// adjacent list to be empty and the other needs it filled.
engine::Routine JackalThugBossStateControl::DoSpecialPowers() {
    engine::Ref<JackalThugBossStateControl> self(this);
    // Cleared at the start, so the caller does not read the result of an earlier call, even when
    // powers are barred.
    didSpecialPower = false;
    if (!MayUsePower(this)) co_return;
    if (!hasUsedHealPower && currHealth <= currMaxHealth() * kHealThreshold) {
        co_await HealSelf();
        if (!self) co_return;
        // Marked after the heal has run its course, and never cleared outside Init, so there is
        // one heal per spawn. It takes no action from the count but ends the turn.
        hasUsedHealPower = true;
        didSpecialPower = true;
        turnEnded = true;
        co_return;
    }
    std::vector<CharacterStateControl*> adjacent = AdjacentHostiles();
    if (DueAtOrBelowZero(turnsBeforeDanceOfDeath) && adjacent.empty()) {
        CaptionTermUpper(this, "Power/Name/FireGrenade");
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
        --numActionsRemainThisTurn;
        // The countdown restarts before the throw, so it holds even if the throw finds no player.
        turnsBeforeDanceOfDeath = subsequentTurnsBeforeDanceOfDeath;
        co_await FireBombAttack();
        if (!self) co_return;
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
        turnEnded = true;
        didSpecialPower = true;
    } else if (DueAtOrBelowZero(turnsBeforeVitalStrike) && !adjacent.empty()) {
        turnsBeforeVitalStrike = subsequentTurnsBeforeVitalStrike;
        --numActionsRemainThisTurn;
        // The branch condition guarantees at least one entry, so the random index is valid. The
        // choice is held as a Ref because a wait comes before the blow.
        engine::Ref<CharacterStateControl> target(
            adjacent[engine::Random::Range(0, static_cast<int>(adjacent.size()))]);
        CaptionTermUpper(this, "Power/Name/FireBlade");
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
        co_await FireStrike(target);
        if (!self) co_return;
        turnEnded = true;
        didSpecialPower = true;
    }
    co_await engine::NextFrame{};
}

// The health arrives only after the animation and the caption, 1.75 seconds in. A boss that is
// gone by then gets neither flash nor health.
engine::Routine JackalThugBossStateControl::HealSelf() {
    engine::Ref<JackalThugBossStateControl> self(this);
    CrossFadeAvatar(this, "Special", 0.1f);
    co_await engine::WaitSeconds{0.75f};
    if (!self) co_return;
    CaptionTermUpper(this, "Power/Name/Heal");
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    bot_kinds::HealthFlashAt(ModelPosition(this));
    ModifyHealth(healAmount, true);
}

// Throws at a random player from the turn list, chosen by type and not by hostility or distance.
// With no player there, the throw is still counted and animated, but no projectile leaves the
// hand.
engine::Routine JackalThugBossStateControl::FireBombAttack() {
    engine::Ref<JackalThugBossStateControl> self(this);
    std::vector<PlayerStateControl*> players;
    for (CharacterStateControl* c : TurnList())
        if (auto* p = dynamic_cast<PlayerStateControl*>(c)) players.push_back(p);
    engine::Ref<PlayerStateControl> target =
        players.empty() ? nullptr : players[engine::Random::Range(0, static_cast<int>(players.size()))];
    ++fireBombs;
    if (target && characterModelRef) {
        engine::Vec3 d = ModelPosition(target.get()) - ModelPosition(this);
        // Height is dropped so that the boss turns level and does not tilt. The test that follows
        // avoids normalizing a zero vector when both stand at the same point.
        d.y = 0.0f;
        if (d.x != 0.0f || d.z != 0.0f) characterModelRef->SetRotationFromLookDirection(d.normalized(), true);
    }
    CrossFadeAvatar(this, "Throw", 0.0f);
    co_await engine::WaitSeconds{0.05f};
    if (!self) co_return;
    if (fireBombProjectile && target) {
        engine::SceneObject* hand = characterModelRef ? characterModelRef->WeaponAttachmentPoint() : nullptr;
        // The projectile starts at the weapon hand, or at the model's position if there is no hand
        // to use.
        const engine::Vec3 start = hand ? hand->transform().position() : ModelPosition(this);
        fireBombProjectile->Activate(start, this, static_cast<CharacterStateControl*>(target.get()),
                                     kFireBombDamage, "", 0.25f, 6);
    }
    co_await engine::WaitSeconds{0.25f};
    if (!self) co_return;
    co_await engine::NextFrame{};
}

engine::Routine JackalThugBossStateControl::FireStrike(engine::Ref<CharacterStateControl> target) {
    engine::Ref<JackalThugBossStateControl> self(this);
    // Other weapon renderers, or no weapon, give null; the strike then goes ahead without the
    // burning blade.
    auto* sword = weapon ? dynamic_cast<WeaponRenderBasicSword*>(weapon->weaponRender.get()) : nullptr;
    if (sword) sword->FireBladeFX(true);
    CrossFadeAvatar(this, "Special", 0.1f);
    co_await engine::WaitSeconds{0.75f};
    if (!self || !target) co_return;
    ++fireStrikes;
    if (characterModelRef) characterModelRef->AttackInit(target->characterModelRef.get());
    co_await engine::WaitSeconds{0.2f};
    // Either side may vanish during the waits, and the target is used right after this, so both
    // are tested each time.
    if (!self || !target) co_return;
    DamageOptions hit;
    hit.useArmour = true;
    // Despite the name of the field, the effect applied is Fire, lasting
    // poisonStrikePoisonForTurns turns, and armour still counts against the blow itself.
    hit.optionalEffects.emplace_back(PersistentEffectType::Fire, poisonStrikePoisonForTurns, true, 0.0f);
    co_await target->ReceiveDamage(weapon.get(), ModelPosition(this), poisonStrikeDamage, std::move(hit));
    if (!self) co_return;
    // The target is tested once more, because it may not have outlasted its own damage routine.
    if (fireBladeImpactFX && target && target->characterModelRef)
        bot_kinds::FireAt(fireBladeImpactFX.get(),
                          target->characterModelRef->preferredAttackTransform().position());
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    // The renderer is looked up again and the earlier pointer is not reused, since the weapon may
    // have changed or gone during the waits.
    if (weapon)
        if (auto* blade = dynamic_cast<WeaponRenderBasicSword*>(weapon->weaponRender.get()))
            blade->FireBladeFX(false);
}

// The flag goes along with the activity so that reaching the floor repeatedly registers the exit a
// single time.
void JackalThugBossStateControl::OnReachedMinimumHealth() {
    RegisterExitOnce(this, activityWhenKilled.get(), activitiesTriggered);
}

// The boss counts as killed and its tile is emptied before the closing animation, so the tile is
// already free during that second. The effect and the shared tail follow once the animation has
// had its time.
engine::Routine JackalThugBossStateControl::Despawn() {
    engine::Ref<JackalThugBossStateControl> self(this);
    state = State::Killed;
    if (characterFieldElement) characterFieldElement->RemoveObject();
    CrossFadeAvatar(this, "Special", 0.1f);
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    FireAtModel(this, teleportOutFX.get());
    DespawnTail(this, true);
    co_await engine::NextFrame{};
}

// healAmount, hasUsedHealPower and the two running countdowns are absent because Init sets them on
// each spawn.
VQZ_COMPONENT(JackalThugBossStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, activityWhenKilled, initialTurnsBeforeVitalStrike, subsequentTurnsBeforeVitalStrike,
               initialTurnsBeforeDanceOfDeath, subsequentTurnsBeforeDanceOfDeath, poisonStrikeDamage,
               poisonStrikePoisonForTurns, spinAttackDamage, teleportsIntoSpawn, poisonBladeFX, teleportOutFX,
               teleportInFX, fireBombProjectile, fireBladeImpactFX);
}

}  // namespace game
