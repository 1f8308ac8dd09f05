// EnemySevenStateControl: Seven turned hostile: on turn timers he repels the most threatening adjacent
// hostile, raises a reflective barrier with hostiles near, teleports out of his own sight and throws an
// energy chain at the closest hostile; otherwise he attacks or walks. At his health floor he is reported
// killed at once and stays on his tile until the level's scripting takes him off the board.
#pragma once

#include <vector>

#include "enemies/BossPattern.h"

namespace game {

class SpecialEnergyChain;
class SpecialPsychicScream;
class SpecialReflectiveBarrier;
class SpecialRepulsion;
class TriggerStandard;

class EnemySevenStateControl : public EnemyStateControl, public DespawningBoss {
public:
    static constexpr float kCaptionWait = 0.5f;
    static constexpr float kAfterPowerWait = 0.33f;
    static constexpr int kScreamRange = 2;

    int repulsionTimerInitial = 1, repulsionTimerSubsequent = 4, repulsionTimer = 0;
    int psychicScreamTimerInitial = 3, psychicScreamTimerSubsequent = 3, psychicScreamTimer = 0;
    int reflectiveTimerInitial = 4, reflectiveTimerSubsequent = 4, reflectiveTimer = 0;
    int teleportTimerInitial = 2, teleportTimerSubsequent = 2, teleportTimer = 0;
    int energyChainTimerInitial = 3, energyChainTimerSubsequent = 3, energyChainTimer = 0;
    engine::Ref<SpecialPsychicScream> psychicScream;
    engine::Ref<SpecialReflectiveBarrier> reflectiveBarrier;
    engine::Ref<SpecialRepulsion> repulsion;
    engine::Ref<SpecialEnergyChain> energyChain;
    engine::Ref<TriggerStandard> teleportFXOut, teleportFXIn;
    bool didSpecialPower = false;
    bool evaluatedAttack = false;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    void OnReachedMinimumHealth() override;
    engine::Routine DoSpecialPower();
    engine::Routine DoRepulsion(engine::Ref<CharacterStateControl> target);
    engine::Routine DoReflectiveBarrier();
    engine::Routine DoTeleport();
    engine::Routine DoEnergyChain();
    engine::Routine DoScream();
    std::vector<CharacterStateControl*> GetHostilesWithinRange(int range);
    static CharacterStateControl* GetMostThreateningCharacterIn(
        const std::vector<CharacterStateControl*>& list);
    bool WaitsForDespawn() const override { return reportedKilled && state != State::Killed; }
    engine::Routine Despawn() override;

    // The powers run so far, by name, in order (what a test of the timers reads).
    const std::vector<const char*>& powersUsed() const { return used; }

private:
    bool reportedKilled = false;
    std::vector<const char*> used;
};

}  // namespace game
