// ZealotBladeStateControl and ZealotScytheStateControl: the zealot blade dashes along a straight line of
// collectible tiles to a hostile, turning the line into melee tiles and striking for double damage, and
// otherwise walks and attacks, draining a player's mind power; the zealot scythe alternates its turns, and on
// every other one may end with a guard up that strikes, with bleeding, the first hostile to come next to it.
#pragma once

#include "characters/EnemyStateControl.h"

namespace game {

class ZealotBladeStateControl : public EnemyStateControl {
public:
    static constexpr int minPathDistanceForSpecial = 3;

    bool didPerformPathAttack = false;
    // True while the dash runs.
    bool specialAttackActive = false;

    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    engine::Routine CreateBladePath(std::vector<engine::Ref<FieldElement>> path);
    // The damage of the dash against a character: twice the final attack value, rounded.
    static int DashDamage(int finalAttackValue) { return 2 * finalAttackValue; }
    int dashesMade() const { return dashes; }

private:
    int dashes = 0;
};

class ZealotScytheStateControl : public EnemyStateControl {
public:
    float weaponRangeOverwatch = 1.0f;
    int overwatchStrength = 15;
    bool canDoOverwatch = false;

    bool specialOn() const { return guardUp; }

    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    void CheckForOverwatchAgainstTarget(CharacterStateControl* targetCharacter,
                                        std::vector<OverwatchAction>& actions) override;
    bool CheckOverwatchAreaClear();
    void DeactivateSpecialPower(bool handleAnimation);
    engine::Routine ActivateSpecialPower();
    engine::Routine SpecialPowerAction(engine::Ref<CharacterStateControl> targetCharacter);
    int guardStrikes() const { return strikes; }

private:
    bool guardUp = false;
    int strikes = 0;
};

}  // namespace game
