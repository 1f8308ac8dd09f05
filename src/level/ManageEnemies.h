// ManageEnemies: the base of a level's enemy population strategy, and the one way an enemy is created from
// its template by kind.
#pragma once

#include <string>

#include "board/Enumerations.h"
#include "engine/core/Component.h"

namespace game {

class CharacterStateControl;
class EnemyStateControl;

class ManageEnemies : public engine::Component {
public:
    virtual void Init() {}
    virtual void PopulateEnemies(bool isEndOfRound) {}
    virtual void CharacterDamaged(CharacterStateControl* character) {}

    // Created, not yet initialised or placed; none (logged) when the template gives no enemy.
    static EnemyStateControl* InstantiateEnemy(CharacterType enemyType);
    // "" (logged) for a kind without a template.
    static std::string EnemyResourceString(CharacterType enemyType);
};

}  // namespace game
