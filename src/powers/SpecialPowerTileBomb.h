// SpecialPowerTileBomb: the rush powers. The tiles of the 3 × 3 square around a tile become one colour,
// one after the other. The player's activation takes the owner's own tile; an enemy behaviour (the jackal
// collector) calls the entry point with a centre tile of its own.
#pragma once

#include <string>

#include "board/Enumerations.h"
#include "engine/core/Routine.h"
#include "powers/SpecialPower.h"

namespace game {

class FieldElement;

class SpecialPowerTileBomb : public SpecialPower {
public:
    // The pause after each changed tile.
    static constexpr float TIME_BETWEEN_CHANGES = 0.2f;

    // The colour the square turns into (Health, Will, Melee or Ranged).
    CollectibleType tileType = CollectibleType::Health;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;
    // The owner's tile as the centre; awaited to its end.
    engine::Routine CharacterPowerActivated() override;
    // Pays, arms, turns every tile collectible of the square around the centre (the centre included) into
    // `tileType` in reading order, and disarms. A tile without a collectible costs one frame and no pause.
    engine::Routine CharacterPowerActivated(FieldElement* characterFieldElement);
};

}  // namespace game
