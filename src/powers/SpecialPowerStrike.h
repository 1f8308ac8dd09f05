// SpecialPowerStrike: the core and vital strikes. Armed, the owner's next attack is multiplied by 1.5
// against characters of the chosen race (a core strike also against the beater); the next attack spends it
// whatever it hits.
#pragma once

#include <string>

#include "board/Enumerations.h"
#include "powers/SpecialPower.h"

namespace game {

class SpecialPowerStrike : public SpecialPower {
public:
    static constexpr float kMultiplier = 1.5f;

    // CYBER makes it the core strike, any other race the vital strike.
    CharacterRace characterRace = CharacterRace::ORGANIC;

    bool IsCoreStrike() const { return characterRace == CharacterRace::CYBER; }
    // Whether the armed strike multiplies an attack on this target.
    bool StrikesHard(const CharacterStateControl* target) const;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDurationString() override;
    AttackEffectiveness GetEffectivenessOrganic() override;
    AttackEffectiveness GetEffectivenessCyber() override;
    AttackEffectiveness GetEffectivenessMutant() override;
    bool ShouldShowPowerDisplay() override { return isActive; }
    engine::Routine CharacterPowerActivated() override;
    void CharacterAttackStrengthAdjustments(CharacterStateControl* target, float& attackAddition,
                                            float& attackMultiplier) override;
    engine::Routine CharacterAttackExecuted(CharacterStateControl* target) override;
    engine::Routine CharacterAttackInit(CharacterStateControl* target) override { co_return; }
};

}  // namespace game
