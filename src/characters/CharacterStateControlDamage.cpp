// CharacterStateControl: attack, damage and death: the attack routine with critical hits (and the
// once-a-day fudged one), the damage pipeline every source goes through, reflection, invulnerability and
// instant kills, death, the killer's notification and revival by a gem.
#include <algorithm>
#include <cmath>

#include "board/BoardContext.h"
#include "board/FieldElement.h"
#include "board/HealthText.h"
#include "characters/AttackStrength.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/DamageResolution.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "characters/TipsController.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "items/CraftedGem.h"
#include "powers/SpecialAbility.h"
#include "powers/SpecialPower.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"

namespace game {

namespace {
// Gap in minutes between two fudged criticals, 24 times 60. The test in the attack routine uses
// >=, so 1440 minutes since the last one is enough and 1439 is not.
constexpr int kFudgedCriticalMinutes = 1440;
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Attack.

bool CharacterStateControl::TestForCriticalHit() {
    // The level's ban comes first, so no random number is drawn on a board that forbids criticals.
    if (BoardContext::Current().neverAllowCritical) return false;
    // The three chances add up, and a missing weapon or effect holder adds 0. With 0.10 from the
    // weapon, 0.05 from the character and 0.10 from its effects, a roll of 0.25 or less is a
    // critical.
    float chance = (weapon ? weapon->GetWeaponCriticalChance() : 0.0f) + GetCharacterCriticalChance() +
                   (persistentStateControl ? persistentStateControl->GetExtraCriticalChance() : 0.0f);
    return canDoCriticalHit && engine::Random::Value() <= chance;
}

// Runs one attack from start to finish: powers and effects prepare, the total is settled, the
// weapon is handed that total and its impact delay waited out, then leech, follow-ups and victory
// play. Health is not taken from the target here; the weapon gets the total and the text prefix.
// Other code can run at each co_await, so target, weapon and model are tested again afterwards.
engine::Routine CharacterStateControl::AttackActionCoroutine(engine::Ref<FieldElement> attackThisElement,
                                                             engine::Ref<CharacterView> attackThisCharacter) {
    // These tests, and the one for the target below, come before anything is changed, so a refused
    // attack costs no action. Testing for Attack also stops a second attack from starting inside a
    // running one.
    if (state == State::Attack || !weapon || numActionsRemainThisTurn <= 0) co_return;
    engine::Ref<CharacterStateControl> target = attackThisCharacter
                                                    ? attackThisCharacter->characterStateControl
                                                    : engine::Ref<CharacterStateControl>();
    if (!target) co_return;

    // Kept so that the attack can hand back the state it interrupted. A charge made while walking
    // returns to Movement this way.
    const State previousState = state;
    state = State::Attack;
    // Paid before the first wait, so code that runs during the attack already sees the reduced
    // count.
    --numActionsRemainThisTurn;

    if (characterVision) {
        if (characterVision->isActive()) {
            characterVision->Deactivate(0.0f, true);
        } else {
            characterVision->ResetViewDistance();
            characterVision->RecentreOnCharacter();
        }
    }

    std::string prefix;
    bool forced = false;
    // Prefixes join in the order of the powers. Once one power forces the critical the others are
    // no longer asked about it, but their CharacterAttackInit is still awaited.
    for (const auto& power : ActiveSpecialPowers()) {
        if (!power || !target) continue;
        prefix += power->GetAttackUIPrefix(target.get());
        if (!forced) forced = power->ForceCriticalHit(target.get());
        co_await power->CharacterAttackInit(target.get());
    }
    if (persistentStateControl && target)
        co_await persistentStateControl->TargetAttackInit(this, target.get());
    // The waits above may have cost the attack its target or its weapon. The old state is put back
    // only if it is still Attack, so a state set meanwhile, such as Killed, is kept.
    if (!target || !weapon) {
        if (state == State::Attack) state = previousState;
        co_return;
    }

    // Asked in a statement of its own, so GiveAutoCrit is called even when a power has already
    // forced the critical.
    bool autoCrit = persistentStateControl && persistentStateControl->GiveAutoCrit();
    forced = autoCrit || forced;
    const int finalValue = CalculateFinalAttackValue(target.get());
    const float abilityBonus =
        specialAbility ? specialAbility->CalculateAttackPercentBonus(attackThisCharacter.get()) : 0.0f;
    const float modifier = persistentStateControl ? persistentStateControl->GetAttackDamageModifier() : 1.0f;
    // Both figures are worked out before the roll, because the fudge below has to compare the
    // critical one with the target's health.
    const AttackDamage attackDamage =
        ResolveAttackDamage(finalValue, abilityBonus, modifier, GetCriticalMultiplier());
    int total = attackDamage.normal;
    const int critical = attackDamage.critical;

    // The roll is made even if the critical is forced. The level's ban sits inside this call, so
    // it holds back the roll and not a forced critical.
    bool rolled = TestForCriticalHit();
    if (rolled || forced) {
        total = critical;
        prefix = kCriticalPrefix + prefix;
    } else if (dynamic_cast<PlayerStateControl*>(this)) {
        // A player whose roll failed may still be given a critical. It needs a level that allows
        // them, a save, and either no recorded date of an earlier fudge or one at least
        // kFudgedCriticalMinutes old.
        SaveControl* save = SaveControl::instance();
        bool levelAllows = !BoardContext::Current().neverAllowCritical;
        bool fudgeAllowed = save && (save->GetString("DATETIME_LAST_FUDGED_CRIT").empty() ||
                                     save->GetMinutesSinceLastFudgedCritical() >= kFudgedCriticalMinutes);
        if (levelAllows && fudgeAllowed) {
            int health = target->currHealth;
            bool fudge = false;
            // The target's present health decides whether a fudge is worth having. With 30 health
            // and a critical of 40 the draw is made and a result of 3 or more grants it; with 50
            // health, that critical and a normal hit of 20, nothing is fudged.
            if (critical >= health)
                fudge = engine::Random::Range(1, 10) >= 3;
            else if (total >= health)
                fudge = true;
            if (fudge) {
                // Called only when the fudge is granted, so a lost draw records nothing and a
                // later attack may try again.
                save->FudgedCritical();
                total = critical;
                prefix = kCriticalPrefix + prefix;
            }
        }
    }

    if (characterModelRef) characterModelRef->AttackInit(attackThisCharacter.get());
    weapon->CharacterAttackInit(target.get(), total, prefix);
    // Holds the follow-ups back until the weapon's impact delay has passed. The weapon and the
    // target are tested again below because either may be gone by then.
    co_await engine::WaitSeconds{weapon ? weapon->weaponImpactDelay : 0.0f};

    if (weapon && target) weapon->AddWeaponStatusEffects(target.get());
    if (weapon) {
        // Leech is figured from the attack's total, not from what the target actually lost. A
        // bonus of 0.4 rounds to 0 and gives neither health nor text.
        int heal =
            engine::Mathf::RoundToInt(static_cast<double>(weapon->GetLeechBonus(static_cast<float>(total))));
        if (heal >= 1) {
            ModifyHealth(heal, true);
            if (characterModelRef) characterModelRef->DisplayUIInfo(HealthText::Of(heal), false);
        }
    }

    for (const auto& power : ActiveSpecialPowers())
        if (power && target) co_await power->CharacterAttackExecuted(target.get());
    if (persistentStateControl && target)
        co_await persistentStateControl->TargetAttackExecuted(this, target.get());
    ResetRoundTileScores(true, true);
    if (characterModelRef) co_await characterModelRef->AttackExecuted(attackThisCharacter.get());

    // By now the target's own damage routine may have killed it and stored how it died in
    // specialDeathType. A barrier destroyed by an explosion or a laser still gets the ordinary
    // victory.
    if (target && target->state == State::Killed && characterModelRef) {
        bool brutal = (target->specialDeathType == SpecialDeathType::Explosive ||
                       target->specialDeathType == SpecialDeathType::Laser) &&
                      !dynamic_cast<DestructibleBarrierStateControl*>(target.get());
        co_await characterModelRef->Victory(brutal, attackThisCharacter.get());
    }
    // A character that died or left during its own attack stays gone.
    if (state != State::Killed && state != State::Exited) state = previousState;
}

// ---------------------------------------------------------------------------------------------------
// Damage.

engine::Routine CharacterStateControl::ReceiveDamage(
    engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage, std::string uiPrefex,
    bool rotateTowardsDamageDealer, bool useArmour, bool showUIInfo, bool showDamageAnimations,
    std::vector<PersistentEffectSetupData> optionalEffects, bool ignoreDifficultyAdjustment) {
    // Packs the long argument list into DamageOptions. This overload is not a coroutine itself: it
    // returns the other one's routine, and the caller has to await or start that.
    DamageOptions options;
    options.uiPrefex = std::move(uiPrefex);
    options.rotateTowardsDamageDealer = rotateTowardsDamageDealer;
    options.useArmour = useArmour;
    options.showUIInfo = showUIInfo;
    options.showDamageAnimations = showDamageAnimations;
    options.optionalEffects = std::move(optionalEffects);
    options.ignoreDifficultyAdjustment = ignoreDifficultyAdjustment;
    return ReceiveDamage(damageSource, positionOfEnemy, damage, std::move(options));
}

// The way a hit becomes lost health: facts are gathered into DamageInput, ResolveDamage turns them
// into a DamageOutcome, and the rest applies, shows and reports that outcome. The order matters,
// since effects react before protections are read, and health changes before survival is tested.
// damageSource may be null or of another type; the casts then fail, there is no attacker, and the
// source keeps its default kind.
engine::Routine CharacterStateControl::ReceiveDamage(engine::Component* damageSource,
                                                     engine::Vec3 positionOfEnemy, int damage,
                                                     DamageOptions options) {
    // A character already at zero takes no further hits, so one death is not reported twice when
    // several hits arrive together.
    if (currHealth <= 0) co_return;

    // Gather what the source, the victim and what it holds say, in the order the rules ask them.
    DamageInput input;
    input.damage = damage;
    input.uiPrefix = std::move(options.uiPrefex);
    input.difficultyScalar = damageDifficultyScalar;
    input.ignoreDifficultyAdjustment = options.ignoreDifficultyAdjustment;
    CharacterStateControl* attacker = nullptr;
    if (auto* sourceWeapon = dynamic_cast<Weapon*>(damageSource)) {
        input.source = DamageSourceKind::Melee;
        attacker = sourceWeapon->characterControl.get();
        // Played before the outcome is known, so a hit that ends up reflected or dodged is heard
        // too. The ranged branch does the same.
        PlayImpactSFXMelee();
    } else if (auto* projectile = dynamic_cast<Projectile*>(damageSource)) {
        input.source = DamageSourceKind::Ranged;
        attacker = projectile->sourceCharacter.get();
        PlayImpactSFXRanged();
    }
    input.sourceIsLaser = dynamic_cast<ProjectileLaser*>(damageSource) != nullptr;
    // This is the victim's weapon, not the attacker's: what the victim holds can change the damage
    // it receives.
    if (weapon) input.weaponAdjustment = weapon->GetReceivedDamageAdjustment(damageSource, damage);
    // The factors multiply, so two powers at 0.5 leave a quarter of the damage, and a single 0
    // cancels the hit whatever the others say.
    for (const auto& power : ActiveSpecialPowers())
        if (power)
            input.powerMultiplier *= power->GetDamageMultiplier(damageSource, damage, input.powersHideText);
    PersistentStateControl* holder = persistentStateControl.get();
    input.victimHeld = holder && (holder->HasEffect(PersistentEffectType::Stun) ||
                                  holder->HasEffect(PersistentEffectType::Sleep));
    input.victimHealth = currHealth;
    input.victimMaxHealth = maxHealth;
    // Non-organic victims may explode on any board, organic ones only where the board's flag
    // allows it.
    input.victimMayExplode =
        characterRace != CharacterRace::ORGANIC || BoardContext::Current().explosiveDeathsForOrganics;

    // The level's objectives (or, for a hero, the level-failed tips) hear of the hit, and the victim's
    // effects react to it, before its protections are asked.
    if (characterType == CharacterType::Player_Char) {
        // Tips hear of a hit from a known attacker or from a targeted effect. A hit on the player
        // from another kind of source is not passed on to them.
        if (TipsController* tips = TipsController::instance()) {
            if (attacker) {
                tips->CharacterDamagedPlayer(attacker->characterType, attacker->characterRace,
                                             DamageBeforeProtection(input));
            } else if (auto* effect = dynamic_cast<PersistentTargetedEffect*>(damageSource)) {
                tips->EffectDamagedPlayer(effect->effectType, DamageBeforeProtection(input));
            }
        }
    } else if (LevelSession* session = LevelSession::instance()) {
        session->MadeAttack(DamageBeforeProtection(input), this, damageSource);
    }
    // Stored before effects and listeners run. The kill at the end passes it on, and the
    // attacker's routine reads it to choose the victory.
    specialDeathType = DamageDeathType(input);
    // Comes before the Reflect and Invulnerable tests, so those see the effects as they stand
    // after this reaction.
    if (holder) holder->TargetDamaged(this);

    if (holder && holder->HasEffect(PersistentEffectType::Reflect)) {
        // The flag is set before the expiry check, so an effect that runs out on this very hit
        // still covers it. Invulnerable below follows the same order.
        input.reflect = true;
        holder->CheckReflectionEffectsForExpired();
    }
    if (holder && holder->HasEffect(PersistentEffectType::Invulnerable)) {
        input.invulnerable = true;
        holder->CheckInvulnerableEffectsForExpired();
    }
    // Damage can be returned only to an attacker that is known, alive and active in the scene.
    input.attackerTakesReflection =
        attacker && attacker->IsAlive() && attacker->gameObject()->activeInHierarchy();
    input.victimCurrMaxHealth = currMaxHealth();
    SpecialAbility* ability = attacker ? attacker->specialAbility.get() : nullptr;
    // Asked only for a melee hit that would land, and only once the protections are in the input,
    // since DamageLands needs them. The answer must be there before ResolveDamage runs.
    if (ability && input.source == DamageSourceKind::Melee && DamageLands(input))
        input.instantKill = ability->TestForInstantKill(this);

    // Everything from here on reads the outcome, so the numbers applied, shown and reported agree
    // with each other.
    const DamageOutcome outcome = ResolveDamage(input);
    if (characterType != CharacterType::Player_Char)
        if (ZQAchievements* achievements = ZQAchievements::instance())
            achievements->DamageDealt(this, outcome.dealt, damageSource);

    // Apply the hit.
    if (outcome.hitsAttackerBack) {
        // The attacker now becomes the victim, with this character as the source. That is neither
        // a weapon nor a projectile, so the nested call finds no attacker and its
        // attackerTakesReflection is false. The routine is started on the attacker and not
        // awaited, so the present hit goes on without waiting for it.
        engine::Vec3 from = characterModelRef ? characterModelRef->transform().position() : engine::Vec3{};
        DamageOptions reflected;
        reflected.useArmour = true;
        attacker->StartRoutine(
            attacker->ReceiveDamage(this, from, outcome.reflectedDamage, std::move(reflected)),
            "ReceiveDamage");
    }
    if (outcome.landed) {
        // A ranged hit is reported to the attacker's ability here. For melee, this method consults
        // the ability through TestForInstantKill above.
        if (ability && input.source == DamageSourceKind::Ranged)
            ability->CharacterInflictedDamage(this, outcome.dealt);
        ResetRoundTileScores(-outcome.dealt);
    }
    // The sign turns damage into a health change: 12 dealt becomes -12. IsAlive and currHealth
    // below depend on this having run.
    ModifyHealth(-outcome.dealt, true);

    // Show it: the banners, the shield, the text.
    for (const DamageBanner& banner : outcome.banners)
        if (CharacterStateControl* over = banner.overAttacker ? attacker : this)
            over->ShowBanner(engine::Localization::Get(banner.term));
    if (outcome.reflected && characterModelRef) characterModelRef->ShowShieldHitFX("");
    if (outcome.invulnerable && characterModelRef)
        characterModelRef->DisplayUIInfo(engine::Localization::Get("Effect/Text/Invulnerable"), false);
    // A hit with something in it that the victim's guard against the attacker's kind took to nothing says so,
    // not that it missed (a dodge, a power's doing, still reads as a miss).
    const bool shruggedOff = damage > 0 && input.weaponAdjustment < 0 && outcome.beforeProtection <= 0 &&
                             !outcome.reflected && !outcome.invulnerable;
    if (options.showUIInfo && !outcome.textHidden) {
        if (shruggedOff && characterModelRef && !disableUIInfoMessages)
            characterModelRef->DisplayUIInfo(engine::Localization::Get("Combat/Immune"), false);
        else
            ShowHealthUIInfo(-outcome.dealt, outcome.textPrefix);
    }

    // The source's effects land with a hit the victim survives.
    if (outcome.landed && IsAlive() && holder) {
        for (const auto& entry : options.optionalEffects) {
            // A delayed effect gets its own routine, so its wait does not hold up the rest of this
            // hit.
            if (entry.delay > 0) {
                StartRoutine(ReceiveDamageAddPersistentEffectDelay(entry),
                             "ReceiveDamageAddPersistentEffectDelay");
            } else if (entry.useCustomDuration) {
                holder->AddEffectToCharacter(entry.type, entry.duration, entry.customDataObj,
                                             entry.showUIInfo);
            } else {
                holder->AddEffectToCharacter(entry.type, entry.showUIInfo);
            }
        }
    }

    // Listeners run once health and immediate effects are settled but before revival or death is
    // handled, so at this point a victim at zero has not yet been revived or marked Killed by this
    // hit.
    damageResolvedEvents.Invoke(this, outcome);
    receiveDamageEvents.Invoke(this, damageSource, outcome.dealt);
    if (LevelSession* session = LevelSession::instance()) session->CharacterDamaged(this, damageSource);

    if (currHealth < 1) {
        // The gem comes from the victim's own weapon. A revival replaces the death completely: no
        // kill is credited and KillCharacter is not called.
        if (CraftedGem* gem = weapon ? weapon->GetRevivalGem() : nullptr) {
            GemReviveCharacter(gem);
        } else {
            // The kill is credited before KillCharacter runs, so the achievements, the killer's
            // powers and the session's player-kill call come ahead of the victim's own death
            // handling.
            if (dynamic_cast<EnemyStateControl*>(this))
                if (ZQAchievements* achievements = ZQAchievements::instance())
                    achievements->EnemyKilled(this, damageSource);
            NotifyAttackerOfKill(this, damageSource);
            KillCharacter(KillOptions{damageSource, positionOfEnemy, specialDeathType, true});
        }
    } else if (options.showDamageAnimations && outcome.landed && characterModelRef) {
        // Awaited, so whoever awaits this routine also waits for the survivor's hit animation.
        co_await characterModelRef->Damaged(positionOfEnemy, options.rotateTowardsDamageDealer);
    }
}

// Takes the data by value: the coroutine keeps its own copy, which outlives the options of the hit
// that started it.
engine::Routine CharacterStateControl::ReceiveDamageAddPersistentEffectDelay(PersistentEffectSetupData data) {
    co_await engine::WaitSeconds{data.delay};
    // Fetched after the wait, because the holder present at the hit may be gone by now.
    PersistentStateControl* holder = persistentStateControl.get();
    if (!holder) co_return;
    if (data.useCustomDuration)
        holder->AddEffectToCharacter(data.type, data.duration, data.customDataObj, data.showUIInfo);
    else
        holder->AddEffectToCharacter(data.type, data.showUIInfo);
}

void CharacterStateControl::PlayImpactSFXMelee() {
    if (!characterModelRef) return;
    engine::Audio::PlaySound3DAtPosition(
        characterRace == CharacterRace::CYBER ? "ImpactMachine" : "ImpactFlesh",
        characterModelRef->transform().position());
}

void CharacterStateControl::PlayImpactSFXRanged() {
    if (!characterModelRef) return;
    engine::Audio::PlaySound3DAtPosition(
        characterRace == CharacterRace::CYBER ? "ImpactRangedMachine" : "ImpactRangedFlesh",
        characterModelRef->transform().position());
}

// Answers whether a shot is turned back. The Reflect effect goes first and saves asking the
// powers; after it, the first power that agrees ends the search.
bool CharacterStateControl::CheckProjectileReflection(Projectile* projectile) {
    if (persistentStateControl && persistentStateControl->HasEffect(PersistentEffectType::Reflect)) {
        // The effect may expire in this check, yet the shot that used it up is still reflected.
        persistentStateControl->CheckReflectionEffectsForExpired();
        return true;
    }
    // An armed power that turns shots back is asked too; without this it would never be.
    for (const auto& power : ActiveSpecialPowers())
        if (power->ReflectProjectiles(projectile)) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Death, the killer, revival.

void CharacterStateControl::KillCharacter(engine::Component* killerIfKnown, engine::Vec3 a_positionOfKiller,
                                          SpecialDeathType a_specialDeathType, bool informCharacterModel) {
    KillCharacter(KillOptions{killerIfKnown, a_positionOfKiller, a_specialDeathType, informCharacterModel});
}

// The ordinary death, in which the model may play its part and the object is not destroyed here.
// Killer position and death type are stored first because the model is given them below.
void CharacterStateControl::KillCharacter(const KillOptions& options) {
    if (characterVision && characterVision->isActive()) {
        characterVision->ForceKeepActive(false);
        characterVision->Deactivate(0.1f, false);
    }
    positionOfKiller = options.positionOfKiller;
    specialDeathType = options.specialDeathType;
    if (characterFieldElement) characterFieldElement->roundsSinceDeathHere = 0;
    // Set before the model, the session and the effects are told, so they already find the
    // character Killed.
    state = State::Killed;
    // The tile is cleared only if it still holds this character's model; something else that has
    // taken the place stays.
    if (characterFieldElement && characterModelRef &&
        characterFieldElement->GetObject() == characterModelRef.get())
        characterFieldElement->RemoveObject();
    if (options.informCharacterModel && characterModelRef)
        characterModelRef->Killed(positionOfKiller, specialDeathType);
    if (LevelSession* session = LevelSession::instance()) session->CharacterKilled(this, true);
    if (characterModelRef) {
        characterModelRef->SetDamageFX(false);
        characterModelRef->DeactivateAndDisableUI();
    }
    if (persistentStateControl) persistentStateControl->TargetKilled(this);
    RespawnCollectibles(0.5f, nullptr);
}

// Death without a show: no killer position, death type or model animation, and the object is
// destroyed at once. informLevelControl does not decide whether the session is called; it is
// passed along as an argument.
void CharacterStateControl::KillImmediately(bool informLevelControl) {
    state = State::Killed;
    if (characterFieldElement && characterModelRef &&
        characterFieldElement->GetObject() == characterModelRef.get())
        characterFieldElement->RemoveObject();
    if (LevelSession* session = LevelSession::instance()) session->CharacterKilled(this, informLevelControl);
    if (persistentStateControl) persistentStateControl->TargetKilled(this);
    // Ends routines still running on this character, such as a delayed effect waiting to be added,
    // before it is destroyed.
    StopAllRoutines();
    DestroyCharacter();
    RespawnCollectibles(0.5f, nullptr);
}

// Traces the source back to its owner and credits the kill if that owner is a player. A source
// that is itself a character covers reflected damage, where ReceiveDamage passes the reflecting
// character.
void CharacterStateControl::NotifyAttackerOfKill(CharacterStateControl* killedCharacter,
                                                 engine::Component* damageSource) {
    CharacterStateControl* owner = nullptr;
    if (auto* character = dynamic_cast<CharacterStateControl*>(damageSource))
        owner = character;
    else if (auto* projectile = dynamic_cast<Projectile*>(damageSource))
        owner = projectile->sourceCharacter.get();
    else if (auto* sourceWeapon = dynamic_cast<Weapon*>(damageSource))
        owner = sourceWeapon->characterControl.get();
    else if (auto* power = dynamic_cast<SpecialPower*>(damageSource))
        owner = power->GetCharacterStateControl();
    // The cast also yields null when no owner was found, so unknown sources and non-player killers
    // both stop here.
    auto* killer = dynamic_cast<PlayerStateControl*>(owner);
    if (!killer) return;
    // A copy, so the loop is not disturbed if a power's routine changes the killer's list.
    std::vector<engine::Ref<SpecialPower>> powers = killer->specialPowers();
    for (const auto& power : powers) {
        if (!power || !power->gameObject()->activeInHierarchy()) continue;
        // Started on the power and not awaited, since this method is not a coroutine and cannot
        // wait for the reactions.
        power->StartRoutine(power->CharacterKilled(killedCharacter), "CharacterKilled");
    }
    if (LevelSession* session = LevelSession::instance())
        session->PlayerKilledCharacter(killer, killedCharacter);
}

// Turns a death into a recovery with a share of the current maximum health. A share of 0.25 of 80
// gives 20, while 0.01 of 40 is 0.4, rounds to 0 and is raised to 1.
void CharacterStateControl::GemReviveCharacter(CraftedGem* revivalGem) {
    if (!revivalGem) return;
    isInRevival = true;
    revivalGem->hasBeenEvaluated = true;
    // A single-use gem is only marked here; it must stay valid because the event and the health
    // line below still use it.
    if (revivalGem->singleUseOnly) revivalGem->shouldDestroy = true;
    gemRevivalEvents.Invoke(this, revivalGem);
    // A revival always leaves the character standing, whatever the gem's share.
    SetHealth(std::max(
        1, engine::Mathf::RoundToInt(static_cast<double>(revivalGem->healthReviveScalar) * currMaxHealth())));
    if (characterModelRef) characterModelRef->HealthBarDeactivate();
    // Added with duration 1 and no text. While it lasts, ReceiveDamage marks further hits as
    // invulnerable.
    if (persistentStateControl)
        persistentStateControl->AddEffectToCharacter(PersistentEffectType::Invulnerable, 1, false);
}

}  // namespace game
