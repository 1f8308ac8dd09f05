// SpecialKnockbackPunch: a punch that slides the target away from the owner in a straight line over free
// tiles; whoever stops it takes half the punch; heavy objects take the punch and stay put.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class FieldElement;
class TriggerStandard;

class SpecialKnockbackPunch : public SpecialPowerSelectUnit {
public:
    engine::Ref<TriggerStandard> collisionFX;
    engine::Ref<TriggerStandard> knockedBackTrailFX;
    CharacterStat scaledByStat = CharacterStat::Strength;
    float damageScaleOrganic = 1.0f, damageScaleCyber = 1.0f, damageScaleMutant = 1.0f;

    static constexpr float kTilesPerSecond = 16.666668f;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    // Never a leech.
    bool IsValidTarget(CharacterStateControl* candidate) override;
    engine::Routine PowerAction() override;

    int GetDamage(CharacterRace race) const;
    // Destructible objects, turrets and leeches take the punch where they stand.
    static bool IsImmovable(const CharacterStateControl* target);
    // The tiles beyond the target away from the owner, up to the board's edge or a missing tile, nearest
    // first.
    static std::vector<FieldElement*> SlideLine(const FieldElement& ownerTile,
                                                const FieldElement& targetTile);
    // How far the target slides along `line`: the free tiles before the first tile that is not.
    static size_t FreeRun(const std::vector<FieldElement*>& line);
};

}  // namespace game
