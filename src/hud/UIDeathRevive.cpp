// UIDeathRevive: the dialog's answers; the revive answer is refused.
#include "hud/UIDeathRevive.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/screens/UIButtonRectAnim.h"

namespace game {

// Shows the dialog and lets a coroutine poll chosenResponse each frame until it leaves -1. Cancel
// is what sets it here; Revive only logs and leaves the wait running. Awake wires both buttons but
// hides the revive one.
void UIDeathRevive::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonRectAnim* revive = reviveButton.get()) {
        revive->clickEvents.Add(this, &UIDeathRevive::Revive);
        revive->gameObject()->SetActive(false);
    }
    if (UIButtonRectAnim* cancel = cancelButton.get()) cancel->clickEvents.Add(this, &UIDeathRevive::Cancel);
}

void UIDeathRevive::OnEnable() {
    // OnDisable clears the instance and Awake runs only once, so switching the object back on has
    // to register it again.
    if (!storedInstance()) RegisterInstance(this);
}

void UIDeathRevive::Activate() {
    showing = true;
    UITransition::Activate();
}

void UIDeathRevive::Deactivate() {
    // showing drops only after the base has run, the reverse of Activate, so it stays true
    // throughout both base calls.
    UITransition::Deactivate();
    showing = false;
}

void UIDeathRevive::Revive() {
    engine::Log::Warning("UIDeathRevive: reviving is not part of the game; the offer stays open");
}

engine::Routine UIDeathRevive::WaitForResponse() {
    Activate();
    while (chosenResponse == -1) co_await engine::NextFrame{};
    Deactivate();
}

VQZ_COMPONENT(UIDeathRevive, UITransition) {
    VQZ_FIELDS(r, titleLabel, textLabel, reviveButton, cancelButton, dismissTimer, chosenResponse, showing,
               alreadyShownThisLevel, numRevivalsRemaining, reviveCost);
    r.Operation("Revive", &UIDeathRevive::Revive);
    r.Operation("Cancel", &UIDeathRevive::Cancel);
}

}  // namespace game
