// UITransitionGame: the end-turn and wait buttons offered while a player character waits for input.
#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "hud/HudLevel.h"
#include "hud/UITransitionGame.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

void UITransitionGame::ActivateEndTurnButton(std::function<void()> callback, PlayerStateControl* player) {
    endTurnCallback = std::move(callback);
    const HudLevel* level = HudLevel::Current();
    // Waiting is offered only before the first action of a fresh turn, and never to the last in the list.
    bool noWait = !player || player->previouslyDelayedTurnTillLater || player->hasMadeActionThisTurn ||
                  (level && !level->TurnMayBeDelayed(player));
    endTurnButtonShown = noWait;
    waitButtonShown = !noWait;
}

void UITransitionGame::Update() {
    // The drawn buttons follow what is offered; the two are never shown together.
    for (auto [button, shown] : {std::pair{endTurnButton.get(), endTurnButtonShown},
                                 std::pair{waitButton.get(), waitButtonShown && !endTurnButtonShown}})
        if (button && button->gameObject()->activeSelf() != shown) button->gameObject()->SetActive(shown);
    if (!endTurnButtonShown && !waitButtonShown) return;
    if (!engine::Input::GetButtonDown("End Turn")) return;
    if (endTurnButtonShown)
        EndTurnButtonClicked();
    else
        WaitButtonClicked();
}

void UITransitionGame::EndTurnButtonClicked() {
    if (!endTurnButtonShown) return;
    endTurnButtonShown = false;
    waitButtonShown = false;
    if (auto callback = endTurnCallback) callback();
}

void UITransitionGame::WaitButtonClicked() {
    if (!waitButtonShown) return;
    waitButtonShown = false;
    if (HudLevel* level = HudLevel::Current()) level->DelayTurn();
}

}  // namespace game
