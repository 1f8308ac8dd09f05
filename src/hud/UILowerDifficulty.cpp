// UILowerDifficulty: opening the dialog, the choice of the lower difficulty and closing.
#include "hud/UILowerDifficulty.h"

#include "engine/content/Reflection.h"
#include "save/SaveControl.h"
#include "ui/screens/DifficultyChooser.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Holds one callback between Activate and the answer. No hides the dialog and runs it; Yes hides
// the dialog and passes it to the difficulty chooser or, with no chooser in the scene, sets Easy
// and runs it directly. Both answers are ignored while the dialog is not activated.
void UILowerDifficulty::Awake() {
    UICardPanel::Awake();
    if (UIButtonSimple* yes = yesButton.get()) yes->clickEvents.Add(this, &UILowerDifficulty::Yes);
    if (UIButtonSimple* no = noButton.get()) no->clickEvents.Add(this, &UILowerDifficulty::No);
}

void UILowerDifficulty::Activate(Callback callback) {
    onClosed = std::move(callback);
    Show("", "");
}

void UILowerDifficulty::Close() {
    if (!isActivated()) return;
    Hide();
    // The callback is moved to a local and the member cleared before the call, so a callback that
    // calls Activate again keeps the new one it stores. The explicit nullptr is needed because a
    // moved-from std::function has unspecified content.
    Callback callback = std::move(onClosed);
    onClosed = nullptr;
    if (callback) callback();
}

void UILowerDifficulty::Yes() {
    if (!isActivated()) return;
    Callback callback = std::move(onClosed);
    onClosed = nullptr;
    Hide();
    ShowDifficultyUI(std::move(callback));
}

void UILowerDifficulty::ShowDifficultyUI(Callback completedCallback) {
    if (DifficultyChooser* chooser = DifficultyChooser::Current()) {
        chooser->OpenChooser(std::move(completedCallback));
        return;
    }
    // A scene without the chooser still honours the Yes: Easy is the one difficulty below Normal.
    if (SaveControl* save = SaveControl::instance()) save->SetDifficulty(SaveControl::Difficulty::Easy);
    if (completedCallback) completedCallback();
}

void UILowerDifficulty::No() {
    Close();
}

VQZ_COMPONENT(UILowerDifficulty, UICardPanel) {
    VQZ_FIELDS(r, yesButton, noButton);
    r.Operation("Yes", &UILowerDifficulty::Yes);
    r.Operation("No", &UILowerDifficulty::No);
}

}  // namespace game
