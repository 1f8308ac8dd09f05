// The timed confirmation of a new resolution.
#include "frontend/title/UITitleConfirmResolutionTimedRevert.h"

#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "frontend/title/UITransitionPCMacSettings.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Runs a countdown during which a new resolution must be confirmed, and otherwise puts the old one
// back. Activate closes the settings screen and starts the timer, and Update counts it down and
// reverts at zero. The buttons, the pad and the timer all end in the two Handle methods, where
// isCountingDown lets the first answer win. Both lead to Deactivate, which saves and opens the
// settings screen again.
VQZ_COMPONENT(UITitleConfirmResolutionTimedRevert, UITransition) {
    VQZ_FIELDS(r, confirmButton, revertResButton, revertText, timeOut);
}

// Replaces each "XX" with the rounded seconds: "Back in XX" with 9.6 left becomes "Back in 10",
// and with 2.5 left "Back in 2". The search goes on behind the inserted digits, so several markers
// are filled in one pass.
std::string UITitleConfirmResolutionTimedRevert::CountdownText(const std::string& revertString,
                                                               float secondsLeft) {
    std::string text = revertString;
    const std::string seconds = std::to_string(engine::Mathf::RoundToInt(secondsLeft));
    for (std::size_t at = text.find("XX"); at != std::string::npos; at = text.find("XX", at + seconds.size()))
        text.replace(at, 2, seconds);
    return text;
}

void UITitleConfirmResolutionTimedRevert::Awake() {
    UITransition::Awake();
    isCountingDown = false;
    if (UIButtonSimple* b = confirmButton.get())
        b->clickEvents.Add(this, [this] { HandleConfirmResolution(); });
    if (UIButtonSimple* b = revertResButton.get())
        b->clickEvents.Add(this, [this] { HandleRevertResolution(); });
    // The text is kept as a template, because ShowCountdown overwrites the label and its markers
    // with digits.
    if (engine::Text* t = revertText.get()) revertString = t->text();
}

// The template is read again only while it has no "XX". Once it has one it must be kept, as the
// label may by then show the digits of an earlier countdown.
void UITitleConfirmResolutionTimedRevert::Activate() {
    if (UITransitionPCMacSettings* settings = UITransitionPCMacSettings::instance();
        settings && settings->isActivated() && settings->isActiveAndEnabled())
        settings->Deactivate();
    // The scene's text may be localised only after this screen was created.
    if (engine::Text* t = revertText.get(); t && revertString.find("XX") == std::string::npos)
        revertString = t->text();
    isCountingDown = true;
    timer = static_cast<float>(timeOut);
    // The label is written before the screen opens, so it does not show the last countdown's
    // number at first.
    ShowCountdown();
    UITransition::Activate();
    TakeGamepadFocus();
}

void UITitleConfirmResolutionTimedRevert::ShowCountdown() {
    if (engine::Text* t = revertText.get()) t->SetText(CountdownText(revertString, timer));
}

// The text is rounded but the end is not: at 0.4 seconds it already shows 0, and the revert comes
// when the timer itself reaches zero.
void UITitleConfirmResolutionTimedRevert::Update() {
    if (!isCountingDown || !isActivated()) return;
    timer -= static_cast<float>(engine::Time::deltaTime());
    ShowCountdown();
    if (timer <= 0.0f) HandleRevertResolution();
}

// Clearing the flag first makes later answers, such as a cancel in the same frame, do nothing.
void UITitleConfirmResolutionTimedRevert::HandleConfirmResolution() {
    if (!isCountingDown) return;
    isCountingDown = false;
    // Only a confirmed window is the next start's: a game that ends while counting keeps the old one.
    if (UITransitionPCMacSettings* settings = UITransitionPCMacSettings::instance())
        settings->KeepNewResolution();
    Deactivate();
}

void UITitleConfirmResolutionTimedRevert::HandleRevertResolution() {
    if (!isCountingDown) return;
    isCountingDown = false;
    RevertResolution();
}

// Does not look at the countdown flag; HandleRevertResolution does that before it calls. The
// window is put back before Deactivate opens the settings screen.
void UITitleConfirmResolutionTimedRevert::RevertResolution() {
    if (UITransitionPCMacSettings* settings = UITransitionPCMacSettings::instance())
        settings->RevertToPreviousResolution();
    Deactivate();
}

// The settings screen is activated last, after this one has released the pad's submit and cancel,
// so one press is not answered by both.
void UITitleConfirmResolutionTimedRevert::Deactivate() {
    if (SaveControl* save = ZQAchievements::ChosenSave()) save->Save();
    UITransition::Deactivate();
    LoseGamepadFocus();
    if (UITransitionPCMacSettings* settings = UITransitionPCMacSettings::instance()) settings->Activate();
}

// Removing first keeps a repeated call from registering the handlers twice.
void UITitleConfirmResolutionTimedRevert::TakeGamepadFocus() {
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->submitEvent.Add(this, &UITitleConfirmResolutionTimedRevert::HandleConfirmResolution);
        pad->cancelEvent.Add(this, &UITitleConfirmResolutionTimedRevert::HandleRevertResolution);
    }
}

void UITitleConfirmResolutionTimedRevert::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance()) {
        pad->submitEvent.Remove(this, &UITitleConfirmResolutionTimedRevert::HandleConfirmResolution);
        pad->cancelEvent.Remove(this, &UITitleConfirmResolutionTimedRevert::HandleRevertResolution);
    }
}

}  // namespace game
