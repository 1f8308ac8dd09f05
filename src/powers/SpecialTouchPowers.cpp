// SpecialTouchPowers: the touch timeline, each kind's effect, the bomb damages and the texts.
#include "powers/SpecialTouchPowers.h"

#include <memory>

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "combat/PersistentTargetedEffectData.h"
#include "combat/Weapon.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "powers/RaceScaling.h"
#include "powers/TargetedPowerSteps.h"

namespace game {

namespace {
using engine::Localization;

// Drives the touch powers through one timeline: PowerAction awaits OpenOnTheTarget, then calls
// BeforeEffect and EffectOnTarget on the same character and waits ClosingSeconds. The kinds differ
// by overriding those steps, and most of the effects go through AddEffect, which gives no duration
// and does nothing when the target or its effect list is missing. The death touch and the two
// bombs pass their own duration instead, and domination calls the enemy directly. Bomb damage is
// worked out from the owner's statistic at the moment the effect is laid.
void AddEffect(CharacterStateControl* target, PersistentEffectType type) {
    if (PersistentStateControl* effects = target ? target->persistentStateControl.get() : nullptr)
        effects->AddEffectToCharacter(type, true);
}
}  // namespace

// ---- The shared timeline ----

engine::Routine SpecialTouchPower::OpenOnTheTarget(engine::Ref<CharacterStateControl> owner,
                                                   engine::Ref<CharacterStateControl> target,
                                                   bool& stillThere) {
    // FacesTarget decides whether the owner turns first; a kind that overrides it to false, such
    // as the fistful of dirt, keeps its heading.
    co_await OpenOnTarget(engine::Ref<SpecialPowerSelectUnit>(this), owner, target, FacesTarget(), true,
                          stillThere);
}

// The owner and target are copied before the first wait, so a later change to the power's own
// fields cannot redirect a touch already under way.
engine::Routine SpecialTouchPower::PowerAction() {
    engine::Ref<SpecialTouchPower> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> touched = targetCharacter;
    bool stillThere = false;
    co_await OpenOnTheTarget(owner, touched, stillThere);
    // The power itself is tested as well as the pair, since the steps below are virtual calls on
    // it and would run on a dead object otherwise.
    if (!stillThere || !self) co_return;
    // No wait separates the flourish from the effect, so both start in the same step and the
    // target checked above is still valid for the second call.
    BeforeEffect(touched.get());
    EffectOnTarget(touched.get());
    co_await engine::WaitSeconds{ClosingSeconds()};
}

// ---- Fear, darkness, terror ----

std::string SpecialTouchOfFear::GetPowerName() {
    return Localization::Get("Power/Name/TouchOfFear");
}
std::string SpecialTouchOfFear::GetDescription() {
    return Localization::Get("Power/Desc/TouchOfFear");
}
// Lays two separate effects, so each runs and ends by its own rules.
void SpecialTouchOfFear::EffectOnTarget(CharacterStateControl* target) {
    AddEffect(target, PersistentEffectType::Weaken);
    AddEffect(target, PersistentEffectType::Shaken);
}

std::string SpecialTouchOfDarkness::GetPowerName() {
    return Localization::Get("Power/Name/TouchOfDarkness");
}
std::string SpecialTouchOfDarkness::GetDescription() {
    return Localization::Get("Power/Desc/TouchOfDarkness");
}
void SpecialTouchOfDarkness::EffectOnTarget(CharacterStateControl* target) {
    AddEffect(target, PersistentEffectType::Blind);
}

std::string SpecialTerrorise::GetPowerName() {
    return Localization::Get("Power/Name/Terrorise");
}
std::string SpecialTerrorise::GetDescription() {
    return Localization::Get("Power/Desc/Terrorise");
}
void SpecialTerrorise::EffectOnTarget(CharacterStateControl* target) {
    AddEffect(target, PersistentEffectType::Terror);
}

// ---- Dirt and sedation ----

std::string SpecialFistfulOfDirt::GetPowerName() {
    return Localization::Get("Power/Name/FistfulOfDirt");
}
std::string SpecialFistfulOfDirt::GetDescription() {
    return Localization::Get("Power/Desc/FistfulOfDirt");
}
// The dirt bursts at the target's attack point. Without a model the effect still plays, wherever
// it was last placed; without an effect object the step is skipped and the blindness still
// follows.
void SpecialFistfulOfDirt::BeforeEffect(CharacterStateControl* target) {
    TriggerStandard* fx = dirtFX.get();
    CharacterView* model = target ? target->characterModelRef.get() : nullptr;
    if (!fx) return;
    if (model) fx->transform().SetPosition(model->preferredAttackTransform().position());
    fx->Activate();
}
void SpecialFistfulOfDirt::EffectOnTarget(CharacterStateControl* target) {
    AddEffect(target, PersistentEffectType::Blind);
}

std::string SpecialSedate::GetPowerName() {
    return Localization::Get("Power/Name/Sedate");
}
std::string SpecialSedate::GetDescription() {
    return Localization::Get("Power/Desc/Sedate");
}
// Unlike the dirt, this plays on the owner, taking over its model's position and rotation, so the
// target parameter goes unused.
void SpecialSedate::BeforeEffect(CharacterStateControl*) {
    TriggerStandard* fx = sedateFX.get();
    CharacterView* model =
        characterStateController ? characterStateController->characterModelRef.get() : nullptr;
    if (!fx) return;
    if (model) {
        fx->transform().SetPosition(model->transform().position());
        fx->transform().SetRotation(model->transform().rotation());
    }
    fx->Activate();
}
void SpecialSedate::EffectOnTarget(CharacterStateControl* target) {
    AddEffect(target, PersistentEffectType::Sleep);
}

// ---- Death touch ----

std::string SpecialPowerDeathTouch::GetPowerName() {
    return Localization::Get("Power/Name/DeathTouch");
}
std::string SpecialPowerDeathTouch::GetDescription() {
    return Localization::Get("Power/Desc/DeathTouch");
}
std::string SpecialPowerDeathTouch::GetDamageString() {
    return Localization::Get("Power/Damage/KillsTarget");
}
std::string SpecialPowerDeathTouch::GetDetailedDamageString() {
    return GetDamageString();
}
std::string SpecialPowerDeathTouch::GetDurationString() {
    // Reads the same field that EffectOnTarget passes on, so the text and the curse agree whatever
    // value is loaded.
    return FormatDurationString(curseRounds);
}
// Goes past AddEffect because that helper cannot carry a number of rounds.
void SpecialPowerDeathTouch::EffectOnTarget(CharacterStateControl* target) {
    if (PersistentStateControl* effects = target ? target->persistentStateControl.get() : nullptr)
        effects->AddEffectToCharacter(PersistentEffectType::Cursed, curseRounds, true);
}

// ---- Domination ----

std::string SpecialDomination::GetPowerName() {
    return Localization::Get("Power/Name/Domination");
}
std::string SpecialDomination::GetDescription() {
    return Localization::Get("Power/Desc/Domination");
}
std::string SpecialDomination::GetRangeString() {
    return Localization::Get("Power/UnlimitedRange");
}
std::string SpecialDomination::GetDurationString() {
    return FormatDurationString(turns);
}
bool SpecialDomination::IsValidTarget(CharacterStateControl* candidate) {
    // Null is ruled out before the immunity flag is read, and the base rules are asked last.
    return candidate && !candidate->immuneToMindControl && SpecialPowerSelectUnit::IsValidTarget(candidate);
}
// The cast yields null for a null target too, so no separate test is needed. The length is the one
// GetDurationString reports.
void SpecialDomination::EffectOnTarget(CharacterStateControl* target) {
    // Only an enemy has a side to turn against; an object or an ally keeps its own (the cost is paid).
    if (auto* enemy = dynamic_cast<EnemyStateControl*>(target)) enemy->FlipHostileLogic(turns);
}

// ---- The bombs ----

std::string SpecialStickyBomb::GetPowerName() {
    return Localization::Get("Power/Name/StickyBomb");
}
std::string SpecialStickyBomb::GetDescription() {
    return Localization::Get("Power/Desc/StickyBomb");
}
std::string SpecialStickyBomb::GetDamageString() {
    return Localization::Get("Power/Damage/ScalesWithStrengthSplash");
}
std::string SpecialStickyBomb::GetDetailedDamageString() {
    // Without an owner every race's damage would come out as 0, so the general text is shown
    // instead of a row of zeros.
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeSplashDetail",
                          [this](CharacterRace race) { return GetDamageAmount(race); });
}
// With the default factors and a strength of 5, an organic target gives 7.5, rounded to 8, and an
// outsider, which uses the mutant factor, gives 6.25, rounded to 6. A strength of 3 gives an
// organic target 4.5, which goes to the even 4. A race not listed keeps the factor 0.
int SpecialStickyBomb::GetDamageAmount(CharacterRace race) const {
    if (!characterStateController) return 0;
    float factor = 0.0f;
    switch (race) {
        case CharacterRace::ORGANIC:
            factor = organicStrengthScale;
            break;
        case CharacterRace::CYBER:
            factor = cyberStrengthScale;
            break;
        case CharacterRace::OUTSIDER:
            factor = mutantStrengthScale;
            break;
        case CharacterRace::OBSTACLE:
            factor = obstacleStrengthScale;
            break;
    }
    // Multiplying in double keeps the product from being rounded to float first, which could push
    // a value onto or off a half.
    return engine::Mathf::RoundToInt(static_cast<double>(factor) *
                                     static_cast<double>(characterStateController->GetStrength()));
}
void SpecialStickyBomb::EffectOnTarget(CharacterStateControl* target) {
    PersistentStateControl* effects = target ? target->persistentStateControl.get() : nullptr;
    // Also covers a null target, so its race can be read below. The damage is the figure for the
    // touched character's own race.
    if (!effects) return;
    effects->AddEffectToCharacter(
        PersistentEffectType::TimeBomb, kBombTurns,
        std::make_shared<TimeBombEffectData>(GetDamageAmount(target->characterRace)), true);
}

std::string SpecialExplosiveTouch::GetPowerName() {
    return Localization::Get("Power/Name/ExplosiveTouch");
}
std::string SpecialExplosiveTouch::GetDescription() {
    return Localization::Get("Power/Desc/ExplosiveTouch");
}
std::string SpecialExplosiveTouch::GetDamageString() {
    return Localization::Get("Power/Damage/FatalPlusSplash");
}
std::string SpecialExplosiveTouch::GetDetailedDamageString() {
    // The number appears only where the localized text contains the <splash> mark, so translations
    // must keep it. Without an owner it reads 0.
    return engine::ReplaceAll(Localization::Get("Power/Damage/FatalPlusSplashDetailed"), "<splash>",
                              std::to_string(GetSplashDamage()));
}
// One figure for every race, unlike GetDamageAmount: at the default scalar of 0.5 a statistic of 7
// gives 3.5, rounded to 4, and 5 gives 2.5, rounded to 2.
int SpecialExplosiveTouch::GetSplashDamage() const {
    const int stat =
        characterStateController ? characterStateController->GetStat(splashDamageScalesWithStat) : 0;
    return engine::Mathf::RoundToInt(static_cast<double>(effectScalar) * static_cast<double>(stat));
}
engine::Routine SpecialExplosiveTouch::OpenOnTheTarget(engine::Ref<CharacterStateControl> owner,
                                                       engine::Ref<CharacterStateControl> target,
                                                       bool& stillThere) {
    engine::Ref<SpecialExplosiveTouch> self(this);
    // Cleared first, so that leaving early tells PowerAction to stop before laying the effect.
    stillThere = false;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !target) co_return;
    // The model is fetched after the wait and used before the next one, so this plain pointer is
    // not held across a pause.
    CharacterView* model = owner->characterModelRef.get();
    if (model) {
        model->ShowSpecialPowerFX(true, false);
        model->AttackInit(target->characterModelRef.get());
    }
    // Holds the effect back until the weapon's impact moment; an owner without a weapon goes on
    // with a zero wait.
    co_await engine::WaitSeconds{owner->weapon ? owner->weapon->weaponImpactDelay : 0.0f};
    // Set after the last wait, so the answer describes the moment at which PowerAction resumes.
    stillThere = self && owner && target;
}
// Replaces the sticky bomb's effect altogether: an Explode effect lasting explodeDuration,
// carrying the splash figure rather than the race damage.
void SpecialExplosiveTouch::EffectOnTarget(CharacterStateControl* target) {
    PersistentStateControl* effects = target ? target->persistentStateControl.get() : nullptr;
    if (!effects) return;
    effects->AddEffectToCharacter(PersistentEffectType::Explode, explodeDuration,
                                  std::make_shared<ExplodeEffectData>(GetSplashDamage()), true);
}

VQZ_COMPONENT(SpecialTouchPower, game::SpecialPowerSelectUnit) {}
VQZ_COMPONENT(SpecialTouchOfFear, game::SpecialTouchPower) {}
VQZ_COMPONENT(SpecialTouchOfDarkness, game::SpecialTouchPower) {}
VQZ_COMPONENT(SpecialTerrorise, game::SpecialTouchPower) {}
VQZ_COMPONENT(SpecialFistfulOfDirt, game::SpecialTouchPower) {
    VQZ_FIELDS(r, dirtFX);
}
VQZ_COMPONENT(SpecialSedate, game::SpecialTouchPower) {
    VQZ_FIELDS(r, sedateFX);
}
// The value loaded here feeds both the duration text and the curse; 5 is the default from the
// header.
VQZ_COMPONENT(SpecialPowerDeathTouch, game::SpecialTouchPower) {
    VQZ_FIELDS(r, curseRounds);
}
VQZ_COMPONENT(SpecialDomination, game::SpecialTouchPower) {
    VQZ_FIELDS(r, turns);
}
VQZ_COMPONENT(SpecialStickyBomb, game::SpecialTouchPower) {
    VQZ_FIELDS(r, bomberTimer, organicStrengthScale, cyberStrengthScale, mutantStrengthScale,
               obstacleStrengthScale);
}
// Registered under SpecialStickyBomb, its direct base, and lists just the three fields this class
// adds.
VQZ_COMPONENT(SpecialExplosiveTouch, game::SpecialStickyBomb) {
    VQZ_FIELDS(r, explodeDuration, splashDamageScalesWithStat, effectScalar);
}

}  // namespace game
