// What a level's turn waits on, for tests that play up to a player's move: each query lets the level's start
// card close by itself, since a player's card waits for a click that such tests do not give.
#pragma once

#include "characters/PlayerStateControl.h"
#include "level/MasterControl.h"
#include "support/StartCardTimer.h"

namespace testing_support {

// Whether the level's turn loop runs.
inline bool TurnLoopRuns() {
    LetTheStartCardCloseItself();
    auto* master = game::MasterControl::instance();
    return master && master->turnLoopRunning();
}

// The player whose turn waits for input, if any.
inline game::PlayerStateControl* PlayerWaiting() {
    if (!TurnLoopRuns()) return nullptr;
    auto* player = dynamic_cast<game::PlayerStateControl*>(game::MasterControl::instance()->currCharacter());
    bool waits = player && player->GetCurrentInputState() ==
                               game::PlayerStateControl::EvaluateTurnInputState::WaitingForInput;
    return waits ? player : nullptr;
}

// Rose once her turn waits for input; Wolf's turns end as they come (he moves first in the early levels).
inline game::PlayerStateControl* RoseWaiting() {
    game::PlayerStateControl* player = PlayerWaiting();
    if (player && player->playerType == game::PlayerType::Wolf) player->RequestEndTurn();
    return player && player->playerType == game::PlayerType::Rose ? player : nullptr;
}

}  // namespace testing_support
