// MissionObjectiveKillEnemies: defeat a number of enemies, of one kind or of any.
#pragma once

#include <vector>

#include "scripting/MissionObjective.h"

namespace game {

class MissionObjectiveKillEnemies : public MissionObjective {
public:
    int targetKillCount = 0;
    CharacterType requiredEnemyType = CharacterType::Undefined;  // Undefined: any enemy
    bool targetIsOneNamedEnemy = false;
    int currentKillCount = 0;
    std::string characterTargetNameKey;
    std::vector<CharacterType> undefinedEnemyTypeIsOneOfThese;

    bool CheckIsCompleted() override { return currentKillCount >= targetKillCount; }
    void CharacterKilled(CharacterStateControl* character) override;
    std::string GetUIStatusUpdate() override;
};

}  // namespace game
