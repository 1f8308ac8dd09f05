// MissionObjectiveKillEnemies: which kills count.
#include "scripting/MissionObjectiveKillEnemies.h"

#include <algorithm>

#include "characters/EnemyStateControl.h"
#include "engine/content/Reflection.h"

namespace game {

void MissionObjectiveKillEnemies::CharacterKilled(CharacterStateControl* character) {
    if (!character || character->characterType == CharacterType::Player_Char) return;
    CharacterType type = character->characterType;
    bool any = requiredEnemyType == CharacterType::Undefined;
    if (any && (type == CharacterType::Barrier || type == CharacterType::ZerididBox ||
                type == CharacterType::Barrel_Explode || type == CharacterType::JusticeCrate))
        return;
    const auto& extra = undefinedEnemyTypeIsOneOfThese;
    bool counts = (any && !extra.empty() && std::find(extra.begin(), extra.end(), type) != extra.end()) ||
                  type == requiredEnemyType ||
                  (requiredEnemyType == CharacterType::Gobbler && character->IsAGobbler()) ||
                  (any && dynamic_cast<EnemyStateControl*>(character) != nullptr);
    if (counts) ++currentKillCount;
}

std::string MissionObjectiveKillEnemies::GetUIStatusUpdate() {
    return std::to_string(std::min(currentKillCount, targetKillCount)) + "/" +
           std::to_string(targetKillCount);
}

VQZ_COMPONENT(MissionObjectiveKillEnemies, game::MissionObjective) {
    VQZ_FIELDS(r, targetKillCount, requiredEnemyType, targetIsOneNamedEnemy, characterTargetNameKey,
               undefinedEnemyTypeIsOneOfThese);
}

}  // namespace game
