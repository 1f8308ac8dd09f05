// UISkipLevel: opening the dialog and answering it.
#include "hud/UISkipLevel.h"

#include "engine/content/Reflection.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Ties two buttons to one pair of callbacks, of which at most one runs per opening. Activate
// stores the pair before showing the panel, and both buttons end in Answer.
void UISkipLevel::Awake() {
    UICardPanel::Awake();
    if (UIButtonSimple* yes = yesButton.get()) yes->clickEvents.Add(this, &UISkipLevel::Yes);
    if (UIButtonSimple* no = noButton.get()) no->clickEvents.Add(this, &UISkipLevel::No);
}

void UISkipLevel::Activate(Callback yesCallback, Callback noCallback) {
    onYes = std::move(yesCallback);
    onNo = std::move(noCallback);
    Show("", "");
}

// A second click after the panel has closed stops at the activation check, so it cannot answer
// twice.
void UISkipLevel::Answer(bool yes) {
    if (!isActivated()) return;
    Hide();
    // Moved out first: a callback may open the dialog again.
    Callback callback = std::move(yes ? onYes : onNo);
    // Clears the callback not chosen too, releasing whatever it captured.
    onYes = onNo = nullptr;
    if (callback) callback();
}

void UISkipLevel::Yes() {
    Answer(true);
}

void UISkipLevel::No() {
    Answer(false);
}

VQZ_COMPONENT(UISkipLevel, UICardPanel) {
    VQZ_FIELDS(r, yesButton, noButton);
    r.Operation("Yes", &UISkipLevel::Yes);
    r.Operation("No", &UISkipLevel::No);
}

}  // namespace game
