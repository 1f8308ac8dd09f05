// UITurnList: the HUD's turn-order part: it slides in and out with the HUD, holds the portraits and the
// round counter, and hears of completed turns, new rounds, deaths and newcomers.
#pragma once

#include "engine/core/Ref.h"
#include "ui/screens/UITransitionTween.h"

namespace engine {
class Text;
}

namespace game {

class CharacterStateControl;
class UITurnListPortraits;

class UITurnList : public UITransitionTween {
public:
    engine::Ref<UITurnListPortraits> uiTurnListPortraits;
    // Keeps its template text until the second round is over.
    engine::Ref<engine::Text> turnCountText;

    void InitGame();
    void RoundComplete();
    void CharacterKilled(CharacterStateControl* character);
    void CharacterTurnTurnTaken();
    void CharacterAddedToTurnList(CharacterStateControl* character);
};

}  // namespace game
