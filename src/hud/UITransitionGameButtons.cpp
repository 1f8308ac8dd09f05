// UITransitionGame: the end-turn and wait buttons offered while a player character waits for input.
#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "hud/HudLevel.h"
#include "hud/UITransitionGame.h"
#include "ui/screens/UIButtonSimple.h"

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
    // Shown only while offered, so that neither a click nor a key reaches a button that is not; the two are
    // never shown together.
    auto show = [](const engine::Ref<UIButtonSimple>& button, bool shown) {
        if (UIButtonSimple* b = button.get(); b && b->gameObject()->activeSelf() != shown)
            b->gameObject()->SetActive(shown);
    };
    show(endTurnButton, endTurnButtonShown);
    show(waitButton, waitButtonShown && !endTurnButtonShown);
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
