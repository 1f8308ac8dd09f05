// The powers that work on the board's tile collectibles: the scramble paints every tile at random, impose
// neutrality paints each quarter one colour, the paths turn one colour into its counterpart, the detox grid
// clears the zeridid tiles, and the detonation blows up every tile of a chosen colour, hurting everyone
// beside them.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Ref.h"
#include "powers/SpecialPower.h"

namespace game {

class FieldElement;
class TriggerStandard;

class SpecialTacticalScramble : public SpecialPower {
public:
    float TIME_BETWEEN_CHANGES = 0.05f;

    // The board's tiles in a fresh random order of rows, each row in one random order of columns.
    static std::vector<engine::Ref<FieldElement>> VisitOrder();
    // One tile's turn: a collectible takes a random colour (never zeridid), and its pickups go.
    static bool Visit(FieldElement* tile);
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialImposeNeutrality : public SpecialPower {
public:
    float TIME_BETWEEN_CHANGES = 0.05f;

    // The colour of a tile's quarter; the middle row or column of an odd board belongs to the second half.
    static CollectibleType QuarterColour(int row, int col, int rows, int cols);
    // The board's tiles row by row.
    static std::vector<engine::Ref<FieldElement>> VisitOrder();
    // One tile's turn: a collectible takes its quarter's colour, and its pickups go.
    static bool Visit(FieldElement* tile, int rows, int cols);
    std::string GetPowerName() override;
    std::string GetDescription() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialPathOfWar : public SpecialPower {
public:
    static constexpr float TIME_BETWEEN_CHANGES = 0.2f;
    CollectibleType tileType = CollectibleType::Health;

    // Health and Melee, Will and Ranged pair up; any other type gives Health.
    static CollectibleType GetCounterPart(CollectibleType type);
    bool ChangeCollectible(CollectibleType type) const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialDetoxGrid : public SpecialPower {
public:
    float TIME_BETWEEN_CHANGES = 0.05f;
    engine::Ref<TriggerStandard> activateFX;

    bool GridHasZerididTiles() const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    bool IsReady() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialDetonateTiles : public SpecialPower {
public:
    CharacterStat scaledByStat = CharacterStat::Willpower;
    float damageScaleOrganic = 0.25f, damageScaleCyber = 0.25f, damageScaleMutant = 0.25f,
          damageScaleObstacle = 0.25f;
    float TIME_BETWEEN_CHANGES = 0.15f;
    std::vector<engine::Ref<TriggerStandard>> glowTriggers;

    int GetDamage(CharacterRace race) const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
    engine::Routine GlowTiles(std::vector<engine::Ref<FieldElement>> tiles);
    engine::Routine DetonateTiles(std::vector<engine::Ref<FieldElement>> tiles);
    // The board's collectible tiles by colour (Health, Will, Melee, Ranged, Zeridid), column by column.
    static std::vector<std::vector<FieldElement*>> TilesByColour();
};

}  // namespace game
