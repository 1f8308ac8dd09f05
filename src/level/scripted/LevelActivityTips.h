// One-off help inside a level: a game tip panel in a given round, a primary-objective marker over the
// characters of a kind once everybody is on the board, and the enemy-status panel's help line before a
// player's first turn. Each tests itself and runs once per level.
#pragma once

#include <string>

#include "board/Enumerations.h"
#include "scripting/LevelActivity.h"

namespace game {

class LevelActivityShowGameTip : public LevelActivity {
public:
    float delay = 0.0f;
    std::string messageKey;
    int activateOnTurn = 0;
    bool mustBePlayersTurn = false;
    bool hasBeenRun = false;

    bool CheckMidLevelActivation() override;
    // The test for the level of that save name with that character next.
    bool CheckFor(const std::string& levelName, CharacterStateControl* next);
    engine::Routine StartActivity() override;
};

class LevelActivityShowPrimaryOnCharacter : public LevelActivity {
public:
    CharacterType targetCharacterType = CharacterType::Undefined;
    float verticalOffset = 1.0f;
    std::string optionalOverrideString;
    bool wasActivated = false;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

// Never on a level the save records as completed: a returning player knows the panel.
class LevelActivityEnemyStatusTutorial : public LevelActivity {
public:
    bool wasActivated = false;

    bool CheckMidLevelActivation() override;
    // The test for the level of that save name with that character next.
    bool CheckFor(const std::string& levelName, CharacterStateControl* next);
    engine::Routine StartActivity() override;
};

}  // namespace game
