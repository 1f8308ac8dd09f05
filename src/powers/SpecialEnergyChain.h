// SpecialEnergyChain: a bolt from the owner to a chosen enemy and on through every other living hostile on
// the board, nearest to the first target first; each link is weaker by a constant factor, down to a
// minimum. A spark flies along an arc from one character to the next and each hit plays out before it
// moves on. A boss runs it without picking or paying through DoPowerAuto.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Math.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class TriggerStandard;

class SpecialEnergyChain : public SpecialPowerSelectUnit {
public:
    int minimumDamage = 5;
    float scalar = 0.5f;
    engine::Ref<TriggerStandard> zapFX;
    engine::Ref<TriggerStandard> impactFX;
    float zapMovementInterval = 0.15f;
    float zapLingerInterval = 0.0f;
    CharacterStat scaledByStat = CharacterStat::Willpower;
    float damageScaleOrganic = 1.5f, damageScaleCyber = 2.0f, damageScaleMutant = 1.25f,
          damageScaleObstacle = 0.0f;

    int GetDamage(CharacterRace race) const;
    // The damage of the link at index n against that race: floor(scalarⁿ × damage) after the first, never
    // below the minimum.
    int LinkDamage(CharacterRace race, int n) const;
    // The target first, then every living hostile of the owner that is no obstacle, by distance from the
    // target's model; characters at the same distance keep their turn-list order.
    std::vector<CharacterStateControl*> ChainOrder(CharacterStateControl* target) const;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    engine::Routine PowerAction() override;
    engine::Routine DoPowerAuto(engine::Ref<CharacterStateControl> target);
    engine::Routine ZapTowards(engine::Vec3 targetPosition, float interval);
};

}  // namespace game
