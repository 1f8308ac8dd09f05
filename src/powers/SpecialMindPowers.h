// SpecialMindPowers: two powers of the mind aimed at one character: the overload, a blast that hurts the
// target and stuns every machine among its neighbours, and the levitation, which lifts the target three
// units into the air, drops it and hurts it on landing, past its armour.
#pragma once

#include "board/Enumerations.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class TriggerStandard;

class SpecialOverload : public SpecialPowerSelectUnit {
public:
    engine::Ref<TriggerStandard> pkEnergyBlastFX;
    CharacterStat scaledByStat = CharacterStat::Agility;
    float damageScaleOrganic = 0.75f, damageScaleCyber = 1.5f, damageScaleMutant = 0.75f,
          damageScaleObstacle = 0.0f;
    int stunDuration = 3;

    int GetDamage(CharacterRace race) const;
    // The target and the characters around it that count the owner as hostile, no destructible objects, in
    // turn-list order.
    std::vector<CharacterStateControl*> BlastArea(CharacterStateControl* target) const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    engine::Routine PowerAction() override;
};

class SpecialLevitate : public SpecialPowerSelectUnit {
public:
    static constexpr float kLiftHeight = 3.0f;
    engine::Ref<TriggerStandard> landFX;
    CharacterStat scaledByStat = CharacterStat::Willpower;
    float damageScaleOrganic = 1.5f, damageScaleCyber = 2.0f, damageScaleMutant = 1.25f,
          damageScaleObstacle = 0.0f;

    int GetDamage(CharacterRace race) const;
    // Only characters that may be levitated; a destructible object also needs to be a power target.
    bool IsValidTarget(CharacterStateControl* candidate) override;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    engine::Routine LevitateCharacter(engine::Ref<CharacterStateControl> victim);
    engine::Routine PowerAction() override;
};

}  // namespace game
