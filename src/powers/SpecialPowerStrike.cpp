// SpecialPowerStrike: arming, the 1.5 multiplier against the strike's race and its texts.
#include "powers/SpecialPowerStrike.h"

#include "characters/CharacterStateControl.h"
#include "combat/Weapon.h"
#include "enemies/DestructibleBeaterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"

namespace game {

namespace {
// Both keys are passed in and the flag picks one, so a power's name, description and damage text
// all follow characterRace.
std::string Term(const char* core, const char* vital, bool isCore) {
    return engine::Localization::Get(isCore ? core : vital);
}
}  // namespace

// An OBSTACLE target needs the core strike and the beater's class together; other obstacles keep
// the plain multiplier unless the strike's own race is OBSTACLE. A null target gives false.
bool SpecialPowerStrike::StrikesHard(const CharacterStateControl* target) const {
    if (!target) return false;
    if (target->characterRace == characterRace) return true;
    return target->characterRace == CharacterRace::OBSTACLE && IsCoreStrike() &&
           dynamic_cast<const DestructibleBeaterStateControl*>(target) != nullptr;
}

std::string SpecialPowerStrike::GetPowerName() {
    return Term("Power/Name/CoreStrike", "Power/Name/VitalStrike", IsCoreStrike());
}
std::string SpecialPowerStrike::GetDescription() {
    return Term("Power/Desc/CoreStrike", "Power/Desc/VitalStrike", IsCoreStrike());
}
std::string SpecialPowerStrike::GetDamageString() {
    return Term("Power/Damage/CoreStrike", "Power/Damage/VitalStrike", IsCoreStrike());
}
std::string SpecialPowerStrike::GetDurationString() {
    return engine::Localization::Get("Power/NextAttackDuration");
}
// Worked out from the strike's race, so the effectivenessOrganic field that the base returns has
// no say here; the cyber and mutant versions bypass their fields too.
AttackEffectiveness SpecialPowerStrike::GetEffectivenessOrganic() {
    return IsCoreStrike() ? AttackEffectiveness::Normal : AttackEffectiveness::MoreEffective;
}
AttackEffectiveness SpecialPowerStrike::GetEffectivenessCyber() {
    return IsCoreStrike() ? AttackEffectiveness::MoreEffective : AttackEffectiveness::Normal;
}
AttackEffectiveness SpecialPowerStrike::GetEffectivenessMutant() {
    return AttackEffectiveness::Normal;
}

// The cost is spent on arming, before any target is known. isActive then stays set until
// CharacterAttackExecuted clears it.
engine::Routine SpecialPowerStrike::CharacterPowerActivated() {
    PayCost();
    if (CharacterStateControl* owner = characterStateController.get())
        if (owner->weapon) owner->weapon->PowerDisplayOn();
    isActive = true;
    co_return;
}

void SpecialPowerStrike::CharacterAttackStrengthAdjustments(CharacterStateControl* target,
                                                            float& attackAddition, float& attackMultiplier) {
    // The neutral values are written first, so an unarmed strike or a target of another race
    // leaves 0 and 1.
    attackAddition = 0.0f;
    attackMultiplier = 1.0f;
    if (!isActive || !StrikesHard(target)) return;
    // Only the multiplier changes here, to 1.5. isActive is left alone, so asking for the strength
    // does not spend the strike.
    attackMultiplier = kMultiplier;
    if (CharacterStateControl* owner = characterStateController.get())
        owner->ShowBanner(engine::ToUpperLatin(GetPowerName()));
}

engine::Routine SpecialPowerStrike::CharacterAttackExecuted(CharacterStateControl* target) {
    // Without this check an ordinary attack would also switch off the weapon's power display.
    if (!isActive) co_return;
    isActive = false;
    if (CharacterStateControl* owner = characterStateController.get())
        if (owner->weapon) owner->weapon->PowerDisplayOff();
}

VQZ_COMPONENT(SpecialPowerStrike, game::SpecialPower) {
    VQZ_FIELDS(r, characterRace);
}

}  // namespace game
