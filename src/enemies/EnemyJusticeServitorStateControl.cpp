// EnemyJusticeServitorStateControl: the servitor's armour, its pacification pulse and watch, its eyes of
// justice and its turn.
#include "enemies/EnemyJusticeServitorStateControl.h"

#include <cmath>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "board/triggers/TriggerTileDrainFX.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "enemies/BossBeam.h"
#include "enemies/BossPattern.h"
#include "enemies/BotKindSupport.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/StoryEnemyViews.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialOverwatch.h"

namespace game {

using namespace enemy_kinds;
using namespace boss_pattern;

// Runs the servitor's turn as repeated passes of one step each: the first queues a walk, later
// ones try a special power, then the weapon, then another walk, until turnEnded is set. Init loads
// the watch and fills two turn counters; StartPhaseCoroutine lowers them and DoSpecialPowers reads
// them to choose between pulse, watch and eyes. The watch fires through DoRangedAttack too, so
// that routine must not rely on running inside a pass. Incoming hits take a separate path, where
// ArmourHolds decides both the caption and the reduction. Routines here wait across frames, so
// they hold a Ref to the servitor and test it before touching members again.
void EnemyJusticeServitorStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    specialPowerOverwatch = LoadPower<SpecialOverwatch>(this, overwatchPowerPath, "overwatch");
    if (SpecialOverwatch* watch = specialPowerOverwatch.get()) {
        engine::Ref<EnemyJusticeServitorStateControl> self(this);
        // Its reaction fire is the eyes of justice.
        watch->customOverwatch = [self](CharacterStateControl* target) -> engine::Routine {
            if (!self) return {};
            return self->DoRangedAttack(engine::Ref<CharacterStateControl>(target));
        };
    }
    // Both counters start full and drop by one in each StartPhaseCoroutine, so with drainTurns at
    // 4 the drain timer reaches 0 at the fourth turn start, and with rangedAttackTurns at 2 the
    // ranged one does at the second.
    drainTimer = drainTurns;
    rangedAttackTimer = rangedAttackTurns;
}

engine::Routine EnemyJusticeServitorStateControl::StartPhaseCoroutine() {
    --rangedAttackTimer;
    --drainTimer;
    // The watch's own turn-start routine is started on the watch and not awaited, so the
    // servitor's start phase goes on without waiting for it.
    if (SpecialOverwatch* watch = specialPowerOverwatch.get())
        watch->StartRoutine(watch->CharacterTurnBegins(), "CharacterTurnBegins");
    // Undoes the wider view that DoSpecialPowers sets when it goes on watch; without this the
    // overwatchRange view would last into the servitor's own turn and widen its search for a
    // target.
    if (characterVision) characterVision->SetCustomViewDistance(1.0f);
    co_await EnemyStateControl::StartPhaseCoroutine();
}

// Adds at most one action, and leaves the list untouched when no watch was loaded, the watch is
// not active, or it has no action to offer against this character.
void EnemyJusticeServitorStateControl::CheckForOverwatchAgainstTarget(CharacterStateControl* targetCharacter,
                                                                      std::vector<OverwatchAction>& actions) {
    SpecialOverwatch* watch = specialPowerOverwatch.get();
    if (!watch || !static_cast<SpecialPower*>(watch)->IsActive()) return;
    if (OverwatchAction action = watch->CheckForOverwatchAction(targetCharacter)) actions.push_back(action);
}

namespace {
// The weapon behind the hit: the source itself, or the weapon of a laser's shooter.
const Weapon* WeaponBehind(const engine::Component* damageSource) {
    if (const auto* weapon = dynamic_cast<const Weapon*>(damageSource)) return weapon;
    // A laser is not a weapon itself, so the hit is traced to whatever its shooter holds now. A
    // laser without a shooter, like any other kind of source or a null one, yields no weapon, and
    // the armour then does not count.
    if (const auto* laser = dynamic_cast<const ProjectileLaser*>(damageSource))
        if (const CharacterStateControl* shooter = laser->sourceCharacter.get()) return shooter->weapon.get();
    return nullptr;
}
}  // namespace

bool EnemyJusticeServitorStateControl::ArmourHolds(const engine::Component* damageSource) const {
    const Weapon* weaponUsed = WeaponBehind(damageSource);
    return weaponUsed && !weaponUsed->powerDisplayOn;
}

int EnemyJusticeServitorStateControl::ArmouredDamage(const engine::Component* damageSource,
                                                     int damage) const {
    if (!ArmourHolds(damageSource)) return damage;
    // Rounding up keeps a small hit from vanishing: at a scalar of 0.5, damage 15 gives 7.5 and so
    // 8, and damage 1 still gives 1.
    return static_cast<int>(std::ceil(static_cast<double>(damage) * damageReductionScalar));
}

engine::Routine EnemyJusticeServitorStateControl::ReceiveDamage(engine::Component* damageSource,
                                                                engine::Vec3 positionOfEnemy, int damage,
                                                                DamageOptions options) {
    // The same test guards the caption and the reduction in ArmouredDamage, so the player sees the
    // armour named exactly when it changes the number passed to the base class.
    if (ArmourHolds(damageSource))
        if (CharacterView* model = characterModelRef.get())
            model->DisplayUIInfo(engine::Localization::Get("Combat/Armoured"), false);
    co_await EnemyStateControl::ReceiveDamage(damageSource, positionOfEnemy,
                                              ArmouredDamage(damageSource, damage), std::move(options));
}

CharacterStateControl* EnemyJusticeServitorStateControl::RangedTarget() {
    GameField* field = GameField::instance();
    FieldElement* own = characterFieldElement.get();
    if (!field || !own) return nullptr;
    // A single adjacent hostile rules out the eyes altogether, even when another hostile stands
    // farther off on the same row or column. Hostility is asked from the neighbour's side here:
    // whether it is hostile to the servitor.
    for (FieldElement* tile : field->GetCustomGridAsList(own, 1)) {
        CharacterStateControl* c = tile->GetCharacterStateControl();
        if (c && c != this && c->IsHostile(this)) return nullptr;
    }
    LevelSession* session = LevelSession::instance();
    if (!session) return nullptr;
    for (CharacterStateControl* c : session->GetActiveHostileCharacters(this, false)) {
        const FieldElement* at = c->characterFieldElement.get();
        // One shared coordinate is enough: from row 3, column 5, a hostile at row 3, column 9
        // qualifies and one at row 4, column 6 does not. The first match in list order wins, not
        // the closest, and nothing here looks at what stands between them.
        if (at && (at->FieldElementRow() == own->FieldElementRow() ||
                   at->FieldElementCol() == own->FieldElementCol()))
            return c;
    }
    return nullptr;
}

engine::Routine EnemyJusticeServitorStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyJusticeServitorStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // The opening walk gets a pass of its own, so powers and attacks are weighed on a later pass.
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    co_await DoSpecialPowers();
    // DoSpecialPowers has already set turnEnded when it used a power, so nothing more may be tried
    // in this pass.
    if (!self || didSpecialPower) co_return;
    CharacterStateControl* target = characterVision ? characterVision->ClosestHostileInRange() : nullptr;
    // A stunned target is spared the weapon. No second candidate is sought, so the pass falls
    // through to walking.
    const bool stunned = target && target->persistentStateControl &&
                         target->persistentStateControl->HasEffect(PersistentEffectType::Stun);
    if (target && MayAttack(this) && !stunned) {
        // The count is kept from before the attack because AttackActionCoroutine reports no result
        // here; an unchanged count is the sign that nothing happened.
        const int before = numActionsRemainThisTurn;
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        // An attack that could not start used no action; passing again would try it forever.
        if (self && numActionsRemainThisTurn == before) turnEnded = true;
        co_return;
    }
    // Cleared first so that the emptiness test below speaks of this pass: if moving is not
    // allowed, an old path must not keep the turn open.
    movementPath.clear();
    if (MayMove(this)) CreateMovementPath();
    if (!movementPath.empty()) {
        co_await engine::WaitSeconds{kWalkAgainDelay};
        co_return;
    }
    turnEnded = true;
}

engine::Routine EnemyJusticeServitorStateControl::DoSpecialPowers() {
    engine::Ref<EnemyJusticeServitorStateControl> self(this);
    // Reset before the early return, or a power used on an earlier turn would make the caller stop
    // although none was used now.
    didSpecialPower = false;
    if (!MayUsePower(this)) co_return;
    if (DueAtOrBelowZero(drainTimer)) {
        bool anyoneInRange = false;
        // Range is counted from the servitor's tile; with no active players the flag stays false
        // and the watch is considered instead.
        for (PlayerStateControl* player : bot_kinds::ActivePlayers())
            anyoneInRange =
                anyoneInRange || FieldElementInRange(player->characterFieldElement.get(),
                                                     characterFieldElement.get(), powerDrainRange);
        if (anyoneInRange) {
            used.push_back("PacificationPulse");
            CaptionTerm(this, "Combat/PacificationPulse");
            engine::Audio::PlaySound("HackedServitor_SpecialPower");
            co_await engine::WaitSeconds{kCaptionWait};
            if (!self) co_return;
            co_await PowerDrain();
            if (!self) co_return;
            // The countdown restarts only once the pulse has run, and the watch below restarts the
            // same counter, so either one puts off both.
            drainTimer = drainTurns;
            turnEnded = didSpecialPower = true;
            co_await engine::NextFrame{};
            co_return;
        }
        if (canOverwatch && specialPowerOverwatch) {
            used.push_back("Overwatch");
            if (CharacterView* model = characterModelRef.get()) model->ShowSpecialPowerFX(true, true);
            // Widens the view for the time on watch; the next StartPhaseCoroutine sets it back to
            // 1.
            if (characterVision) characterVision->SetCustomViewDistance(overwatchRange);
            CaptionTerm(this, "Combat/Overwatch");
            co_await engine::WaitSeconds{kCaptionWait};
            if (!self) co_return;
            if (engine::Ref<SpecialOverwatch> watch = specialPowerOverwatch)
                co_await watch->CharacterPowerActivated();
            if (!self) co_return;
            drainTimer = drainTurns;
            turnEnded = didSpecialPower = true;
            co_await engine::NextFrame{};
            co_return;
        }
        // Nobody to drain and no watch to keep: the pulse stays due and the eyes may still fire.
    }
    if (DueAtOrBelowZero(rangedAttackTimer)) {
        if (CharacterStateControl* target = RangedTarget()) {
            // Set before the attack is awaited, so the turn ends even if DoRangedAttack gives up
            // early because the target is gone.
            didSpecialPower = turnEnded = true;
            co_await DoRangedAttack(engine::Ref<CharacterStateControl>(target));
            if (!self) co_return;
            co_await engine::NextFrame{};
            co_return;
        }
    }
    co_await engine::NextFrame{};
}

engine::Routine EnemyJusticeServitorStateControl::PowerDrain() {
    engine::Ref<EnemyJusticeServitorStateControl> self(this);
    co_await engine::WaitSeconds{0.33f};
    if (!self) co_return;
    engine::Audio::PlaySound("PacificationPulse");
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    if (TriggerStandard* pulse = powerPulseTrigger.get()) {
        FireAtModel(this, pulse);
        co_await engine::WaitSeconds{0.4f};
        if (!self) co_return;
    }
    // Players are picked after the waits above, so one who has left the range by now is spared.
    // They are kept as Refs because the damage routine below can take time, and each is tested
    // again before and after its own hit.
    std::vector<engine::Ref<PlayerStateControl>> inRange;
    for (CharacterStateControl* c : TurnList())
        if (auto* player = dynamic_cast<PlayerStateControl*>(c);
            player && FieldElementInRange(player->characterFieldElement.get(), characterFieldElement.get(),
                                          powerDrainRange))
            inRange.emplace_back(player);
    for (const engine::Ref<PlayerStateControl>& player : inRange) {
        if (!player) continue;
        DamageOptions options;
        options.useArmour = true;
        co_await player->ReceiveDamage(this, ModelPosition(this), powerDrainDamage, std::move(options));
        if (!self) co_return;
        if (!player) continue;
        CharacterView* model = player->characterModelRef.get();
        if (EnvironmentEffects* environment = EnvironmentEffects::instance())
            if (TriggerTileDrainFX* fx = environment->GetTileDrainFX()) {
                if (model) fx->transform().SetPosition(model->preferredAttackTransform().position());
                fx->Activate();
            }
        // Every slot but the last, the justice slot; an empty slot holds nothing to drain.
        std::vector<engine::Ref<SpecialPower>>& slots = player->specialPowers();
        // Comparing i + 1 with the size avoids size() - 1, which would wrap to a huge number for
        // an empty list. With four slots, 0 to 2 are drained and 3 is kept.
        for (size_t i = 0; i + 1 < slots.size(); ++i)
            if (SpecialPower* power = slots[i].get()) power->Drain();
        if (model) model->DisplayUIInfo(engine::Localization::Get("Combat/PowersDrained"), false);
    }
    co_await engine::WaitSeconds{2.0f};
    if (!self) co_return;
    co_await engine::NextFrame{};
}

engine::Routine EnemyJusticeServitorStateControl::DoRangedAttack(
    engine::Ref<CharacterStateControl> rangedTarget) {
    engine::Ref<EnemyJusticeServitorStateControl> self(this);
    if (!rangedTarget) co_return;
    used.push_back("EyesOfJustice");
    engine::Audio::PlaySound("HackedServitor_SpecialPower");
    // Taken before the waits, so the strike starts from where the servitor stood when the attack
    // began.
    const engine::Vec3 from = ModelPosition(this);
    if (CharacterView* model = characterModelRef.get()) {
        model->SetRotationSpeedMax();
        engine::Vec3 look = ModelPosition(rangedTarget.get()) - from;
        // Dropping the height keeps the body upright while it turns, and the length test skips a
        // target straight above or below, which leaves no direction to normalize.
        look.y = 0.0f;
        if (look.sqrMagnitude() > 0.0f) model->SetRotationFromLookDirection(look.normalized(), false);
    }
    CaptionTerm(this, "Combat/EyesOfJustice");
    co_await engine::WaitSeconds{kCaptionWait};
    if (!self) co_return;
    if (ServitorView* eyes = KindView<ServitorView>(this)) co_await eyes->ActivateLaserEyes();
    // The caption and the eye effect both take time, so the target is tested again before the
    // strike is built.
    if (!self || !rangedTarget) co_return;
    engine::Audio::PlaySound("Piercing Gaze");
    boss_beam::LaserHit hit;
    hit.source = this;
    hit.damage = rangedDamage;
    hit.from = from;
    hit.effect = PersistentEffectSetupData(PersistentEffectType::Blind, blindDuration, true, 0.5f);
    co_await boss_beam::LaserStrike(rangedTarget, hit);
    if (!self) co_return;
    co_await engine::NextFrame{};
}

}  // namespace game

using namespace game;

// The two timers and specialPowerOverwatch are not listed because Init derives them from fields
// that are.
VQZ_COMPONENT(EnemyJusticeServitorStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, powerPulseTrigger, overwatchPowerPath, drainTurns, powerDrainRange, powerDrainDamage,
               rangedAttackTurns, blindDuration, rangedDamage, overwatchRange, canOverwatch,
               damageReductionScalar);
}
