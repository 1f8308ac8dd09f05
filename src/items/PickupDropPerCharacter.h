// PickupDropPerCharacter: the drop table of one character kind: its mix of kinds, how many it drops and how
// far they scatter.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "board/PickupType.h"
#include "engine/content/Reflection.h"

namespace game {

struct PickupDropPerCharacter {
    CharacterType characterType = CharacterType::Undefined;
    int CoinWeight = 5;
    int CoinMedWeight = 0;
    int CoinLargeWeight = 0;
    int EvidenceWeight = 0;
    int GemWeight = 0;
    int pickupsSpawnMin = 1;
    int pickupsSpawnMax = 3;  // inclusive
    int gridDistanceAllowed = 1;
    // Built from the weights when the spawner is created; drawn from in turn, reshuffled after each pass.
    std::vector<PickupType> pickupProbs;
    int pickupProbIndex = 0;

    PickupType GetNextRandom();
};

}  // namespace game

VQZ_STRUCT(game::PickupDropPerCharacter, characterType, CoinWeight, CoinMedWeight, CoinLargeWeight,
           EvidenceWeight, GemWeight, pickupsSpawnMin, pickupsSpawnMax, gridDistanceAllowed)
