// EnemyElevatedHumanStateControl: the elevated human walks, then uses one due power of three (a board-wide
// turn of the most common collectible colour into zeridid, a blinding psychic strike on a hostile within
// three tiles, a teleport out of its own reach), else attacks the closest hostile in reach, else walks again.
// Each power has a turn counter that restarts after use.
#pragma once

#include <vector>

#include "characters/EnemyStateControl.h"

namespace game {

class TriggerStandard;

class EnemyElevatedHumanStateControl : public EnemyStateControl {
public:
    static constexpr float kRecolourSecondsPerTile = 0.05f;

    int blindAttackRange = 3;
    int blindDuration = 2;
    engine::Ref<TriggerStandard> teleportFXOut;
    engine::Ref<TriggerStandard> teleportFXIn;
    engine::Ref<TriggerStandard> blindsightFX;
    int initialTurnsBeforeBlindAttack = 2;
    int subsequentTurnsBeforeBlindAttack = 3;
    int turnsBeforeBlindAttack = 0;
    int initialTurnsBeforeZerididTileAttack = 2;
    int subsequentTurnsBeforeZerididTileAttack = 3;
    int turnsBeforeZerididTileAttack = 0;
    int initialTurnsBeforeTeleport = 2;
    int subsequentTurnsBeforeTeleport = 3;
    int turnsBeforeTeleport = 0;
    bool didSpecialPower = false;
    std::vector<engine::Ref<FieldElement>> meleeTiles, rangedTiles, healthTiles, willTiles;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    CharacterStateControl* GetValidBlindAttackTarget();
    engine::Routine DoSpecialPower();
    engine::Routine BlindAttackRoutine(engine::Ref<CharacterStateControl> target);
    engine::Routine BlackZerididAttackRoutine();
    engine::Routine DoTeleport();
    // The tiles of the most common colour (ties: melee, ranged, health, will), filled into the four lists.
    std::vector<engine::Ref<FieldElement>>* MostCommonColourTiles();

    int blindAttacks() const { return blindCount; }
    int zerididAttacks() const { return zerididCount; }
    int teleports() const { return teleportCount; }

private:
    int blindCount = 0;
    int zerididCount = 0;
    int teleportCount = 0;
    void ClearTileLists();
};

}  // namespace game
