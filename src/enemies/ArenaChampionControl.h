// ArenaChampionControl: the arena's champion. Its health drives it: two taunts at set health values, for
// good three actions a turn below half health, and below a fifth a focussed attack that recharges and hits
// with a fixed score. Every blow of its that takes health without killing drains its target's most charged
// power (never the justice power). It moves first and attacks afterwards, and dies the ordinary way.
#pragma once

#include <string>

#include "characters/EnemyStateControl.h"

namespace game {

class SpecialPower;
class TriggerStandard;

class ArenaChampionControl : public EnemyStateControl {
public:
    static constexpr float kBuffWait = 2.0f;
    static constexpr float kDrainWait = 1.0f;
    static constexpr float kHitLandSeconds = 1.0f;
    static constexpr int kHasteActions = 3;

    float hasteHealthThreshold = 0.5f;
    bool extraTurnActivated = false;
    engine::Ref<TriggerStandard> superChargeFX;
    float superChargeThreshold = 0.2f;
    int superChargeCounter = 0;
    int superChargeTurnLimit = 4;
    int superChargeDamage = 75;
    bool isSuperCharged = false;
    int healthForTaunt0 = 150;
    int healthForTaunt1 = 75;
    bool hasShownTaunt0 = false;
    bool hasShownTaunt1 = false;
    std::string taunt0, taunt1;

    engine::Routine EvaluateTurnPhaseCoroutine() override;
    engine::Routine ShowConvo(std::string conversationFile);
    engine::Routine DrainHighestPower(engine::Ref<CharacterStateControl> targetCharacter);
    // The power the drain takes: a full one (at random among several), else the fullest charged one, never
    // the justice slot; none when nothing is charged.
    static SpecialPower* PowerToDrain(CharacterStateControl* target);

    // The taunts played so far, in order (what a test reads).
    const std::vector<std::string>& tauntsPlayed() const { return taunts; }

private:
    std::vector<std::string> taunts;
};

}  // namespace game
