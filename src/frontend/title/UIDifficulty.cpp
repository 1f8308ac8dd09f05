// UIDifficulty: choosing the difficulty and closing the dialog.
#include "frontend/title/UIDifficulty.h"

#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "save/SaveControl.h"
#include "ui/input/FocusFrame.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

namespace game {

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
    if (current.get() == this) current.Reset();
    UnregisterChooser();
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
    onClose = std::move(closeCallback);
    if (UIButtonSimple* close = closeButton.get()) close->clickEvents.Assign(this, &UIDifficulty::Close);
    TakeGamepadFocus();
}

void UIDifficulty::Close() {
    if (!isActivated()) return;
    Deactivate();
    // Taken out first, so a second press while the dialog closes runs nothing.
    Action action = std::move(onClose);
    onClose = nullptr;
    if (action) action();
}

void UIDifficulty::Deactivate() {
    UITransition::Deactivate();
    LoseGamepadFocus();
}

void UIDifficulty::TakeGamepadFocus() {
    LoseGamepadFocus();
    onDone = false;
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->leftEvent.Add(this, &UIDifficulty::KeyLeft);
        pad->dPadLeftEvent.Add(this, &UIDifficulty::KeyLeft);
        pad->rightEvent.Add(this, &UIDifficulty::KeyRight);
        pad->dPadRightEvent.Add(this, &UIDifficulty::KeyRight);
        pad->upEvent.Add(this, &UIDifficulty::KeyUp);
        pad->dPadUpEvent.Add(this, &UIDifficulty::KeyUp);
        pad->downEvent.Add(this, &UIDifficulty::KeyDown);
        pad->dPadDownEvent.Add(this, &UIDifficulty::KeyDown);
        pad->nextEvent.Add(this, &UIDifficulty::KeyNext);
        pad->submitEvent.Add(this, &UIDifficulty::Close);
        pad->cancelEvent.Add(this, &UIDifficulty::Close);
        pad->gamepadEnabledEvents.Add(this, &UIDifficulty::ShowFocus);
        if (pad->gamepadInputEnabled) ShowFocus();
    }
}

void UIDifficulty::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance()) {
        pad->leftEvent.Remove(this, &UIDifficulty::KeyLeft);
        pad->dPadLeftEvent.Remove(this, &UIDifficulty::KeyLeft);
        pad->rightEvent.Remove(this, &UIDifficulty::KeyRight);
        pad->dPadRightEvent.Remove(this, &UIDifficulty::KeyRight);
        pad->upEvent.Remove(this, &UIDifficulty::KeyUp);
        pad->dPadUpEvent.Remove(this, &UIDifficulty::KeyUp);
        pad->downEvent.Remove(this, &UIDifficulty::KeyDown);
        pad->dPadDownEvent.Remove(this, &UIDifficulty::KeyDown);
        pad->nextEvent.Remove(this, &UIDifficulty::KeyNext);
        pad->submitEvent.Remove(this, &UIDifficulty::Close);
        pad->cancelEvent.Remove(this, &UIDifficulty::Close);
        pad->gamepadEnabledEvents.Remove(this, &UIDifficulty::ShowFocus);
    }
    FocusFrame::Hide(framed.get());
    framed = nullptr;
}

void UIDifficulty::ShowFocus() {
    if (!isActivated()) return;
    SaveControl* save = SaveControl::instance();
    const bool easy = save && save->GetDifficulty() == SaveControl::Difficulty::Easy;
    UIButtonSimple* on = onDone ? closeButton.get()
                         : easy ? static_cast<UIButtonSimple*>(buttonEasy.get())
                                : static_cast<UIButtonSimple*>(buttonNormal.get());
    engine::SceneObject* now = on ? on->gameObject() : nullptr;
    if (now == framed.get()) return;
    FocusFrame::Hide(framed.get());
    framed = now;
    FocusFrame::Show(now);
}

void UIDifficulty::KeyLeft() {
    if (!onDone) ClickedEasy();
    ShowFocus();
}

void UIDifficulty::KeyRight() {
    if (!onDone) ClickedNormal();
    ShowFocus();
}

void UIDifficulty::KeyUp() {
    onDone = false;
    ShowFocus();
}

void UIDifficulty::KeyDown() {
    onDone = true;
    ShowFocus();
}

void UIDifficulty::KeyNext() {
    // Forward through Easy, Normal and Done, choosing on the way.
    SaveControl* save = SaveControl::instance();
    const bool easy = save && save->GetDifficulty() == SaveControl::Difficulty::Easy;
    if (onDone) {
        onDone = false;
        ClickedEasy();
    } else if (easy) {
        ClickedNormal();
    } else {
        onDone = true;
    }
    ShowFocus();
}

void UIDifficulty::Toggle() {
    SaveControl* save = SaveControl::instance();
    if (!save || !isActivated()) return;
    if (save->GetDifficulty() == SaveControl::Difficulty::Easy)
        ClickedNormal();
    else
        ClickedEasy();
}

void UIDifficulty::ClickedEasy() {
    if (SaveControl* save = SaveControl::instance()) save->SetDifficulty(SaveControl::Difficulty::Easy);
    SetButtonsPerDifficulty();
    if (framed) ShowFocus();
}

void UIDifficulty::ClickedNormal() {
    if (SaveControl* save = SaveControl::instance()) save->SetDifficulty(SaveControl::Difficulty::Normal);
    SetButtonsPerDifficulty();
    if (framed) ShowFocus();
}

void UIDifficulty::SetButtonsPerDifficulty() {
    SaveControl* save = SaveControl::instance();
    const bool easy = save && save->GetDifficulty() == SaveControl::Difficulty::Easy;
    // The chosen one takes no click; both show the choice the same way, by fill and letter colour together.
    for (auto [button, chosen] : {std::pair{buttonEasy.get(), easy}, std::pair{buttonNormal.get(), !easy}}) {
        if (!button) continue;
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
