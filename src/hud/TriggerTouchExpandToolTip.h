// TriggerTouchExpandToolTip: the tip that invites the player to pull the character card down: shown at
// the start of a spawned player's turn, at most a few times a level, and gone for good once the card has
// been expanded.
#pragma once

#include "board/triggers/TriggerStandard.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharacterStateControl;
class ExpandedPlayerInfo;
class LevelSession;

class TriggerTouchExpandToolTip : public TriggerStandard {
public:
    // How many more times the tip may show.
    int numTimesShown = 5;
    engine::Ref<engine::SceneObject> tipText;

    void Start() override;
    void OnDestroy() override;

    void EvaluateTurnStart(CharacterStateControl* character);
    void TurnEnded(CharacterStateControl* character);
    void InfoExpanded();

private:
    void Unsubscribe();
    engine::Ref<LevelSession> session;
    engine::Ref<ExpandedPlayerInfo> card;
    bool listeningForTurns = false;
};

}  // namespace game
