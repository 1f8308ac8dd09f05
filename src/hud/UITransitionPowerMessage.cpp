// UITransitionPowerMessage: when the ready-power hint shows and when it is done with.
#include "hud/UITransitionPowerMessage.h"

#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/content/Reflection.h"
#include "hud/HudLevel.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"
#include "ui/screens/HintSlot.h"

namespace game {

// Shows and hides a hint from a routine that looks again each frame. ActivateAsNeeded clears
// openedInfoBox and starts Watch, which asks HintWanted, requests or gives up the HintSlot and
// opens the hint only while the slot is granted. Start listens to the power panel's
// completeEvents, and that handler sets the flag that ends the routine on its next pass.
void UITransitionPowerMessage::Start() {
    if (UITransitionPower* panel = UITransitionPower::instance())
        panel->completeEvents.Add(this, &UITransitionPowerMessage::SpecialPowerInfoOpened);
}

void UITransitionPowerMessage::SpecialPowerInfoOpened(CompletionType) {
    // Events from the power panel count only once this hint has been shown; earlier ones do not
    // end the watch.
    if (wasActivated) openedInfoBox = true;
}

bool UITransitionPowerMessage::HintWanted() {
    HudLevel* level = HudLevel::Current();
    // When the current character is not a player the cast gives null and no hint is wanted.
    auto* player = level ? dynamic_cast<PlayerStateControl*>(level->CurrentCharacter()) : nullptr;
    if (!player || player->state != CharacterStateControl::State::EvaluateTurn) return false;
    const UITransitionGame* hud = UITransitionGame::instance();
    if (!hud || !hud->isActivated()) return false;
    if (const SelectionControl* selection = player->selectionControlRef.get();
        selection && selection->selectionInProgress())
        return false;
    const SpecialPowerControl* powers = player->specialPowerControl.get();
    if (!powers) return false;
    // One ready power is enough, and empty references are passed over.
    for (const auto& power : powers->specialPowers)
        if (SpecialPower* p = power.get(); p && p->IsReady()) return true;
    return false;
}

void UITransitionPowerMessage::ActivateAsNeeded() {
    openedInfoBox = false;
    // The previous watcher is stopped first, so two routines never drive the same hint.
    StopRoutine(watching);
    watching = StartRoutine(Watch(), "ActivateAsNeeded");
}

engine::Routine UITransitionPowerMessage::Watch() {
    while (true) {
        // Tested before the slot is requested, so the last pass cannot claim it again. The slot is
        // given up here because nothing would do so after co_return.
        if (openedInfoBox) {
            HintSlot::Drop(this);
            if (isActivated()) {
                Deactivate();
                HintSlot::DropWhileClosing(this, this);
            }
            co_return;
        }
        const bool wanted = HintWanted();
        if (wanted)
            HintSlot::Want(this, HintSlot::Rank::PowerReady);
        else
            HintSlot::Drop(this);
        // Asking is not enough: a wanted hint stays closed until the slot is granted, and the
        // request is repeated each frame.
        if (wanted && HintSlot::Granted(this)) {
            if (!isActivated()) {
                Activate();
                wasActivated = true;
            }
        } else if (isActivated()) {
            // Reached both when the hint is no longer wanted and when it is wanted but does not
            // hold the slot.
            Deactivate();
            HintSlot::DropWhileClosing(this, this);
        }
        co_await engine::NextFrame{};
    }
}

VQZ_COMPONENT(UITransitionPowerMessage, UITransition) {
    VQZ_FIELDS(r, openedInfoBox, wasActivated);
    r.Operation("ActivateAsNeeded", &UITransitionPowerMessage::ActivateAsNeeded);
}

}  // namespace game
