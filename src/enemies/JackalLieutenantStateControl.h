// The jackal gang's turn logic: the lieutenant's war cry gives every ally a sure critical hit after a
// countdown and then with an even chance per evaluate pass; the collector, with nobody in range, stays put
// and recolours the tiles around the next ally to that ally's weapon colour; the bomber never strikes an
// adjacent target; the thug and the enforcer fight by the ordinary enemy rule.
#pragma once

#include <string>

#include "characters/EnemyStateControl.h"

namespace game {

class SpecialPowerTileBomb;
class TriggerStandard;

class JackalLieutenantStateControl : public EnemyStateControl {
public:
    engine::Ref<TriggerStandard> rallyFX;
    int initialTurnsBeforePower = 2;
    int subsequentTurnsBeforePower = 7;
    int turnsBeforePower = 0;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    void CreateCharacter() override;
    virtual engine::Routine DoSpecialPowers();
    engine::Routine ActivateCritPower();
    int warCries() const { return cries; }

private:
    int cries = 0;
};

class JackalCollectorStateControl : public EnemyStateControl {
public:
    int turnsBeforeRush = 2;
    int rushCounter = 0;
    std::string meleeRushPowerPath;
    engine::Ref<SpecialPowerTileBomb> specialPowerMeleeRush;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    void CreateCharacter() override;
    // The tile of the next character after the one whose turn runs that the collector does not count as
    // hostile (the collector itself last); none without a turn list.
    FieldElement* GetNextAllyFieldElement(bool& isRangedWeapon);
    int rushes() const { return rushCount; }

private:
    int rushCount = 0;
    engine::Routine RunRush(engine::Ref<FieldElement> centre, bool rangedAlly);
};

class JackalBomberStateControl : public EnemyStateControl {
public:
    std::string animatorController;

    engine::Routine AttackActionCoroutine(engine::Ref<FieldElement> attackThisElement,
                                          engine::Ref<CharacterView> attackThisCharacter) override;
    void CreateCharacter() override;
};

class JackalThugStateControl : public EnemyStateControl {
public:
    void CreateCharacter() override;
    void Decontaminate();
};

class JackalEnforcerStateControl : public EnemyStateControl {};

}  // namespace game
