// TutorialGameTip: the tip's OK answer and the tips switch.
#include "hud/TutorialGameTip.h"

#include "engine/content/Reflection.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "save/SaveControl.h"
#include "ui/screens/HintSlot.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"

namespace game {

// Runs a pop-up that shows one message and reports once when the player presses OK. Awake connects
// the button and the toggle, Activate fills in the message and keeps the callback, and OkClicked
// hands that callback back and closes the screen. While open it holds a place among the hints,
// which it gives up on OK. The toggle writes to the save on its own, apart from the OK answer.
void TutorialGameTip::Awake() {
    if (UIButtonSimple* ok = buttonOK.get()) ok->clickEvents.Add(this, &TutorialGameTip::OkClicked);
    if (engine::Toggle* t = toggle.get())
        t->onValueChanged.AddListener(this, [this](bool) { ClickedToggle(); });
}

void TutorialGameTip::OnEnable() {
    RegisterInstance(this);
}

void TutorialGameTip::OnDisable() {
    ClearInstance(this);
}

void TutorialGameTip::Activate(const std::string& message, std::function<void()> closedCallback) {
    if (UITransition* screen = transition.get()) screen->Activate();
    HintSlot::Want(this, HintSlot::Rank::Lesson);
    if (engine::Text* text = messageText.get()) text->SetText(message);
    // Replaces any callback still waiting from an earlier opening, which then never runs.
    closed = std::move(closedCallback);
    const SaveControl* save = SaveControl::instance();
    // Set without a change event, so showing the tip never writes the save.
    if (engine::Toggle* t = toggle.get()) t->SetIsOnWithoutNotify(!(save && save->GetGameTipsDisabled()));
}

// One answer per opening: a second press while the pop-up closes does nothing.
void TutorialGameTip::OkClicked() {
    UITransition* screen = transition.get();
    if (screen && !screen->isActivated()) return;
    std::function<void()> callback = std::move(closed);
    // A moved-from std::function has no guaranteed content, so it is emptied by hand; the stored
    // callback can't run a second time.
    closed = nullptr;
    HintSlot::Drop(this);
    if (callback) callback();
    if (screen) {
        screen->Deactivate();
        HintSlot::DropWhileClosing(this, screen);
    }
}

// The toggle reads as "tips on" while the save holds "tips disabled", so the value is inverted:
// switched on stores false.
void TutorialGameTip::ClickedToggle() {
    const engine::Toggle* t = toggle.get();
    if (SaveControl* save = SaveControl::instance(); save && t) save->SetGameTipsDisabled(!t->isOn, true);
}

VQZ_COMPONENT(TutorialGameTip, engine::Component) {
    VQZ_FIELDS(r, transition, messageText, buttonOK, toggle);
    r.Operation("ClickedToggle", &TutorialGameTip::ClickedToggle);
}

}  // namespace game
