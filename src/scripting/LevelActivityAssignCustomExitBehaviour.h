// LevelActivityAssignCustomExitBehaviour: gives the level's own way of leaving by an exit to the characters
// of chosen kinds (players by who they are). Its test does the work each time it is asked and is never due.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Reflection.h"
#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class CustomExitBehaviour;

class LevelActivityAssignCustomExitBehaviour : public LevelActivity {
public:
    struct Assignment {
        // Player_Char matches the player whose playerType is `playerTypeIfPlayer`.
        CharacterType characterType = CharacterType::Undefined;
        PlayerType playerTypeIfPlayer = PlayerType::Undefined;
        engine::Ref<CustomExitBehaviour> behaviour;
    };
    std::vector<Assignment> customExitAssignments;

    // The first matching assignment wins; a behaviour once given is never replaced.
    bool CheckMidLevelActivation() override;
};

}  // namespace game

VQZ_STRUCT(game::LevelActivityAssignCustomExitBehaviour::Assignment, characterType, playerTypeIfPlayer,
           behaviour)
