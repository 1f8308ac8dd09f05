// UIMapMessages: showing a message and confirming it.
#include "ui/screens/UIMapMessages.h"

#include "engine/content/Reflection.h"
#include "engine/ui/Text.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

void UIMapMessages::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* ok = okButton.get()) ok->clickEvents.Add(this, &UIMapMessages::Dismiss);
}

void UIMapMessages::ShowMessage(const std::string& title, const std::string& text, Callback action) {
    callback = std::move(action);
    if (engine::Text* t = titleLabel.get()) t->SetText(title);
    if (engine::Text* t = textLabel.get()) t->SetText(text);
    Activate();
}

void UIMapMessages::Dismiss() {
    // Taken out first: a second click while the box closes must not run the action again, and the action
    // may show the next message.
    Callback action = std::move(callback);
    callback = nullptr;
    if (action) action();
    Deactivate();
}

VQZ_COMPONENT(UIMapMessages, UITransition) {
    VQZ_FIELDS(r, titleLabel, textLabel, okButton);
    r.Operation("Dismiss", &UIMapMessages::Dismiss);
}

}  // namespace game
