// UIMoveConfirm: opening over a tile, answering and giving the turn buttons back.
#include "hud/UIMoveConfirm.h"

#include "board/FieldElement.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/HudLevel.h"
#include "hud/UISmallWidgets.h"
#include "hud/UITransitionGame.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"

namespace game {

// Asks one yes/no question at a time over a tile. ActivateOnFieldElement sets the result to
// WAITING, holds the turn buttons back and opens the panel; a button click goes through Answer,
// which records YES or NO and closes everything through Deactivate. In between, LateUpdate places
// the bubble again each frame from the tile's position.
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
    // Places the bubble before the panel opens, so that it does not first show at the previous
    // tile. It must come after tile and activated are set, since LateUpdate returns early without
    // them.
    LateUpdate();
    if (UIRoundDamage* attack = roundDamage.get()) {
        HudLevel* level = HudLevel::Current();
        // The cast gives null when the current character is not a player, and Activate is then
        // called with null.
        attack->Activate(level ? dynamic_cast<PlayerStateControl*>(level->CurrentCharacter()) : nullptr);
    }
    if (UITransition* screen = panel.get()) screen->Activate();
}

void UIMoveConfirm::Deactivate() {
    if (activated) {
        // The player still waits for input: End Turn keeps the callback of this wait.
        if (UITransitionGame* hud = UITransitionGame::instance()) {
            // Only a button that was showing when the question opened is given back; one that was
            // hidden stays as it is.
            if (heldEndTurn) hud->endTurnButtonShown = true;
            if (heldWait) hud->waitButtonShown = true;
        }
    }
    heldEndTurn = heldWait = false;
    activated = false;
    tile.Reset();
    // Runs even when no question is open, so a repeated call is harmless to the buttons but still
    // closes a panel left activated.
    if (UITransition* screen = panel.get(); screen && screen->isActivated()) screen->Deactivate();
}

void UIMoveConfirm::LateUpdate() {
    FieldElement* target = tile.get();
    if (!activated || !target) return;
    // The locator is preferred as the anchor; a tile without one uses its own position.
    engine::Transform* locator = target->GetLocator();
    SetPositionFromWorldPosition((locator ? locator->position() : target->transform().position()) + offset);
}

void UIMoveConfirm::SetPositionFromWorldPosition(engine::Vec3 worldPosition) {
    engine::RectTransform* rect = bubble.get();
    engine::Camera* camera = engine::Camera::main();
    if (!rect || !camera) return;
    engine::RectTransform* parent = rect->parentRect();
    engine::Canvas* canvas = rect->gameObject()->GetComponentInParent<engine::Canvas>();
    if (!parent || !canvas) return;
    const engine::Vec3 screen = camera->WorldToScreenPoint(worldPosition);
    engine::Vec2 local;
    // The anchored position is relative to the parent rectangle, so the screen point is converted
    // into the parent's space through the root canvas. If the conversion fails the bubble stays
    // where it was.
    if (canvas->rootCanvas()->ScreenPointToLocal(*parent, {screen.x, screen.y}, local))
        rect->SetAnchoredPosition(local);
}

engine::Vec2 UIMoveConfirm::bubblePosition() const {
    const engine::RectTransform* rect = bubble.get();
    return rect ? rect->anchoredPosition() : engine::Vec2{};
}

void UIMoveConfirm::Answer(MoveConfirmResult answer) {
    // A stray button press while no question is open answers nothing.
    if (!activated || result != MoveConfirmResult::WAITING) return;
    // The result is set before closing, and Deactivate leaves it alone, so the answer can still be
    // read once the bubble is gone.
    result = answer;
    Deactivate();
}

VQZ_COMPONENT(UIMoveConfirm, game::MoveConfirmation) {
    VQZ_FIELDS(r, offset, buttonYes, buttonNo, panel, bubble, roundDamage);
    r.Operation("Yes", &UIMoveConfirm::Yes);
    r.Operation("No", &UIMoveConfirm::No);
}

}  // namespace game
