// EnemyKurtzStateControl: his timers and syringe powers, his path behaviour, his exit and his despawn.
#include "enemies/EnemyKurtzStateControl.h"

#include <cmath>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "enemies/BotKindSupport.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/EnemyPathfinderKurtz.h"
#include "enemies/StoryEnemyViews.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "scripting/LevelActivityBossExits.h"
#include "scripting/LevelActivityConversations.h"

namespace game {

using namespace enemy_kinds;
using namespace boss_pattern;

// The base set-up runs first, then the three counters are loaded from their configured starting
// values. If the exit activity is a LevelActivityBossDespawn it is handed this object as its boss;
// any other activity, or none, is left alone.
void EnemyKurtzStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    turnsBeforeForcedMutation = initialTurnsBeforeForcedMutation;
    turnsBeforeLethalInjection = initialTurnsBeforeLethalInjection;
    turnsBeforeHealingSerum = initialTurnsBeforeHealingSerum;
    pathfinder = GetComponent<EnemyPathfinderKurtz>();
    if (auto* exit = dynamic_cast<LevelActivityBossDespawn*>(activityWhenKilled.get())) exit->boss = this;
}

// Every counter drops by one per phase, before the base phase work, and none is stopped at zero. A
// power that finds no target therefore leaves its counter at or below zero and is tried again
// later. With the default of 3 the serum counter reads 2, 1 and then 0 in the third phase.
engine::Routine EnemyKurtzStateControl::StartPhaseCoroutine() {
    --turnsBeforeForcedMutation;
    --turnsBeforeLethalInjection;
    --turnsBeforeHealingSerum;
    co_await EnemyStateControl::StartPhaseCoroutine();
}

// The choice is remade from current health and counters before the first path of a turn, and is
// stored on the pathfinder. Being badly hurt outranks everything else, so a due serum cannot hold
// him back from fleeing.
void EnemyKurtzStateControl::ChooseMovementBehaviour() {
    if (!pathfinder) return;
    // The maxHealth test guards the division, and the casts keep it from being an integer
    // division, which would give 0 for any health below the maximum. The comparison is strict: 19
    // of 100 makes him a coward, 20 of 100 does not.
    if (maxHealth > 0 && static_cast<float>(currHealth) / static_cast<float>(maxHealth) < kCowardShare) {
        pathfinder->pathingBehaviour = KurtzPathingBehavior::COWARD;
        return;
    }
    // This counts every other non-hostile character in the turn list, whatever its race or
    // distance. DoSpecialPowers() applies the narrower test of race and range when the serum is
    // really given.
    int allies = 0;
    for (CharacterStateControl* c : TurnList())
        if (c != this && !IsHostile(c)) ++allies;
    pathfinder->pathingBehaviour = DueAtOrBelowZero(turnsBeforeHealingSerum) && allies > 0
                                       ? KurtzPathingBehavior::SUPPORT_FRIENDLY
                                       : KurtzPathingBehavior::MELEE_ATACK;
}

// One call is one pass of his turn. Powers are tried first; the first pass then picks a behaviour
// and builds a path, and later passes strike, walk again or give up. self is tested after the
// waits because he may be gone by the time the routine resumes.
engine::Routine EnemyKurtzStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyKurtzStateControl> self(this);
    didPower = false;
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    // With no actions left, a dead Kurtz, a finished level or a requested end, the pass only marks
    // the turn as ended, before any power or path is considered.
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    co_await DoSpecialPowers();
    if (!self) co_return;
    if (!evaluatedMovement) {
        ChooseMovementBehaviour();
        // Only a coward strikes before his first path, since that path is meant for flight. A
        // power used in this pass rules the strike out.
        if (!didPower && pathfinder && pathfinder->pathingBehaviour == KurtzPathingBehavior::COWARD) {
            CharacterStateControl* target =
                characterVision ? characterVision->ClosestHostileInRange() : nullptr;
            if (target && MayAttack(this)) {
                co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
                if (!self) co_return;
            }
        }
        // Set before the path is built, so the next pass takes the later branch even when no path
        // was found.
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    co_await DoSpecialPowers();
    if (!self || didPower) co_return;
    CharacterStateControl* target = characterVision ? characterVision->ClosestHostileInRange() : nullptr;
    if (target && MayAttack(this)) {
        // The action count is compared across the attack. If it was 1 before and is still 1 after,
        // the strike used nothing, and the same target would be picked again on the next pass, so
        // the turn is closed here.
        const int before = numActionsRemainThisTurn;
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        if (self && numActionsRemainThisTurn == before) turnEnded = true;
        co_return;
    }
    // The old path is dropped first. When he may not move, no new path is made, and a leftover one
    // would otherwise pass the test below as a fresh route.
    movementPath.clear();
    if (MayMove(this)) CreateMovementPath();
    if (!movementPath.empty()) {
        co_await engine::WaitSeconds{kWalkAgainDelay};
        co_return;
    }
    // The no-action display is for a Kurtz who was free to move but found neither a target nor a
    // route. One who may not move ends his turn without it.
    if (MayMove(this))
        if (KurtzView* view = KindView<KurtzView>(this)) {
            co_await view->ShowNoAction();
            if (!self) co_return;
        }
    numActionsRemainThisTurn = 0;
    turnEnded = true;
}

// Powers are tried in a fixed order: mutation, injection, serum. Each gathers its targets from the
// turn list, and its counter is restarted only when a target was found. Success sets both
// didPower, which the turn routine reads, and turnEnded.
engine::Routine EnemyKurtzStateControl::DoSpecialPowers() {
    engine::Ref<EnemyKurtzStateControl> self(this);
    if (!MayUsePower(this)) co_return;
    FieldElement* own = characterFieldElement.get();
    // ZombieAvailable() comes second so that the template lookup, and its warning, happen only
    // once the mutation is due.
    if (DueAtOrBelowZero(turnsBeforeForcedMutation) && ZombieAvailable()) {
        std::vector<CharacterStateControl*> candidates;
        // A victim must be another organic, non-hostile character in range and not a second Kurtz,
        // so two of them never mutate each other.
        for (CharacterStateControl* c : TurnList())
            if (c != this && !IsHostile(c) && !dynamic_cast<EnemyKurtzStateControl*>(c) &&
                c->characterRace == CharacterRace::ORGANIC &&
                FieldElementInRange(c->characterFieldElement.get(), own, forcedMutationRange))
                candidates.push_back(c);
        if (!candidates.empty()) {
            // The counter is restarted before the long routine runs, so it is already spent if
            // that routine stops early, for instance because the victim disappears.
            turnsBeforeForcedMutation = subsequentTurnsBeforeForcedMutation;
            engine::Ref<CharacterStateControl> target(
                candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))]);
            co_await ForcedMutation(target);
            if (!self) co_return;
            turnEnded = true;
            didPower = true;
        }
    }
    if (DueAtOrBelowZero(turnsBeforeLethalInjection) && !didPower) {
        std::vector<CharacterStateControl*> candidates;
        // Characters already under the Cursed effect are passed over, so the injection goes to
        // someone it can still change. Destructible barriers are left out as well.
        for (CharacterStateControl* c : TurnList())
            if (c != this && c->IsHostile(this) && !dynamic_cast<DestructibleBarrierStateControl*>(c) &&
                !(c->persistentStateControl &&
                  c->persistentStateControl->HasEffect(PersistentEffectType::Cursed)) &&
                FieldElementInRange(c->characterFieldElement.get(), own, curseRange))
                candidates.push_back(c);
        if (!candidates.empty()) {
            engine::Ref<CharacterStateControl> target(
                candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))]);
            co_await LethalInjection(target);
            if (!self) co_return;
            turnEnded = true;
            didPower = true;
            turnsBeforeLethalInjection = subsequentTurnsBeforeLethalInjection;
            co_await engine::WaitSeconds{1.0f};
            if (!self) co_return;
        }
    }
    if (DueAtOrBelowZero(turnsBeforeHealingSerum)) {
        CharacterStateControl* target = nullptr;
        // The lowest absolute health wins, not the lowest share: an ally at 40 of 200 is chosen
        // before one at 50 of 50. The strict comparison keeps the earlier entry of the turn list
        // on a tie. Allies at full health qualify too, and get the over-charge from SerumHeal().
        for (CharacterStateControl* c : TurnList())
            if (c != this && !c->IsHostile(this) && !dynamic_cast<DestructibleBarrierStateControl*>(c) &&
                c->characterRace == characterRace &&
                FieldElementInRange(c->characterFieldElement.get(), characterFieldElement.get(),
                                    healingRange) &&
                (!target || c->currHealth < target->currHealth))
                target = c;
        if (target) {
            co_await HealingSerum(engine::Ref<CharacterStateControl>(target));
            if (!self) co_return;
            didPower = true;
            turnEnded = true;
            turnsBeforeHealingSerum = subsequentTurnsBeforeHealingSerum;
        }
    }
    co_await engine::NextFrame{};
}

// The kind chosen here must match the one ForcedMutation() instantiates, or the check would vouch
// for the wrong template. Without a level session the path stays empty and the answer is false.
bool EnemyKurtzStateControl::ZombieAvailable() {
    const CharacterType kind = spawnSlicers ? CharacterType::ZombieSlicer : CharacterType::ZombieMelee;
    LevelSession* session = LevelSession::instance();
    const std::string path = session ? session->EnemyResourceString(kind) : std::string();
    if (!path.empty() && engine::TemplateLoader::Exists(path)) return true;
    // The mutation destroys its victim before the zombie comes: with nothing to come it would only kill an
    // ally, so it waits (and says why, once).
    if (!warnedNoZombie)
        engine::Log::Warning("{}: no {} template ('{}'); the forced mutation waits", LogName(),
                             engine::EnumName(kind), path);
    warnedNoZombie = true;
    return false;
}

// Only the horizontal direction counts, so a height difference does not tilt him. When both stand
// at the same x and z there is no direction to normalize, and he keeps his facing.
engine::Routine EnemyKurtzStateControl::TurnToward(engine::Ref<CharacterStateControl> target) {
    CharacterView* model = characterModelRef.get();
    if (!model || !target) co_return;
    engine::Vec3 d = ModelPosition(target.get()) - ModelPosition(this);
    d.y = 0.0f;
    model->SetRotationSpeedMax();
    if (d.x != 0.0f || d.z != 0.0f) model->SetRotationFromLookDirection(d.normalized(), false);
}

// The caption shows for 1.5 seconds and the animation for about 1.77 before the curse lands, so a
// target lost in that time is never cursed. With the closing 2 seconds the routine lasts about
// 5.27 seconds, and DoSpecialPowers() adds one more.
engine::Routine EnemyKurtzStateControl::LethalInjection(engine::Ref<CharacterStateControl> target) {
    engine::Ref<EnemyKurtzStateControl> self(this);
    used.push_back("LethalInjection");
    co_await TurnToward(target);
    CaptionTerm(this, "Combat/LethalInjection");
    co_await engine::WaitSeconds{timeToWaitForSpecialPowerInfo};
    if (!self || !target) co_return;
    // The effect is aimed at the target's preferred attack point; a target without a model gives a
    // null aim object.
    if (KurtzView* view = KindView<KurtzView>(this))
        view->ShowSpecialAnimation(target->characterModelRef
                                       ? target->characterModelRef->preferredAttackTransform().gameObject()
                                       : nullptr,
                                   KurtzView::KurtzSpecialFX::Curse);
    co_await engine::WaitSeconds{timeToWaitForSpecialPowerAnim};
    if (!self || !target) co_return;
    if (CharacterView* victim = target->characterModelRef.get())
        victim->StartRoutine(victim->Damaged(ModelPosition(this), true), "Damaged");
    if (target->persistentStateControl)
        target->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Cursed, true);
    co_await engine::WaitSeconds{2.0f};
}

// Reports through overCharge which of the two health calls the caller must use. With a maximum of
// 50 and a bonus of 10, full is 60: at 30 health the result is 25, half of 50 without the bonus.
// At 60 it is 60 + 15 - 60 = 15, at 70 only 5, and from 75 up it is 0, because the cap is fixed
// and repeated doses do not stack.
int EnemyKurtzStateControl::SerumHeal(const CharacterStateControl& target, bool& overCharge) {
    const int full = target.maxHealth + target.maxHealthBonus;
    overCharge = target.currHealth >= full;
    if (!overCharge) return static_cast<int>(std::ceil(target.maxHealth * 0.5));
    return std::max(0, full + static_cast<int>(std::ceil(full * 0.25)) - target.currHealth);
}

// Follows the same caption, animation and wait sequence as LethalInjection(), and gives up without
// healing if the target vanishes during it.
engine::Routine EnemyKurtzStateControl::HealingSerum(engine::Ref<CharacterStateControl> target) {
    engine::Ref<EnemyKurtzStateControl> self(this);
    used.push_back("HealingSerum");
    co_await TurnToward(target);
    CaptionTerm(this, "Combat/HealingSerum");
    co_await engine::WaitSeconds{timeToWaitForSpecialPowerInfo};
    if (!self || !target) co_return;
    if (KurtzView* view = KindView<KurtzView>(this))
        view->ShowSpecialAnimation(target->characterModelRef
                                       ? target->characterModelRef->preferredAttackTransform().gameObject()
                                       : nullptr,
                                   KurtzView::KurtzSpecialFX::Heal);
    co_await engine::WaitSeconds{timeToWaitForSpecialPowerAnim};
    if (!self || !target) co_return;
    bool overCharge = false;
    // The amount is worked out after the waits, so it fits the health the target has now and not
    // the health it had when chosen.
    const int amount = SerumHeal(*target, overCharge);
    if (overCharge)
        target->ModifyHealthOverCharge(amount);
    else
        target->ModifyHealth(amount, true);
    bot_kinds::HealthFlashAt(ModelPosition(target.get()));
    co_await engine::WaitSeconds{2.0f};
}

// Story activities play first, then the victim is shaken, killed and replaced by a zombie on the
// same tile. The order matters: the zombie needs the tile the victim leaves.
engine::Routine EnemyKurtzStateControl::ForcedMutation(engine::Ref<CharacterStateControl> target) {
    engine::Ref<EnemyKurtzStateControl> self(this);
    used.push_back("ForcedMutation");
    if (LevelSession* session = LevelSession::instance())
        for (LevelActivity* activity : session->MidLevelActivities()) {
            auto* story = dynamic_cast<LevelActivityForcedMutation*>(activity);
            // Activities already done are skipped, so a later mutation does not replay their
            // story.
            if (!story || story->alreadyDone) continue;
            engine::Ref<LevelActivity> keep(story);
            co_await story->StartActivity();
            if (!self) co_return;
        }
    if (!target) co_return;
    co_await TurnToward(target);
    // The tile is remembered while the victim still exists, because after the kill the victim may
    // no longer be there to ask.
    engine::Ref<FieldElement> tile = target->characterFieldElement;
    CaptionTerm(this, "Combat/Forced Mutation");
    co_await engine::WaitSeconds{timeToWaitForSpecialPowerInfo};
    if (!self || !target) co_return;
    engine::Audio::PlaySound("KurtzForcedMutation", 1.0f, std::nullopt, 1.0f);
    if (KurtzView* view = KindView<KurtzView>(this))
        view->ShowSpecialAnimation(target->characterModelRef
                                       ? target->characterModelRef->preferredAttackTransform().gameObject()
                                       : nullptr,
                                   KurtzView::KurtzSpecialFX::ForceMutate);
    co_await engine::WaitSeconds{timeToWaitForSpecialPowerAnim};
    if (!self || !target) co_return;
    CrossFadeAvatar(target.get(), "Damage", 0.1f);
    bot_kinds::FireAt(mutationFX.get(), ModelPosition(target.get()));
    // The shake is started beside this routine, not awaited. It is set for 3 seconds while the
    // kill comes after 2, so it is normally still running then, and ShakeCharacter() has to cope
    // with the model vanishing.
    StartRoutine(ShakeCharacter(1.0f, 3.0f, target), "ShakeCharacter");
    co_await engine::WaitSeconds{2.0f};
    if (!self || !target) co_return;
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        bot_kinds::FireAt(environment->GetExplodePlayerOrganic(), ModelPosition(target.get()));
    target->KillImmediately(false);
    // Waiting for the end of the frame keeps the kill and the spawn from running back to back
    // while the victim still holds the tile.
    co_await engine::EndOfFrame{};
    if (!self) co_return;
    LevelSession* session = LevelSession::instance();
    EnemyStateControl* zombie = session ? session->InstantiateEnemy(spawnSlicers ? CharacterType::ZombieSlicer
                                                                                 : CharacterType::ZombieMelee)
                                        : nullptr;
    // If no enemy could be created or the tile is gone, the routine ends here with the victim
    // already dead.
    if (zombie && tile) {
        zombie->Init(tile.get());
        if (CharacterView* model = zombie->characterModelRef.get()) {
            model->gameObject()->SetActive(true);
            engine::Ref<EnemyStateControl> spawned(zombie);
            // The callback holds a Ref and tests it, since the zombie may be gone before its spawn
            // effect finishes.
            model->Spawn([spawned] {
                if (spawned) spawned->SpawnComplete();
            });
        }
        CrossFadeAvatar(zombie, "Damage", 0.1f);
        co_await engine::WaitSeconds{2.0f};
    }
}

// Each frame sets the saved angles plus a fresh random offset, so the offsets never add up. With a
// strength of 1 every axis stays within one degree of its start.
engine::Routine EnemyKurtzStateControl::ShakeCharacter(float shakeStrength, float shakeTime,
                                                       engine::Ref<CharacterStateControl> character) {
    engine::Ref<CharacterView> model =
        character ? character->characterModelRef : engine::Ref<CharacterView>();
    if (!model) co_return;
    const engine::Vec3 angles = model->transform().localEulerAngles();
    const bool rotates = model->rotatesWhenMoving;
    float left = shakeTime;
    while (left > 0.0f) {
        co_await engine::NextFrame{};
        if (!model) co_return;
        left -= static_cast<float>(engine::Time::deltaTime());
        const engine::Vec3 jitter{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                  engine::Random::Range(-1.0f, 1.0f)};
        model->transform().SetLocalEulerAngles(angles + jitter * shakeStrength);
    }
    if (!character || !model) co_return;
    // The angles and the rotation flag go back to the values read at the start, which also
    // overwrites any change made to them while the shake ran.
    model->transform().SetLocalEulerAngles(angles);
    model->rotatesWhenMoving = rotates;
}

// When he is not set to run away this does nothing, activitiesTriggered is not raised here, and
// WaitsForDespawn() has nothing to wait for.
void EnemyKurtzStateControl::OnReachedMinimumHealth() {
    if (runsAwayWhenKilled) RegisterExitOnce(this, activityWhenKilled.get(), activitiesTriggered);
}

// Setting Killed first makes WaitsForDespawn() false at once, and the tile is freed before any
// wait so others can use it. The model is hidden 0.2 seconds into the beam and the clean-up
// follows 0.5 seconds later.
engine::Routine EnemyKurtzStateControl::Despawn() {
    engine::Ref<EnemyKurtzStateControl> self(this);
    state = State::Killed;
    if (characterFieldElement) characterFieldElement->RemoveObject();
    engine::Audio::PlaySound("SixTeleport");
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        FireAtModel(this, environment->GetBeamDownFX());
    co_await engine::WaitSeconds{0.2f};
    if (!self) co_return;
    if (CharacterView* model = characterModelRef.get()) model->gameObject()->SetActive(false);
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    DespawnTail(this, true);
}

// Only the configured values are registered. The running counters and flags are left out, as
// Init() sets the counters from the initial values.
VQZ_COMPONENT(EnemyKurtzStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, runsAwayWhenKilled, activityWhenKilled, spawnSlicers, initialTurnsBeforeForcedMutation,
               subsequentTurnsBeforeForcedMutation, initialTurnsBeforeLethalInjection,
               subsequentTurnsBeforeLethalInjection, initialTurnsBeforeHealingSerum,
               subsequentTurnsBeforeHealingSerum, forcedMutationRange, healingRange, curseRange, mutationFX);
}

}  // namespace game
