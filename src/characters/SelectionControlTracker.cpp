// SelectionControl: what the input tracker asks of the player's selection: whose avatar is the player's,
// where characters stand, the path so far, the player's step rule and the gamepad path.
#include "board/FieldElement.h"
#include "board/FieldElementObject.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"

namespace game {

bool SelectionControl::IsOwnCharacter(FieldElementObject* avatar) const {
    PlayerStateControl* player = playerControlRef.get();
    return avatar && player && avatar->CharacterLogic() == player;
}

FieldElement* SelectionControl::CharacterTile(FieldElementObject* avatar) const {
    CharacterStateControl* character = avatar ? avatar->CharacterLogic() : nullptr;
    return character ? character->characterFieldElement.get() : nullptr;
}

bool SelectionControl::AcceptsStep(const std::vector<FieldElement*>& current, FieldElement* candidate) {
    PlayerStateControl* player = playerControlRef.get();
    return player && player->HandleValidateNewSelection(current, candidate);
}

void SelectionControl::BeginGamepadSelection() {
    SetSelectionInProgress(true);
    PlayerStateControl* player = playerControlRef.get();
    if (player && player->characterFieldElement) AddToSelection(player->characterFieldElement.get());
}

}  // namespace game
