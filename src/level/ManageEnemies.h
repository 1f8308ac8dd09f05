// ManageEnemies: the base of a level's enemy population strategy, and the one way an enemy is created from
// its template by kind.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"

namespace game {

class CharacterStateControl;
class EnemyStateControl;
class FieldElement;

class ManageEnemies : public engine::Component {
public:
    virtual void Init() {}
    virtual void PopulateEnemies(bool isEndOfRound) {}
    virtual void CharacterDamaged(CharacterStateControl* character) {}

    // Created, not yet initialised or placed; none (logged) when the template gives no enemy.
    static EnemyStateControl* InstantiateEnemy(CharacterType enemyType);
    // The same from a template path (`enemyType` names the kind in the log).
    static EnemyStateControl* InstantiateEnemyFrom(const std::string& path, CharacterType enemyType);
    // "" (logged) for a kind without a template.
    static std::string EnemyResourceString(CharacterType enemyType);
    // What a player reads for a kind: its template's name in the current language, else the word "enemy"
    // (never the kind's id).
    static std::string KindDisplayName(CharacterType enemyType, bool plural = false);

protected:
    // The common step: a spawn tile for the kind (with the tag when one is given), then the enemy created
    // and initialised on it, its preSpawned flag set when one is given. None when no tile or template is
    // found; with `warnIfNoTile` a missing tile is logged.
    static EnemyStateControl* SpawnEnemyOnBoard(CharacterType enemyType, const std::string& spawnAtTag,
                                                std::optional<bool> preSpawned, bool warnIfNoTile);
    static FieldElement* FindSpawnTile(CharacterType enemyType, const std::string& spawnAtTag);
    static EnemyStateControl* SpawnEnemyOn(FieldElement* tile, CharacterType enemyType,
                                           std::optional<bool> preSpawned);
    // Enemies in the turn list, and characters of one kind there (leaving out the ignored kinds).
    static int CountEnemiesInTurnList();
    static int CountCharactersOfType(CharacterType type, const std::vector<CharacterType>& ignoreTypes = {});
    static int RoundCount();
};

}  // namespace game
