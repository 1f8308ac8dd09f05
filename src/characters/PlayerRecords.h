// PlayerRecords: a player character's template by type, and its statistics record saved from the live
// character.
#pragma once

#include "board/Enumerations.h"

namespace game {

class PlayerStateControl;
class SaveControl;

// The template's player component; none (quietly) for a type without a template or when it does not load.
PlayerStateControl* LoadPlayerTemplate(PlayerType player);
// Nothing for none or for a character that keeps its template's statistics.
void SavePlayerStats(SaveControl& save, PlayerStateControl* player, bool doSave);

}  // namespace game
