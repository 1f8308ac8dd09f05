// SpecialPower: the neutral defaults of the hooks the owner's turn calls.
#include "engine/audio/Audio.h"
#include "powers/SpecialPower.h"

namespace game {

// Gives each power hook an answer that changes nothing, so a power overrides only the hooks it
// needs. The routine hooks end at their first co_return without waiting a frame, and the queries
// return zero, one, false or empty values. Only the attack start does something of its own: it
// plays the power's sound if one is set.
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
    // An empty name means no sound. The delay is handed to the audio call, so the routine itself
    // does not wait for it.
    if (!sfxAttackInit.empty())
        engine::Audio::PlaySound(sfxAttackInit, 1.0f, std::nullopt, sfxAttackInitDelay);
    co_return;
}
engine::Routine SpecialPower::CharacterKilled(CharacterStateControl*) {
    co_return;
}
engine::Routine SpecialPower::CharacterAttackExecuted(CharacterStateControl*) {
    co_return;
}
engine::Routine SpecialPower::CharacterTurnEnds() {
    co_return;
}

void SpecialPower::CharacterAttackStrengthAdjustments(CharacterStateControl*, float& attackAddition,
                                                      float& attackMultiplier) {
    // Both outputs are overwritten, whatever the caller had in them; an attack of 10 stays 10.
    attackAddition = 0.0f;
    attackMultiplier = 1.0f;
}
float SpecialPower::GetDamageMultiplier(engine::Component*, int, bool& hideDamageUI) {
    // Written on every call, so the caller need not set it first.
    hideDamageUI = false;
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

}  // namespace game
