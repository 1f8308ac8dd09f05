// The heal-all, regen and detox pulses.
#include "powers/SpecialGroupHeals.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "board/CharacterStat_Text.h"
#include "board/EnvironmentEffects.h"
#include "board/HealthText.h"
#include "board/LocalFormat.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffectData.h"
#include "combat/WeaponMeleeKinds.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/EnemyZozeziToxControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"
#include "powers/BoardPowerSteps.h"
#include "powers/PowerCommon.h"
#include "powers/TargetedShotSteps.h"

namespace game {

namespace {
// The search resumes behind the inserted text, so a replacement that itself contains the marker is
// not filled a second time: putting "#1" for "#" in "a#b" gives "a#1b" and stops. The marker must
// not be empty, because an empty one is found at every position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

bool IsToxicBot(const CharacterStateControl* c) {
    return c->characterType == CharacterType::Zozezi_Tox;
}
bool IsEliteJackal(const CharacterStateControl* c) {
    return c->characterType == CharacterType::JackalElite;
}
// Tests the race, while the two tests above compare the character type, so one unit can pass this
// test and one of those as well.
bool IsMutant(const CharacterStateControl* c) {
    return c->characterRace == CharacterRace::OUTSIDER;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// The shared opening.

engine::Routine SpecialPulsePower::PulseOpening() {
    // The routine is suspended between its steps, so it holds a reference to the power and tests
    // it after the wait before touching a member. The callers repeat that test, since an early
    // return from here does not tell them why it ended.
    engine::Ref<SpecialPulsePower> self(this);
    PayCost();
    co_await engine::WaitSeconds{1.0f};
    // Without a trigger the sound and the second wait are skipped too: the opening then lasts 1 s
    // instead of 1.75 s, and the caller goes on with its effects.
    if (!self || !pulseTrigger) co_return;
    if (!sfxAttackInit.empty()) engine::Audio::PlaySound(sfxAttackInit, 1.0f);
    // Placed before it is activated, so that the pulse starts at the caster's model and not where
    // the trigger last stood.
    pulseTrigger->transform().SetPosition(ModelPosition(characterStateController.get()));
    pulseTrigger->Activate();
    co_await engine::WaitSeconds{0.75f};
}

void SpecialPulsePower::HealthFlashAt(CharacterStateControl* unit) {
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    TriggerStandard* flash = environment ? environment->GetHealthFlashFX() : nullptr;
    // The detox pulse passes its units on untested, so a null unit has to be accepted here. A
    // missing environment or flash leaves out only the visual.
    if (!flash || !unit) return;
    flash->transform().SetPosition(ModelPosition(unit));
    flash->Activate();
}

// The amount serves both the health change and the text, so the text names the full heal even if
// the unit needed less. Heal all passes false for the text and shows it itself after a short wait.
void SpecialPulsePower::HealShown(CharacterStateControl* unit, int amount, bool showText) {
    if (!unit) return;
    unit->ModifyHealth(amount, true);
    HealthFlashAt(unit);
    if (showText && unit->characterModelRef)
        unit->characterModelRef->DisplayUIInfo(HealthText::Plain(amount), false);
}

// Returns references, not plain pointers, because heal all waits between units and one of them may
// be gone when its turn comes. Without a caster the list is empty and the loops over it do
// nothing.
std::vector<engine::Ref<CharacterStateControl>> SpecialPulsePower::OwnSide(bool withBarriers) const {
    std::vector<engine::Ref<CharacterStateControl>> side;
    CharacterStateControl* caster = characterStateController.get();
    if (!caster) return side;
    // Added apart from the turn list, so the caster is included even when that list lacks it; the
    // comparison in the loop keeps it from being entered twice.
    side.emplace_back(caster);
    for (CharacterStateControl* unit : TurnListCharacters()) {
        if (unit == caster || caster->IsHostile(unit)) continue;
        // Destructible barriers count as own side for heal all, but the regen pulse leaves them
        // out.
        if (!withBarriers && dynamic_cast<DestructibleBarrierStateControl*>(unit)) continue;
        side.emplace_back(unit);
    }
    return side;
}

// ---------------------------------------------------------------------------------------------------
// Heal all.

int SpecialHealAll::GetHealAmount() const {
    // Both the detailed text and the heal itself take their number from here, so the two agree as
    // long as the statistic does not change in between.
    return ScaledStat(characterStateController.get(), scaledByStat, healScalar);
}
std::string SpecialHealAll::GetPowerName() {
    return PowerTerm("Power/Name/HealAll");
}
std::string SpecialHealAll::GetDescription() {
    std::string text = PowerTerm("Power/Desc/HealAll");
    // The statistic's name goes in first and the multiplier second, so a "#" within the name would
    // be filled as well.
    ReplaceAll(text, "@", CharacterStat_Text::GetStatName(scaledByStat));
    ReplaceAll(text, "#", LocalFormat::Decimal(healScalar));
    return text;
}
std::string SpecialHealAll::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithVitality");
}
std::string SpecialHealAll::GetDetailedDamageString() {
    // Without an owner there is no statistic to calculate from, so the general text stands in for
    // the number.
    if (!characterStateController) return GetDamageString();
    std::string text = PowerTerm("Power/Damage/HealAllDetail");
    ReplaceAll(text, "#", std::to_string(GetHealAmount()));
    return text;
}
std::string SpecialHealAll::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

// Heals the units one after another, 0.25 s each: with a pulse trigger and four units the sequence
// takes 1.75 s + 4 × 0.25 s = 2.75 s. The side is gathered once, after the opening, so a unit that
// joins during the loop is not healed.
engine::Routine SpecialHealAll::CharacterPowerActivated() {
    engine::Ref<SpecialHealAll> self(this);
    co_await PulseOpening();
    if (!self || !characterStateController) co_return;
    for (const auto& unit : OwnSide(true)) {
        if (!unit) continue;
        // Calculated anew for each unit, so a change of the caster's statistic during the sequence
        // counts for those still to come. The local copy makes the text after the wait match what
        // was healed.
        const int amount = GetHealAmount();
        HealShown(unit.get(), amount, false);
        co_await engine::WaitSeconds{0.25f};
        if (!self || !characterStateController) co_return;
        // The unit is tested again because it may have vanished during the wait; the loop then
        // simply goes on to the next.
        if (unit && unit->characterModelRef)
            unit->characterModelRef->DisplayUIInfo(HealthText::Plain(amount), false);
    }
}

// ---------------------------------------------------------------------------------------------------
// Regen pulse.

std::string SpecialRegenPulse::GetPowerName() {
    return PowerTerm("Power/Name/RegenPulse");
}
std::string SpecialRegenPulse::GetDescription() {
    return PowerTerm("Power/Desc/RegenPulse");
}
std::string SpecialRegenPulse::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}
std::string SpecialRegenPulse::GetDurationString() {
    return FormatDurationString(kRounds);
}

engine::Routine SpecialRegenPulse::CharacterPowerActivated() {
    engine::Ref<SpecialRegenPulse> self(this);
    // Armed right after paying; PulseOpening pays first thing, in the same frame.
    isActive = true;
    turnCounter = kRounds;
    co_await PulseOpening();
    if (!self || !characterStateController) co_return;
    // Read once before the loop, so that every unit gets the same amount, both as the immediate
    // heal and as the strength of its regeneration.
    const int vitality = characterStateController->modVIT;
    for (const auto& unit : OwnSide(false)) {
        if (!unit) continue;
        HealShown(unit.get(), vitality, true);
        // A unit without persistent state still gets the immediate heal and only misses the
        // regeneration.
        if (unit->persistentStateControl)
            unit->persistentStateControl->AddEffectToCharacter(
                PersistentEffectType::Regen, kRounds, std::make_shared<RegenEffectData>(vitality), true);
    }
}

// Counts the caster's turns from kRounds: 3 becomes 2, then 1, and the third turn to begin reaches
// 0 and clears isActive, which also ends the power display. The effects on the units were given
// their own length and are not touched here.
engine::Routine SpecialRegenPulse::CharacterTurnBegins() {
    if (!isActive) co_return;
    if (--turnCounter <= 0) isActive = false;
}

// ---------------------------------------------------------------------------------------------------
// Detox pulse.

std::string SpecialDetoxPulse::GetPowerName() {
    return PowerTerm("Power/Name/DetoxPulse");
}
std::string SpecialDetoxPulse::GetDescription() {
    return PowerTerm("Power/Desc/DetoxPulse");
}
std::string SpecialDetoxPulse::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

// Looks only at living player characters, which is narrower than the cure itself: that reaches
// every unit the caster is not hostile to.
bool SpecialDetoxPulse::IsFriendlyPoisoned() const {
    for (CharacterStateControl* c : TurnListCharacters())
        if (dynamic_cast<PlayerStateControl*>(c) && c->IsAlive() && c->persistentStateControl &&
            c->persistentStateControl->HasEffect(PersistentEffectType::Poison))
            return true;
    return false;
}

// Picks enemies by their class and requires them alive, whereas the activation sorts units by the
// caster's hostility. The test is a plain function pointer, so a lambda with captures cannot be
// passed.
bool SpecialDetoxPulse::AnyHostile(bool (*test)(const CharacterStateControl*)) const {
    for (CharacterStateControl* c : TurnListCharacters())
        if (dynamic_cast<EnemyStateControl*>(c) && c->IsAlive() && test(c)) return true;
    return false;
}
bool SpecialDetoxPulse::AreMutantsOnField() const {
    return AnyHostile(&IsMutant);
}
bool SpecialDetoxPulse::AreToxicBotsOnField() const {
    return AnyHostile(&IsToxicBot);
}
bool SpecialDetoxPulse::AreEliteJackalsOnField() const {
    return AnyHostile(&IsEliteJackal);
}

bool SpecialDetoxPulse::IsReady() {
    if (!SpecialPower::IsReady()) return false;
    // Being charged is not enough: there must also be something to act on, and each kind of enemy
    // counts only while its flag is set. With nobody poisoned and one mutant on the field, the
    // power is ready if doMutantDamage is true and not if it is false.
    return IsFriendlyPoisoned() || (doMutantDamage && AreMutantsOnField()) ||
           (decontaminateToxicBots && AreToxicBotsOnField()) ||
           (decontaminateEliteJackals && AreEliteJackalsOnField());
}

engine::Routine SpecialDetoxPulse::CharacterPowerActivated() {
    engine::Ref<SpecialDetoxPulse> self(this);
    co_await PulseOpening();
    engine::Ref<CharacterStateControl> caster = characterStateController;
    if (!self || !caster) co_return;
    std::vector<engine::Ref<CharacterStateControl>> detox, mutants, toxicBots, eliteJackals;
    for (CharacterStateControl* unit : TurnListCharacters()) {
        // The order of the tests puts each unit in at most one list. A hostile mutant that is also
        // of a toxic type is only burned, and a hostile that fits no test is left alone.
        if (unit == caster.get() || !caster->IsHostile(unit))
            detox.emplace_back(unit);
        else if (IsMutant(unit))
            mutants.emplace_back(unit);
        else if (IsToxicBot(unit))
            toxicBots.emplace_back(unit);
        else if (IsEliteJackal(unit))
            eliteJackals.emplace_back(unit);
    }
    // The caster stands in the turn list too; one that is not (a test, a level without it) is cured as well.
    if (std::find(detox.begin(), detox.end(), caster) == detox.end()) detox.insert(detox.begin(), caster);
    // Every unit on the list gets the flash and its 0.1 s, whether it was poisoned or not.
    for (const auto& unit : detox) {
        if (unit && unit->persistentStateControl)
            unit->persistentStateControl->RemoveEffect(PersistentEffectType::Poison);
        HealthFlashAt(unit.get());
        co_await engine::WaitSeconds{0.1f};
        if (!self || !caster) co_return;
    }
    if (doMutantDamage) {
        for (const auto& unit : mutants) {
            if (!unit) continue;
            HealthFlashAt(unit.get());
            // There is no wait inside this loop, so the mutants are hit together; the single 0.1 s
            // wait follows even when the list is empty, since only the flag decides about it.
            PowerHit(unit.get(), this, ModelPosition(caster.get()), mutantDamage, true, true);
        }
        co_await engine::WaitSeconds{0.1f};
        if (!self || !caster) co_return;
    }
    // The toxic kinds carry their poison in their weapons: decontaminating disarms the weapon's poison.
    if (decontaminateToxicBots) {
        for (const auto& unit : toxicBots) {
            // A unit with the dedicated control class decontaminates itself, and others of that
            // type are handled through their weapon. Casting a null unit gives null, so only the
            // weapon branch has to test the unit.
            if (auto* tox = dynamic_cast<EnemyZozeziToxControl*>(unit.get()))
                tox->Decontaminate();
            else if (auto* weapon = unit ? dynamic_cast<WeaponMeleeZozeziTox*>(unit->weapon.get()) : nullptr)
                weapon->Decontaminate();
        }
        co_await engine::WaitSeconds{0.3f};
        if (!self || !caster) co_return;
    }
    if (decontaminateEliteJackals) {
        for (const auto& unit : eliteJackals)
            if (auto* weapon = unit ? dynamic_cast<WeaponMeleeJackalElite*>(unit->weapon.get()) : nullptr)
                weapon->Decontaminate();
        // Nothing is read after this last wait, so no test of the power or the caster follows it.
        co_await engine::WaitSeconds{0.3f};
    }
}

VQZ_COMPONENT(SpecialPulsePower, game::SpecialPower) {
    VQZ_FIELDS(r, pulseTrigger);
}
VQZ_COMPONENT(SpecialHealAll, game::SpecialPulsePower) {
    VQZ_FIELDS(r, scaledByStat, healScalar);
}
// No fields to list: the length is the constant kRounds, and turnCounter is set on each
// activation.
VQZ_COMPONENT(SpecialRegenPulse, game::SpecialPulsePower) {}
VQZ_COMPONENT(SpecialDetoxPulse, game::SpecialPulsePower) {
    VQZ_FIELDS(r, mutantDamage, doMutantDamage, decontaminateToxicBots, decontaminateEliteJackals);
}

}  // namespace game
