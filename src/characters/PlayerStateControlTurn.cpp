// PlayerStateControl: the wait action the turn loop hands to the player's turn.
#include "characters/PlayerStateControl.h"

namespace game {

void PlayerStateControl::HandleWaitTurn() {
    delayedTurnTillLater = true;
}

}  // namespace game
