// Next-attack powers: arming, the attack bonus by race and the effect each puts on its target.
#include "powers/SpecialNextAttack.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "combat/WeaponRanged.h"
#include "combat/WeaponRenderKinds.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "powers/PowerCommon.h"
#include "powers/SpecialSelfBuffs.h"
#include "save/ZQAchievements.h"

namespace game {

namespace {
// Does nothing for a missing target or one without a persistentStateControl, so the OnTarget
// overrides can pass on a null target. A duration of 0, such as the bleed's default for cyber,
// isn't filtered here but handed on as it is.
void AddTo(CharacterStateControl* target, PersistentEffectType type, int rounds) {
    if (target && target->persistentStateControl)
        target->persistentStateControl->AddEffectToCharacter(type, rounds, true);
}

// The whole-number counterpart of ByRace, used for durations. Any race without a case of its own
// shares the obstacle value.
int ByRaceInt(CharacterRace race, int organic, int cyber, int mutant, int obstacle) {
    switch (race) {
        case CharacterRace::ORGANIC:
            return organic;
        case CharacterRace::CYBER:
            return cyber;
        case CharacterRace::OUTSIDER:
            return mutant;
        default:
            return obstacle;
    }
}

// Gives null when the owner, the weapon or its render is missing. Callers feed the result straight
// to dynamic_cast, which turns null into null, so a character without a weapon simply gets no
// effect.
WeaponRender* RenderOf(CharacterStateControl* owner) {
    Weapon* weapon = owner ? owner->weapon.get() : nullptr;
    return weapon ? weapon->weaponRender.get() : nullptr;
}
}  // namespace

// ---- The common sequence ----
CharacterRace SpecialNextAttackPower::TargetRace(const CharacterStateControl* target) {
    // A missing target counts as an obstacle. The cyber exception needs both the obstacle race and
    // the Beater type; a Beater of another race keeps its own.
    if (!target) return CharacterRace::OBSTACLE;
    if (target->characterRace == CharacterRace::OBSTACLE && target->characterType == CharacterType::Beater)
        return CharacterRace::CYBER;
    return target->characterRace;
}

float SpecialNextAttackPower::ByRace(CharacterRace race, float organic, float cyber, float mutant,
                                     float obstacle) {
    switch (race) {
        case CharacterRace::ORGANIC:
            return organic;
        case CharacterRace::CYBER:
            return cyber;
        case CharacterRace::OUTSIDER:
            return mutant;
        default:
            return obstacle;
    }
}

std::string SpecialNextAttackPower::RaceDetail(int organic, int cyber, int mutant) {
    // Without an owner the bonus methods give 0, so the general text is used rather than a row of
    // zeros. The obstacle value has no place in the detail text.
    if (!characterStateController) return GetDamageString();
    std::string text = PowerTerm("Power/Damage/AttackPlusAttributeDetail");
    text = engine::ReplaceAll(std::move(text), "<Organic>", std::to_string(organic));
    text = engine::ReplaceAll(std::move(text), "<Cyber>", std::to_string(cyber));
    return engine::ReplaceAll(std::move(text), "<Mutant>", std::to_string(mutant));
}

std::string SpecialNextAttackPower::GetDurationString() {
    return PowerTerm("Power/NextAttackDuration");
}

void SpecialNextAttackPower::PowerDisplay(bool on) {
    Weapon* weapon = characterStateController ? characterStateController->weapon.get() : nullptr;
    if (!weapon) return;
    if (on)
        weapon->PowerDisplayOn();
    else
        weapon->PowerDisplayOff();
}

// The default visual is the weapon's power display. An override replaces it entirely unless it
// calls PowerDisplay itself, and it must handle both on and off.
void SpecialNextAttackPower::ArmEffect(bool on) {
    PowerDisplay(on);
}

// Runs without a wait, so cost, visual and flag change in one step. ArmEffect is called before
// isActive is set, and on disarming after it is cleared, so an override has to go by its argument
// and not by the flag.
engine::Routine SpecialNextAttackPower::CharacterPowerActivated() {
    PayCost();
    ArmEffect(true);
    isActive = true;
    co_return;
}

// Either the name banner or the base class's routine runs, not both. Powers that override
// AnnouncesAtAttackStart to false take the second way.
engine::Routine SpecialNextAttackPower::CharacterAttackInit(CharacterStateControl* target) {
    if (AnnouncesAtAttackStart())
        self_power_steps::NameBanner(*this, characterStateController.get());
    else
        co_await SpecialPower::CharacterAttackInit(target);
}

// Both outputs are first set to neutral values, so an unarmed power changes nothing and an Adjust
// override need only write the one it uses. Whatever the caller had in them is lost. Adjust is
// called only with an owner present, which SpecialPointBlankShot::Adjust relies on.
void SpecialNextAttackPower::CharacterAttackStrengthAdjustments(CharacterStateControl* target,
                                                                float& addition, float& multiplier) {
    addition = 0.0f;
    multiplier = 1.0f;
    if (isActive && characterStateController) Adjust(target, addition, multiplier);
}

// Ends the one attack the power was armed for. The strength adjustment has to come before this
// call, since it needs isActive still set.
engine::Routine SpecialNextAttackPower::CharacterAttackExecuted(CharacterStateControl* target) {
    if (!isActive) co_return;
    // Cleared before the effect is put on, so a further call returns at the test above and can't
    // apply the effect a second time.
    isActive = false;
    OnTarget(target);
    ArmEffect(false);
    if (FXAtDisarm()) self_power_steps::PowerFX(characterStateController.get(), false);
}

// ---- Blade focus and its two namesakes ----
std::string SpecialBladeFocus::GetPowerName() {
    return PowerTerm("Power/Name/BladeFocus");
}
std::string SpecialBladeFocus::GetDescription() {
    return PowerTerm("Power/Desc/BladeFocus");
}
std::string SpecialBladeFocus::GetDamageString() {
    return PowerTerm("Power/Damage/CriticalAttack");
}
std::string SpecialCriticalFocus::GetPowerName() {
    return PowerTerm("Power/Name/CriticalFocus");
}
std::string SpecialCriticalFocus::GetDescription() {
    return PowerTerm("Power/Desc/CriticalFocus");
}
std::string SpecialDeadlyAim::GetPowerName() {
    return PowerTerm("Power/Name/DeadlyAim");
}
std::string SpecialDeadlyAim::GetDescription() {
    return PowerTerm("Power/Desc/DeadlyAim");
}

// The two render classes each have their own CriticalStrikeFX, hence the two casts. With any other
// render nothing is shown, but the critical hit still counts, because ForceCriticalHit looks only
// at isActive.
void SpecialBladeFocus::ArmEffect(bool on) {
    WeaponRender* render = RenderOf(characterStateController.get());
    if (auto* doc = dynamic_cast<WeaponRenderDoc*>(render))
        doc->CriticalStrikeFX(on);
    else if (auto* sword = dynamic_cast<WeaponRenderBasicSword*>(render))
        sword->CriticalStrikeFX(on);
}

// ---- Stat-scaled bonuses ----
int SpecialStatScaledPower::GetDamageBonus() const {
    const CharacterStateControl* owner = characterStateController.get();
    if (!owner) return 0;
    // With the default scalar of 0.5 a statistic of 7 gives 3.5 and so 4, while 5 gives 2.5 and so
    // 2, because halves go to the even number.
    return engine::Mathf::RoundToInt(statScalar * static_cast<float>(owner->GetStat(scaledByStat)));
}
std::string SpecialStatScaledPower::GetDamageString() {
    return PowerTerm("Power/Damage/AttackPlusVitality");
}
std::string SpecialStatScaledPower::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return engine::ReplaceAll(PowerTerm("Power/Damage/AttackPlusBonusDetail"), "#",
                              std::to_string(GetDamageBonus()));
}
// The target is ignored, so the bonus is the same against every race and the same number the
// detail text shows. The multiplier keeps its neutral 1.
void SpecialStatScaledPower::Adjust(CharacterStateControl*, float& addition, float&) {
    addition = static_cast<float>(GetDamageBonus());
}

// ---- Bleed attack and knife hand ----
std::string SpecialBleedAttack::GetPowerName() {
    return PowerTerm("Power/Name/RazorBlade");
}
std::string SpecialBleedAttack::GetDescription() {
    return PowerTerm("Power/Desc/RazorBlade");
}
// The race affects only how long the bleeding lasts, not the added damage.
void SpecialBleedAttack::OnTarget(CharacterStateControl* target) {
    // The arguments go in as organic, cyber, mutant, obstacle, whereas the header declares the
    // mutant duration before the cyber one. Swapping them would compile without complaint.
    AddTo(target, PersistentEffectType::Bleed,
          ByRaceInt(TargetRace(target), organicBleedDuration, cyberBleedDuration, mutantBleedDuration,
                    obstacleBleedDuration));
}
// Only the texts differ from the bleed attack; the bonus and the bleeding are inherited.
std::string SpecialKnifeHand::GetPowerName() {
    return PowerTerm("Power/Name/KnifeHand");
}
std::string SpecialKnifeHand::GetDescription() {
    return PowerTerm("Power/Desc/KnifeHand");
}
std::string SpecialKnifeHand::GetDamageString() {
    return PowerTerm("Power/Damage/AttackPlusStrength");
}

// ---- Execution ----
std::string SpecialExecution::GetPowerName() {
    return PowerTerm("Power/Name/Execution");
}
std::string SpecialExecution::GetDescription() {
    return PowerTerm("Power/Desc/Execution");
}
std::string SpecialExecution::GetDamageString() {
    return PowerTerm("Power/NotApplicable");
}
std::string SpecialExecution::GetDetailedDamageString() {
    return characterStateController ? PowerTerm("Power/Damage/AttackPower") : GetDamageString();
}
std::string SpecialExecution::GetRangeString() {
    return PowerTerm("Power/WeaponRange");
}
// Replaces the weapon's general power display with the sword render's own, so an owner with
// another render gets no visual.
void SpecialExecution::ArmEffect(bool on) {
    if (auto* sword = dynamic_cast<WeaponRenderBasicSword*>(RenderOf(characterStateController.get())))
        sword->ShowPowerDisplay(on);
}
// The curse lasts 3 rounds whatever the race. There is no Adjust override, so the attack's own
// strength stays as it was.
void SpecialExecution::OnTarget(CharacterStateControl* target) {
    AddTo(target, PersistentEffectType::Cursed, 3);
}

// ---- Per-race bonuses ----
int SpecialRaceBonusPower::Stat(const CharacterStateControl& owner) const {
    return owner.modVIT;
}

// With the default scales and a modVIT of 5, an organic target gives 0.5 × 5 = 2.5, rounded to 2,
// and a mutant one 5. Unlike ByRaceInt, a race outside the four cases gets 0 and not the obstacle
// value.
int SpecialRaceBonusPower::GetDamageBonus(CharacterRace race) const {
    const CharacterStateControl* owner = characterStateController.get();
    if (!owner) return 0;
    float scale = 0.0f;
    switch (race) {
        case CharacterRace::ORGANIC:
            scale = organicBonusScale;
            break;
        case CharacterRace::CYBER:
            scale = cyberBonusScale;
            break;
        case CharacterRace::OUTSIDER:
            scale = mutantBonusScale;
            break;
        case CharacterRace::OBSTACLE:
            scale = obstacleBonusScale;
            break;
        default:
            return 0;
    }
    return engine::Mathf::RoundToInt(scale * static_cast<float>(Stat(*owner)));
}

std::string SpecialRaceBonusPower::GetDamageString() {
    return PowerTerm("Power/Damage/AttackPlusVitality");
}

std::string SpecialRaceBonusPower::GetDetailedDamageString() {
    return RaceDetail(GetDamageBonus(CharacterRace::ORGANIC), GetDamageBonus(CharacterRace::CYBER),
                      GetDamageBonus(CharacterRace::OUTSIDER));
}

void SpecialRaceBonusPower::Adjust(CharacterStateControl* target, float& addition, float&) {
    // The check matters because TargetRace reads a null target as an obstacle, which would
    // otherwise earn the obstacle bonus.
    if (target) addition = static_cast<float>(GetDamageBonus(TargetRace(target)));
}

std::string SpecialFireBlade::GetPowerName() {
    return PowerTerm("Power/Name/FireBlade");
}
std::string SpecialFireBlade::GetDescription() {
    return PowerTerm("Power/Desc/FireBlade");
}
// The flame takes the place of the general power display, which this class also turns off through
// ShouldShowPowerDisplay.
void SpecialFireBlade::ArmEffect(bool on) {
    if (auto* sword = dynamic_cast<WeaponRenderBasicSword*>(RenderOf(characterStateController.get())))
        sword->FireBladeFX(on);
}
// The burning is added on top of the per-race damage bonus; by default it lasts 3 rounds on
// organic, 2 on mutant and 1 on cyber targets and obstacles.
void SpecialFireBlade::OnTarget(CharacterStateControl* target) {
    AddTo(target, PersistentEffectType::Fire,
          ByRaceInt(TargetRace(target), organicBurnDuration, cyberBurnDuration, mutantBurnDuration,
                    obstacleBurnDuration));
}

// The body runs after the base class's initialisers and so replaces its default scales. With a
// modSTR of 3 an organic target gives 6, and a mutant one 4.5, rounded to 4.
SpecialPointBlankShot::SpecialPointBlankShot() {
    organicBonusScale = cyberBonusScale = obstacleBonusScale = 2.0f;
    mutantBonusScale = 1.5f;
}
std::string SpecialPointBlankShot::GetPowerName() {
    return PowerTerm("Power/Name/PointBlankShot");
}
std::string SpecialPointBlankShot::GetDescription() {
    return PowerTerm("Power/Desc/PointBlankShot");
}
std::string SpecialPointBlankShot::GetDamageString() {
    return PowerTerm("Power/Damage/AttackPlusStrength");
}
int SpecialPointBlankShot::Stat(const CharacterStateControl& owner) const {
    return owner.modSTR;
}

// Out of reach, the attack goes ahead with an addition of 0, and the power is still used up, since
// CharacterAttackExecuted disarms it without regard to distance.
void SpecialPointBlankShot::Adjust(CharacterStateControl* target, float& addition, float&) {
    CharacterStateControl* owner = characterStateController.get();
    GameField* board = GameField::instance();
    if (!target || !board || !owner->characterFieldElement) return;
    // The tiles report what stands on them as a FieldElementObject, so the model is converted to
    // that type for the comparison. A missing model must leave here, or it would match the first
    // empty tile.
    const auto* model = static_cast<const FieldElementObject*>(target->characterModelRef.get());
    if (!model) return;
    for (FieldElement* tile : board->GetCustomGridAsList(owner->characterFieldElement.get(), 1)) {
        if (tile->GetObject() != model) continue;
        addition = static_cast<float>(GetDamageBonus(TargetRace(target)));
        // The banner is shown here and not at the attack's start, so the name appears only when
        // the bonus applies. It also means this method has a visible effect on each call that
        // finds the target near.
        self_power_steps::NameBanner(*this, owner);
        // Stops at the first match, so the banner appears once per call.
        return;
    }
}

// ---- Shock strike ----
std::string SpecialShockStrike::GetPowerName() {
    return PowerTerm("Power/Name/ShockStrike");
}
std::string SpecialShockStrike::GetDescription() {
    return PowerTerm("Power/Desc/ShockStrike");
}
// One duration serves all races, unlike the bleed and the poison, so TargetRace isn't needed.
void SpecialShockStrike::OnTarget(CharacterStateControl* target) {
    AddTo(target, PersistentEffectType::Stun, stunDuration);
}

// Equal scales make the bonus the owner's plain modVIT for each of the four races.
SpecialTranquiliserDart::SpecialTranquiliserDart() {
    organicBonusScale = cyberBonusScale = mutantBonusScale = obstacleBonusScale = 1.0f;
}
std::string SpecialTranquiliserDart::GetPowerName() {
    return PowerTerm("Power/Name/TranquiliserDart");
}
std::string SpecialTranquiliserDart::GetDescription() {
    return PowerTerm("Power/Desc/TranquiliserDart");
}

// Replaces the common start, so no banner is shown. The sleep is registered on the projectile
// before it is fired and is put on by its hit, which is why this class has no OnTarget. With a
// weapon that isn't ranged, or no projectile, only the damage bonus remains.
engine::Routine SpecialTranquiliserDart::CharacterAttackInit(CharacterStateControl* target) {
    Weapon* weapon = characterStateController ? characterStateController->weapon.get() : nullptr;
    if (auto* ranged = dynamic_cast<WeaponRanged*>(weapon))
        if (Projectile* next = ranged->GetProjectile())
            next->RegisterPersistentEffectForNextHit(PersistentEffectType::Sleep, tranqDuration);
    // Nothing is awaited above; this statement is what makes the body a coroutine, as the Routine
    // return type requires.
    co_return;
}

std::string SpecialVenomBlade::GetPowerName() {
    return PowerTerm("Power/Name/VenomBlade");
}
std::string SpecialVenomBlade::GetDescription() {
    return PowerTerm("Power/Desc/VenomBlade");
}
// The race is worked out once, so the duration and the achievement go by the same answer.
void SpecialVenomBlade::OnTarget(CharacterStateControl* target) {
    const CharacterRace race = TargetRace(target);
    AddTo(target, PersistentEffectType::Poison,
          ByRaceInt(race, organicPoisonDuration, cyberPoisonDuration, mutantPoisonDuration,
                    obstaclePoisonDuration));
    // Depends on the race alone, whatever the mutant duration is set to. A null target counts as
    // an obstacle and doesn't reach it.
    if (race == CharacterRace::OUTSIDER) ZQAchievements::ActivateByID("poisonMutantRegen");
}

// ---- Nerve strike ----
int SpecialNerveStrike::GetDamageBonus(CharacterRace race, float multiplier) const {
    if (!characterStateController) return 0;
    switch (race) {
        case CharacterRace::ORGANIC:
            return engine::Mathf::RoundToInt(organicDamageMultiplier * multiplier);
        case CharacterRace::CYBER:
            return engine::Mathf::RoundToInt(cyberDamageMultiplier * multiplier);
        case CharacterRace::OUTSIDER:
            return engine::Mathf::RoundToInt(mutantDamageMultiplier * multiplier);
        default:
            return engine::Mathf::RoundToInt(multiplier);
    }
}
std::string SpecialNerveStrike::GetPowerName() {
    return PowerTerm("Power/Name/NerveStrike");
}
std::string SpecialNerveStrike::GetDescription() {
    return PowerTerm("Power/Desc/NerveStrike");
}
std::string SpecialNerveStrike::GetDamageString() {
    return PowerTerm("Power/Damage/AttackPower");
}
// The only Adjust here that writes the multiplier; the addition stays 0. With the default race
// multipliers of 1.0 the result is 1, so the attack keeps its strength and the power's gain is the
// weakening.
void SpecialNerveStrike::Adjust(CharacterStateControl* target, float&, float& multiplier) {
    if (target) multiplier = static_cast<float>(GetDamageBonus(TargetRace(target), 1.0f));
}
void SpecialNerveStrike::OnTarget(CharacterStateControl* target) {
    // Uses the form of AddEffectToCharacter without a number of rounds, so AddTo, which always
    // passes one, doesn't fit and its null checks are repeated here.
    if (target && target->persistentStateControl)
        target->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Weaken, true);
}

VQZ_COMPONENT(SpecialNextAttackPower, game::SpecialPower) {}
VQZ_COMPONENT(SpecialBladeFocus, game::SpecialNextAttackPower) {}
VQZ_COMPONENT(SpecialCriticalFocus, game::SpecialBladeFocus) {}
VQZ_COMPONENT(SpecialDeadlyAim, game::SpecialBladeFocus) {}
VQZ_COMPONENT(SpecialStatScaledPower, game::SpecialNextAttackPower) {
    VQZ_FIELDS(r, scaledByStat, statScalar);
}
VQZ_COMPONENT(SpecialBleedAttack, game::SpecialStatScaledPower) {
    VQZ_FIELDS(r, organicBleedDuration, mutantBleedDuration, cyberBleedDuration, obstacleBleedDuration);
}
VQZ_COMPONENT(SpecialKnifeHand, game::SpecialBleedAttack) {}
VQZ_COMPONENT(SpecialExecution, game::SpecialNextAttackPower) {}
// The scales are listed once here; the derived powers name this component as their base and list
// only their own durations.
VQZ_COMPONENT(SpecialRaceBonusPower, game::SpecialNextAttackPower) {
    VQZ_FIELDS(r, organicBonusScale, cyberBonusScale, mutantBonusScale, obstacleBonusScale);
}
VQZ_COMPONENT(SpecialFireBlade, game::SpecialRaceBonusPower) {
    VQZ_FIELDS(r, organicBurnDuration, cyberBurnDuration, mutantBurnDuration, obstacleBurnDuration);
}
// Has no fields of its own: it differs from the base in the default values set by its constructor
// and in its overrides.
VQZ_COMPONENT(SpecialPointBlankShot, game::SpecialRaceBonusPower) {}
VQZ_COMPONENT(SpecialShockStrike, game::SpecialStatScaledPower) {
    VQZ_FIELDS(r, stunDuration);
}
VQZ_COMPONENT(SpecialTranquiliserDart, game::SpecialRaceBonusPower) {
    VQZ_FIELDS(r, tranqDuration);
}
VQZ_COMPONENT(SpecialVenomBlade, game::SpecialRaceBonusPower) {
    VQZ_FIELDS(r, organicPoisonDuration, mutantPoisonDuration, cyberPoisonDuration, obstaclePoisonDuration);
}
VQZ_COMPONENT(SpecialNerveStrike, game::SpecialNextAttackPower) {
    VQZ_FIELDS(r, organicDamageMultiplier, cyberDamageMultiplier, mutantDamageMultiplier);
}

}  // namespace game
