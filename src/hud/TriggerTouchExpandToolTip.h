// TriggerTouchExpandToolTip: the tip that invites the player to pull the character card down: shown at
// the start of a spawned player's turn, at most a few times a level, while no other hint speaks, and gone
// for good (in this level and every later one of the save) once the card has been expanded.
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

    // The save's record that the player has expanded the card once.
    static constexpr const char* kExpandedKey = "PLAYER_CARD_EXPANDED";

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void EvaluateTurnStart(CharacterStateControl* character);
    void TurnEnded(CharacterStateControl* character);
    void InfoExpanded();

private:
    void Unsubscribe();
    engine::Ref<LevelSession> session;
    engine::Ref<ExpandedPlayerInfo> card;
    bool listeningForTurns = false;
    bool wanted = false;  // a player's turn has started and the tip would show
};

}  // namespace game
