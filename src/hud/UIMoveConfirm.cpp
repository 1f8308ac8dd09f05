// UIMoveConfirm: opening over a tile and answering.
#include "hud/UIMoveConfirm.h"

#include "board/FieldElement.h"
#include "engine/content/Reflection.h"
#include "hud/UITransitionGame.h"

namespace game {

void UIMoveConfirm::ActivateOnFieldElement(FieldElement* fieldElement) {
    result = MoveConfirmResult::WAITING;
    tile = fieldElement;
    activated = true;
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->DeactivateEndTurnButton();
}

void UIMoveConfirm::Deactivate() {
    activated = false;
    tile.Reset();
}

void UIMoveConfirm::Answer(MoveConfirmResult answer) {
    // A stray button press while no question is open answers nothing.
    if (!activated) return;
    result = answer;
    Deactivate();
}

VQZ_COMPONENT(UIMoveConfirm, game::MoveConfirmation) {
    r.Operation("Yes", &UIMoveConfirm::Yes);
    r.Operation("No", &UIMoveConfirm::No);
}

}  // namespace game
