// UIMoveConfirm: opening over a tile, answering and giving the turn buttons back.
#include "hud/UIMoveConfirm.h"

#include "board/FieldElement.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "hud/UILockToWorldTransform.h"
#include "hud/UITransitionGame.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"

namespace game {

void UIMoveConfirm::Awake() {
    result = MoveConfirmResult::INACTIVE;
    if (UIButtonSimple* yes = buttonYes.get()) yes->clickEvents.Add(this, &UIMoveConfirm::ClickYes);
    if (UIButtonSimple* no = buttonNo.get()) no->clickEvents.Add(this, &UIMoveConfirm::ClickNo);
}

void UIMoveConfirm::ActivateOnFieldElement(FieldElement* fieldElement) {
    result = MoveConfirmResult::WAITING;
    tile = fieldElement;
    if (!activated) {
        // Remembered once per question: a second opening must not take the hidden state for the real one.
        heldEndTurn = heldWait = false;
        if (UITransitionGame* hud = UITransitionGame::instance()) {
            heldEndTurn = hud->endTurnButtonShown;
            heldWait = hud->waitButtonShown;
            hud->DeactivateEndTurnButton();
            hud->HideWaitButton();
        }
    }
    activated = true;
    if (UILockToWorldTransform* lock = follow.get()) {
        engine::SceneObject* anchor = nullptr;
        if (fieldElement)
            anchor = fieldElement->terrainLocator ? fieldElement->terrainLocator.get() : fieldElement->gameObject();
        if (anchor) lock->Init(anchor, offset);
    }
    if (UITransition* screen = panel.get()) screen->Activate();
}

void UIMoveConfirm::Deactivate() {
    if (activated) {
        // The player still waits for input: End Turn keeps the callback of this wait.
        if (UITransitionGame* hud = UITransitionGame::instance()) {
            if (heldEndTurn) hud->endTurnButtonShown = true;
            if (heldWait) hud->waitButtonShown = true;
        }
    }
    heldEndTurn = heldWait = false;
    activated = false;
    tile.Reset();
    if (UILockToWorldTransform* lock = follow.get()) lock->Deactivate();
    if (UITransition* screen = panel.get(); screen && screen->isActivated()) screen->Deactivate();
}

void UIMoveConfirm::Answer(MoveConfirmResult answer) {
    // A stray button press while no question is open answers nothing.
    if (!activated || result != MoveConfirmResult::WAITING) return;
    result = answer;
    Deactivate();
}

VQZ_COMPONENT(UIMoveConfirm, game::MoveConfirmation) {
    VQZ_FIELDS(r, offset, buttonYes, buttonNo, panel, follow);
    r.Operation("Yes", &UIMoveConfirm::Yes);
    r.Operation("No", &UIMoveConfirm::No);
}

}  // namespace game
