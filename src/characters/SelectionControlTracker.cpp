// SelectionControl: what the input tracker asks of the player's selection: whose avatar is the player's,
// where characters stand, the path so far, the player's step rule and the gamepad path.
#include "board/FieldElement.h"
#include "board/FieldElementObject.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "ui/input/GamepadInputManager.h"

namespace game {

bool SelectionControl::IsOwnCharacter(FieldElementObject* avatar) const {
    PlayerStateControl* player = playerControlRef.get();
    // Compares the logic object behind the avatar, so a null avatar or a missing player gives
    // false.
    return avatar && player && avatar->CharacterLogic() == player;
}

FieldElement* SelectionControl::CharacterTile(FieldElementObject* avatar) const {
    CharacterStateControl* character = avatar ? avatar->CharacterLogic() : nullptr;
    return character ? character->characterFieldElement.get() : nullptr;
}

bool SelectionControl::AcceptsStep(const std::vector<FieldElement*>& current, FieldElement* candidate) {
    PlayerStateControl* player = playerControlRef.get();
    // Without a player every step is refused, whereas the path methods accept a step when no rule
    // is installed.
    return player && player->HandleValidateNewSelection(current, candidate);
}

void SelectionControl::BeginGamepadSelection() {
    // Set first, so that a later GetSelection keeps this path instead of clearing it.
    SetSelectionInProgress(true);
    if (GamepadInputManager* pad = GamepadInputManager::instance()) pad->TurnBegins(this);
    // If the tile is already in the path, it is cut back to that tile rather than added twice:
    // own, B, C becomes own.
    if (FieldElement* own = PlayerTile()) AddToSelection(own);
}

FieldElementObject* SelectionControl::PlayerAvatar() const {
    PlayerStateControl* player = playerControlRef.get();
    return player ? player->characterModelRef.get() : nullptr;
}

FieldElement* SelectionControl::PlayerTile() const {
    PlayerStateControl* player = playerControlRef.get();
    return player ? player->characterFieldElement.get() : nullptr;
}

// Appends without the neighbour test, the step rule or a duplicate check, and raises no event.
// Listeners learn of the tile with the next update.
void SelectionControl::SeedSelection(FieldElement* tile) {
    if (!tile) return;
    path.emplace_back(tile);
    lastSelected = tile;
}

}  // namespace game
