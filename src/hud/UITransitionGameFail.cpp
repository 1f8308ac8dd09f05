// UITransitionGameFail: the two answers of the plain failure screen.
#include "hud/UITransitionGameFail.h"

#include "engine/content/Reflection.h"
#include "engine/ui/Text.h"
#include "ui/screens/UIButtonRectAnim.h"

namespace game {

// Connects the restart and quit buttons to two callbacks that the caller hands over on opening.
// Awake hooks up the buttons, Activate stores the callbacks and opens the screen, and a click runs
// the matching one and then closes it. Clicks are ignored while the screen is not activated.
void UITransitionGameFail::Awake() {
    UITransition::Awake();
    if (UIButtonRectAnim* b = restartButton.get())
        b->clickEvents.Add(this, &UITransitionGameFail::RestartClicked);
    if (UIButtonRectAnim* b = quitButton.get()) b->clickEvents.Add(this, &UITransitionGameFail::QuitClicked);
}

void UITransitionGameFail::Activate(Callback restartCallback, Callback quitCallback) {
    restart = std::move(restartCallback);
    quit = std::move(quitCallback);
    UITransition::Activate();
}

// Each answer is taken once: the screen closes and forgets both.
void UITransitionGameFail::RestartClicked() {
    if (!isActivated()) return;
    Callback callback = std::move(restart);
    // Both are emptied before the call, because the screen is still activated while the callback
    // runs and another click then finds nothing to call.
    restart = quit = nullptr;
    if (callback) callback();
    Deactivate();
}

void UITransitionGameFail::QuitClicked() {
    if (!isActivated()) return;
    Callback callback = std::move(quit);
    restart = quit = nullptr;
    if (callback) callback();
    Deactivate();
}

VQZ_COMPONENT(UITransitionGameFail, UITransition) {
    VQZ_FIELDS(r, failExplanation, restartButton, quitButton);
    r.Operation("RestartClicked", &UITransitionGameFail::RestartClicked);
    r.Operation("QuitClicked", &UITransitionGameFail::QuitClicked);
}

}  // namespace game
