// LevelActivityAssignCustomExitBehaviour: matching the turn list against the assignments.
#include "scripting/LevelActivityAssignCustomExitBehaviour.h"

#include "characters/CharacterStateControl.h"
#include "characters/CustomExitBehaviour.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"

namespace game {

// Hands out exit behaviours as a side effect of being polled: a check walks the session's turn
// list and gives each spawned character that has none the behaviour of its first matching
// assignment. The result is false on each path, so the check doesn't ask for a routine, and
// characters that spawn later are reached by a later check.
bool LevelActivityAssignCustomExitBehaviour::CheckMidLevelActivation() {
    LevelSession* session = LevelSession::instance();
    if (!session) return false;
    for (const auto& ref : session->characterTurnList) {
        CharacterStateControl* character = ref.get();
        if (!character || !character->isSpawned || character->customExitBehaviour) continue;
        for (const Assignment& assignment : customExitAssignments) {
            bool matches = false;
            if (assignment.characterType == CharacterType::Player_Char) {
                auto* player = dynamic_cast<PlayerStateControl*>(character);
                matches = player && player->playerType == assignment.playerTypeIfPlayer;
            } else {
                matches = character->characterType == assignment.characterType;
            }
            if (!matches) continue;
            character->customExitBehaviour = assignment.behaviour;
            // Stops at the first match even if that assignment's behaviour is empty; the character
            // then stays eligible at the next check.
            break;
        }
    }
    return false;
}

VQZ_COMPONENT(LevelActivityAssignCustomExitBehaviour, game::LevelActivity) {
    VQZ_FIELDS(r, customExitAssignments);
}

}  // namespace game
