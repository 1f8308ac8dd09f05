// UIDifficulty: choosing the difficulty and closing the dialog.
#include "frontend/title/UIDifficulty.h"

#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "save/SaveControl.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

namespace game {

// Shows a two-way choice whose state lives in the save: the dialog keeps no copy, so a click or
// pad move writes the difficulty to SaveControl and SetButtonsPerDifficulty repaints from what it
// reads back. A choice therefore counts at once, and leaving with the pad's cancel keeps it.
// Activate refreshes the texts, stores the callback and takes the pad; Close gives the pad back
// and then runs that callback.
void UIDifficulty::Awake() {
    UITransition::Awake();
    if (UIButtonSimpleTintSwap* easy = buttonEasy.get()) {
        easy->clickEvents.Assign(this, &UIDifficulty::ClickedEasy);
    }
    if (UIButtonSimpleTintSwap* normal = buttonNormal.get()) {
        normal->clickEvents.Assign(this, &UIDifficulty::ClickedNormal);
    }
    if (engine::Text* t = titleText.get())
        t->SetText(engine::Localization::Get("Start/Settings/DifficultyTitle"));
    if (engine::Text* t = buttonEasyText.get()) t->SetText(engine::Localization::Get("Start/Settings/Easy"));
    if (engine::Text* t = buttonNormalText.get())
        t->SetText(engine::Localization::Get("Start/Settings/Normal"));
}

void UIDifficulty::OnDisable() {
    // Cleared only while it points to this dialog, so another one that has become current keeps
    // its place.
    if (current.get() == this) current.Reset();
    UnregisterChooser();
    // Covers a dialog disabled without Close, whose pad handlers would otherwise stay registered.
    LoseGamepadFocus();
}

void UIDifficulty::Activate(Action closeCallback) {
    Activate(engine::Localization::Get("Start/Settings/DifficultyTitle"), std::move(closeCallback));
}

void UIDifficulty::Activate(const std::string& titleString, Action closeCallback) {
    if (engine::Text* t = titleText.get()) t->SetText(titleString);
    // The language may have changed since the dialog was made.
    if (engine::Text* t = buttonEasyText.get()) t->SetText(engine::Localization::Get("Start/Settings/Easy"));
    if (engine::Text* t = buttonNormalText.get())
        t->SetText(engine::Localization::Get("Start/Settings/Normal"));
    UITransition::Activate();
    SetButtonsPerDifficulty();
    // Replaces any callback left from an earlier activation, which is then dropped without being
    // run.
    onClose = std::move(closeCallback);
    if (UIButtonSimple* close = closeButton.get()) close->clickEvents.Assign(this, &UIDifficulty::Close);
    TakeGamepadFocus();
}

void UIDifficulty::Close() {
    // The close button, submit and cancel all lead here; a press while the dialog is not active
    // must not run the callback.
    if (!isActivated()) return;
    Deactivate();
    // Taken out first, so a second press while the dialog closes runs nothing.
    Action action = std::move(onClose);
    // Cleared before the call, so a callback that opens this dialog again can store a new onClose
    // without losing it.
    onClose = nullptr;
    if (action) action();
}

// Hides the dialog and releases the pad but leaves onClose unrun; callers that need the callback
// must go through Close.
void UIDifficulty::Deactivate() {
    UITransition::Deactivate();
    LoseGamepadFocus();
}

void UIDifficulty::TakeGamepadFocus() {
    // Drops earlier registrations first, so activating twice does not make one pad move toggle
    // twice and end on the old choice.
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        // With two choices every direction means the same: switch to the other one. Keep this list
        // equal to the one in LoseGamepadFocus, or a handler stays behind.
        for (auto* e : {&pad->leftEvent, &pad->rightEvent, &pad->upEvent, &pad->downEvent,
                        &pad->dPadLeftEvent, &pad->dPadRightEvent, &pad->dPadUpEvent, &pad->dPadDownEvent})
            e->Add(this, &UIDifficulty::Toggle);
        pad->submitEvent.Add(this, &UIDifficulty::Close);
        pad->cancelEvent.Add(this, &UIDifficulty::Close);
    }
}

void UIDifficulty::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance()) {
        for (auto* e : {&pad->leftEvent, &pad->rightEvent, &pad->upEvent, &pad->downEvent,
                        &pad->dPadLeftEvent, &pad->dPadRightEvent, &pad->dPadUpEvent, &pad->dPadDownEvent})
            e->Remove(this, &UIDifficulty::Toggle);
        pad->submitEvent.Remove(this, &UIDifficulty::Close);
        pad->cancelEvent.Remove(this, &UIDifficulty::Close);
    }
}

void UIDifficulty::Toggle() {
    SaveControl* save = SaveControl::instance();
    if (!save || !isActivated()) return;
    // Any value other than Easy switches to Easy, so from Normal one move gives Easy and the next
    // gives Normal again.
    if (save->GetDifficulty() == SaveControl::Difficulty::Easy)
        ClickedNormal();
    else
        ClickedEasy();
}

void UIDifficulty::ClickedEasy() {
    if (SaveControl* save = SaveControl::instance()) save->SetDifficulty(SaveControl::Difficulty::Easy);
    SetButtonsPerDifficulty();
}

void UIDifficulty::ClickedNormal() {
    if (SaveControl* save = SaveControl::instance()) save->SetDifficulty(SaveControl::Difficulty::Normal);
    SetButtonsPerDifficulty();
}

void UIDifficulty::SetButtonsPerDifficulty() {
    SaveControl* save = SaveControl::instance();
    // With no save this is false, so Normal is shown as chosen.
    const bool easy = save && save->GetDifficulty() == SaveControl::Difficulty::Easy;
    // The chosen one takes no click; both show the choice the same way, by fill and letter colour together.
    for (auto [button, chosen] : {std::pair{buttonEasy.get(), easy}, std::pair{buttonNormal.get(), !easy}}) {
        if (!button) continue;
        // The chosen button is made non-interactable below; with the disabled colour off, it can
        // show buttonColorSelected instead.
        button->useDisabledColor = false;
        button->SetInteractable(!chosen);
        button->SetBaseColor(chosen ? buttonColorSelected : buttonColorUnselected);
    }
    if (engine::Text* t = buttonEasyText.get()) t->SetColor(easy ? textColorSelected : textColorUnselected);
    if (engine::Text* t = buttonNormalText.get()) t->SetColor(easy ? textColorUnselected : textColorSelected);
    if (engine::Text* t = descriptionText.get())
        t->SetText(engine::Localization::Get(easy ? "Start/Settings/EasyDescription"
                                                  : "Start/Settings/NormalDescription"));
}

VQZ_COMPONENT(UIDifficulty, UITransition) {
    VQZ_FIELDS(r, titleText, descriptionText, buttonEasy, buttonNormal, buttonEasyText, buttonNormalText,
               textColorSelected, textColorUnselected, buttonColorSelected, buttonColorUnselected, closeButton);
    r.Operation("Close", &UIDifficulty::Close);
}

}  // namespace game
