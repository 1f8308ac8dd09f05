// SpecialPower: the neutral answers of the power base and the localised school names.
#include "powers/SpecialPower.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"

namespace game {

void SpecialPower::Init(CharacterStateControl* owner) {
    ownerCharacter = owner;
}

std::string SpecialPower::GetPowerName() {
    return powerID;
}
std::string SpecialPower::GetDescription() {
    return "";
}
std::string SpecialPower::GetDamageString() {
    return "";
}
std::string SpecialPower::GetRangeString() {
    return "";
}
std::string SpecialPower::GetDurationString() {
    return "";
}
AttackEffectiveness SpecialPower::GetEffectivenessOrganic() {
    return AttackEffectiveness::Unknown;
}
AttackEffectiveness SpecialPower::GetEffectivenessCyber() {
    return AttackEffectiveness::Unknown;
}
AttackEffectiveness SpecialPower::GetEffectivenessMutant() {
    return AttackEffectiveness::Unknown;
}
SpecialPower::SpecialType SpecialPower::GetPowerType() {
    return SpecialType::Health;
}

std::string SpecialPower::GetPowerTypeText(SpecialType type) {
    switch (type) {
        case SpecialType::Health:
            return engine::Localization::Get("Power/HeartType");
        case SpecialType::Will:
            return engine::Localization::Get("Power/MindType");
        case SpecialType::Melee:
            return engine::Localization::Get("Power/HandType");
        case SpecialType::Ranged:
            return engine::Localization::Get("Power/EyeType");
        case SpecialType::Justice:
            return engine::Localization::Get("Power/JusticeType");
    }
    engine::Log::Error(
        "Unhandled special power type! Investigate this, did a new value get added to the enum?");
    return "UNKNOWN!";
}

bool SpecialPower::IsActive() {
    return false;
}
bool SpecialPower::IsReady() {
    return percentReadyToActivate >= 1.0f;
}
bool SpecialPower::ShouldShowPowerDisplay() {
    return false;
}

engine::Routine SpecialPower::CharacterPowerActivated() {
    co_return;
}
engine::Routine SpecialPower::CharacterTurnBegins() {
    co_return;
}
engine::Routine SpecialPower::CharacterPointsCollected(CollectibleType, int) {
    co_return;
}
engine::Routine SpecialPower::CharacterMovementInit() {
    co_return;
}
engine::Routine SpecialPower::CharacterMovement() {
    co_return;
}
engine::Routine SpecialPower::CharacterMovementCompleted() {
    co_return;
}
engine::Routine SpecialPower::CharacterAttackInit(CharacterStateControl*) {
    co_return;
}
engine::Routine SpecialPower::CharacterAttackExecuted(CharacterStateControl*) {
    co_return;
}
engine::Routine SpecialPower::CharacterTurnEnds() {
    co_return;
}
engine::Routine SpecialPower::CharacterKilled(CharacterStateControl*) {
    co_return;
}

void SpecialPower::CharacterAttackStrengthAdjustments(CharacterStateControl*, float&, float&) {}
float SpecialPower::GetDamageMultiplier(engine::Component*, int, bool&) {
    return 1.0f;
}
int SpecialPower::GetAttackScoreModificationOnDamage(int) {
    return 0;
}
std::string SpecialPower::GetAttackUIPrefix(CharacterStateControl*) {
    return "";
}
bool SpecialPower::ForceCriticalHit(CharacterStateControl*) {
    return false;
}
SpecialPower::OverwatchAction SpecialPower::CheckForOverwatchAction(CharacterStateControl*) {
    return {};
}

void SpecialPower::Drain() {
    percentReadyToActivate = 0.0f;
}

VQZ_COMPONENT(SpecialPower, engine::Component) {
    VQZ_FIELDS(r, powerID, powerCost, actionPointCost, uiIcon, goldCost, percentReadyToActivate);
    VQZ_FIELDS(r, playStandardActivateFX, playAnimationOnActivate);
}

}  // namespace game
