// CharacterStateControl: the turn entry points: taking a turn, reporting its end, spawning, overwatch.
#include "avatars/Character.h"
#include "characters/CharacterStateControl.h"
#include "engine/core/SceneObject.h"
#include "powers/SpecialPower.h"

namespace game {

void CharacterStateControl::TakeTurn(std::function<void()> turnCompletedCallback) {
    if (takeTurnStarted) return;
    currTurnCompletedCallback = std::move(turnCompletedCallback);
    takeTurnStarted = true;
    takeTurnFinished = false;
    // Until the phase routines exist a turn spawns the character when needed and then ends.
    currTurnPhase = TurnPhase::Start;
    if (!isSpawned) {
        if (preSpawned)
            SpawnComplete();
        else
            SpawnInit();
    }
    currTurnPhase = TurnPhase::End;
    state = State::TurnComplete;
    takeTurnFinished = true;
}

void CharacterStateControl::Update() {
    if (!takeTurnStarted) return;
    if (state == State::Killed) takeTurnFinished = true;
    if (!takeTurnFinished) return;
    takeTurnStarted = false;
    takeTurnFinished = false;
    // The callback may start the next turn, which may store a new one: move it out first.
    std::function<void()> callback = std::move(currTurnCompletedCallback);
    currTurnCompletedCallback = nullptr;
    if (callback) callback();
}

void CharacterStateControl::SpawnInit() {
    state = State::Spawn;
    if (characterModelRef) characterModelRef->gameObject()->SetActive(true);
    // The avatar's arrival animation calls back here once it plays; until then the arrival is immediate.
    SpawnComplete();
}

void CharacterStateControl::SpawnComplete() {
    isSpawned = true;
}

void CharacterStateControl::CheckForOverwatchAgainstTarget(CharacterStateControl* targetCharacter,
                                                           std::vector<OverwatchAction>& actions) {
    for (const auto& power : specialPowers()) {
        if (!power || !power->IsActive()) continue;
        if (OverwatchAction action = power->CheckForOverwatchAction(targetCharacter))
            actions.push_back(action);
    }
}

}  // namespace game

namespace game {

// Stand-ins until the phase routines and the damage pipeline are built.
bool CharacterStateControl::ActivateSpecialPower(SpecialPower*) { return false; }
engine::Routine CharacterStateControl::StartPhaseCoroutine() { co_return; }
engine::Routine CharacterStateControl::EvaluateTurnPhaseCoroutine() { co_return; }
engine::Routine CharacterStateControl::MovementPhaseCoroutine() { co_return; }
engine::Routine CharacterStateControl::EndPhaseCoroutine() { co_return; }
void CharacterStateControl::RespawnCollectibles(float, std::function<void()> callback) {
    if (callback) callback();
}
engine::Routine CharacterStateControl::AttackActionCoroutine(engine::Ref<FieldElement>, engine::Ref<Character>) {
    co_return;
}
engine::Routine CharacterStateControl::ReceiveDamage(engine::Component*, engine::Vec3, int damage, std::string, bool,
                                                     bool, bool, bool, std::vector<PersistentEffectSetupData>,
                                                     bool) {
    ModifyHealth(-damage, true);
    co_return;
}
void CharacterStateControl::KillCharacter(engine::Component*, engine::Vec3, SpecialDeathType, bool) {
    state = State::Killed;
}
void CharacterStateControl::KillImmediately(bool) { state = State::Killed; }

}  // namespace game
