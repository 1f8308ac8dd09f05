// ActiveMarkerFollower: ties the environment's active-character marker to the turns: during a player's turn
// the marker listens to that player's path selection (hidden while a path is dragged), and to nobody's during
// an enemy's turn.
#pragma once

#include "engine/core/Ref.h"

namespace game {

class CharacterStateControl;
class LevelSession;
class PlayerStateControl;
class TriggerActiveObject;

class ActiveMarkerFollower {
public:
    // Listens to the session's turns for the marker; a second call for the same marker changes nothing.
    void Follow(LevelSession& session, TriggerActiveObject* marker);

private:
    void TurnBegins(CharacterStateControl* character);
    void TurnEnds(CharacterStateControl* character);

    engine::Ref<TriggerActiveObject> marker;
    engine::Ref<PlayerStateControl> currentCharacter;
};

}  // namespace game
