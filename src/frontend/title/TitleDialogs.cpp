// The title dialogs: opening with texts and callbacks, the buttons, the pad's submit and cancel.
#include "frontend/title/TitleDialogs.h"

#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Screen.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionLevelLoad.h"
#include "frontend/settings/DisplayComponents.h"
#include "frontend/settings/ForceCameraRatio.h"
#include "level/AudioManager.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleRaw.h"

namespace game {

namespace {
// Opens the title's modal dialogs, takes the player's answer and runs what follows from it. Awake
// connects each dialog's buttons, and UITransition supplies the opening and closing. The message
// and confirmation boxes are shared: a caller passes a text and callbacks, which stay in the box
// until it is answered or opened anew. Both close before they run the callback, so a callback can
// open the same box again. The delete-all dialog ties the parts together: it clears the save and
// settings, then uses the message box to return to the title.
void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.get()) t->SetText(text);
}
// A template because the star buttons are of another type than the rest. A button that is not
// assigned is skipped, so a dialog may lack one.
template <typename T, typename F>
void OnClick(const engine::Ref<T>& button, UITransition* owner, F handler) {
    if (T* b = button.get()) b->clickEvents.Add(owner, handler);
}
}  // namespace

// Changes the language first and stores it only if the change was accepted, so a refused code
// leaves the earlier choice in place.
bool TitleLanguage::Choose(const std::string& code) {
    if (!engine::Localization::SetLanguage(code)) {
        engine::Log::Warning("TitleLanguage: '{}' is not a language of the game", code);
        return false;
    }
    // Stores the engine's own name for the language and not the code passed in, so the different
    // spellings that Choose accepts end up as one stored form.
    ZQPlayerPrefs::SetString(kSettingKey, engine::Localization::CurrentLanguage());
    ZQPlayerPrefs::Save();
    return true;
}

void TitleLanguage::ApplyStored() {
    // A language asked for on the command line holds for the run; the dialog may still change it.
    if (chosenForRun) return;
    // With nothing stored, or with a stored value that SetLanguage refuses, the title goes to
    // English; it does not keep the language that was current.
    const std::string stored = ZQPlayerPrefs::GetString(kSettingKey, "");
    if (stored.empty() || !engine::Localization::SetLanguage(stored))
        engine::Localization::SetLanguage("English");
}

// ---- Message box ----

void UITransitionTitleMessageDialog::Awake() {
    UITransition::Awake();
    OnClick(OkButton, this, [this] { HandleOK(); });
}

// Text and callback are in place before the box opens. A null OkHandler is allowed: OK then only
// closes the box.
void UITransitionTitleMessageDialog::Activate(const std::string& message, Action OkHandler) {
    SetText(MessageText, message);
    OkHandlerRef = std::move(OkHandler);
    UITransition::Activate();
}

void UITransitionTitleMessageDialog::HandleOK() {
    Deactivate();
    // Taken out first: a second press while it closes runs nothing, and the callback may open it again.
    Action action = std::move(OkHandlerRef);
    // A moved-from std::function has no guaranteed value, so it is emptied explicitly. This must
    // happen before the callback runs, or it would wipe a callback set by a reopening.
    OkHandlerRef = nullptr;
    if (action) action();
}

// ---- Confirmation box ----

void UITransitionTitleConfirmationDialog::Awake() {
    UITransition::Awake();
    OnClick(OkButton, this, [this] { HandleOK(); });
    OnClick(CancelButton, this, [this] { HandleCancel(); });
}

void UITransitionTitleConfirmationDialog::Activate() {
    SetText(MessageText, "");
    OkHandlerRef = nullptr;
    UITransition::Activate();
    TakeGamepadFocus();
}

// Replaces both callbacks of the previous question. Either may be null, and that answer then only
// closes the box.
void UITransitionTitleConfirmationDialog::Activate(const std::string& message, Action OkHandler,
                                                   Action cancelHandler) {
    SetText(MessageText, message);
    OkHandlerRef = std::move(OkHandler);
    cancelHandlerRef = std::move(cancelHandler);
    UITransition::Activate();
    TakeGamepadFocus();
}

// The pad is released here and not in the button handlers, so every way of closing the box lets go
// of it.
void UITransitionTitleConfirmationDialog::Deactivate() {
    UITransition::Deactivate();
    LoseGamepadFocus();
}

// Removes its handlers before adding them, so taking focus twice does not make one press count
// twice.
void UITransitionTitleConfirmationDialog::TakeGamepadFocus() {
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->submitEvent.Add(this, &UITransitionTitleConfirmationDialog::HandleOK);
        pad->cancelEvent.Add(this, &UITransitionTitleConfirmationDialog::HandleCancel);
    }
}

void UITransitionTitleConfirmationDialog::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance()) {
        pad->submitEvent.Remove(this, &UITransitionTitleConfirmationDialog::HandleOK);
        pad->cancelEvent.Remove(this, &UITransitionTitleConfirmationDialog::HandleCancel);
    }
}

void UITransitionTitleConfirmationDialog::HandleOK() {
    // A closed box answers nothing (a pad press after the box closed, a second click while it closes).
    if (!isActivated()) return;
    // Closing comes before the callback for two reasons: the callback may open this box for a new
    // question, which a later Deactivate would close, and it may hand the pad to another screen,
    // as the profile list does.
    Deactivate();
    // Runs a copy, because reopening the box from inside the callback replaces OkHandlerRef while
    // the function is still running.
    if (Action action = OkHandlerRef) action();
}

// Same order as HandleOK: check, close, then run a copy of the callback.
void UITransitionTitleConfirmationDialog::HandleCancel() {
    if (!isActivated()) return;
    Deactivate();
    if (Action action = cancelHandlerRef) action();
}

// ---- Quit ----

void UITransitionTitleConfirmQuit::Awake() {
    UITransition::Awake();
    OnClick(ConfirmButton, this, [this] { HandleConfirm(); });
    OnClick(CancelButton, this, [this] { HandleCancel(); });
}

void UITransitionTitleConfirmQuit::HandleConfirm() {
    Deactivate();
    StartRoutine(QuitRoutine(), "QuitRoutine");
}

// Waits quitDelay seconds, 0.66 unless the scene sets another value, and then asks the world to
// quit. Without a current world nothing is asked.
engine::Routine UITransitionTitleConfirmQuit::QuitRoutine() {
    co_await engine::WaitSeconds{quitDelay};
    engine::Log::Info("Quitting.");
    if (engine::World* world = engine::World::CurrentOrNull()) world->RequestQuit();
}

// ---- Delete all data ----

void UITransitionTitleDeleteAllDataConfirmation::Awake() {
    UITransition::Awake();
    OnClick(ConfirmButton, this, [this] { HandleConfirm(); });
    OnClick(CancelButton, this, [this] { HandleCancel(); });
}

// The order matters. The save and session are reset and written first, then the settings are
// deleted, and only then are the defaults applied, since these are read back from the emptied
// stores.
void UITransitionTitleDeleteAllDataConfirmation::HandleConfirm() {
    if (SaveControl* save = SaveControl::instance()) {
        save->DeleteAll();
        if (SessionSettings* settings = SessionSettings::instance()) settings->ResetAll();
        save->Save();
    }
    // The settings go with the save, and so do the copies the writes kept of both: nothing of the old data
    // may come back from a backup.
    ZQPlayerPrefs::DeleteAllWithBackups();
    ApplyFirstStartSettings();
    Deactivate();
    // The message still reads in the language the player had; the title then starts as it first did.
    if (auto* box = UITransitionTitleMessageDialog::instance())
        box->Activate(engine::Localization::Get("Start/Settings/DeleteDone"), [] {
            TitleLanguage::ApplyStored();
            if (UITransitionLevelLoad* loader = UITransitionLevelLoad::instance())
                loader->Activate(kTitleScene, false);
        });
}

void UITransitionTitleDeleteAllDataConfirmation::ApplyFirstStartSettings() {
    // What the running game took from the deleted settings goes back to the defaults a first start has.
    engine::Audio::SetMasterVolume(SaveControl::GetAudioVolume());
    engine::Audio::SetPlaylistMasterVolume(SaveControl::GetMusicVolume());
    AudioManager::ApplySoundSwitches(SaveControl::GetAudioEnabled(), SaveControl::GetMusicEnabled());
    // With the settings deleted the key is missing, so the frame rate becomes 60. In the same way
    // the camera ratio key reads 0, which is not 1, and the forced ratio is switched off.
    engine::Screen::SetTargetFrameRate(ZQPlayerPrefs::GetInt(FPSSetter::kFrameRateKey, 60));
    if (ForceCameraRatio* ratio = ForceCameraRatio::instance())
        if (ZQPlayerPrefs::GetInt(ForceCameraRatio::saveKey, 0) != 1) ratio->Deactivate();
}

// ---- Language ----

void UITransitionTitleLanguageSelectDialog::Awake() {
    UITransition::Awake();
    OnClick(EnglishButton, this, [this] { Choose("Setting language to English.", "en-US"); });
    OnClick(GermanButton, this, [this] { Choose("Setting language to German.", "de-DE"); });
    OnClick(FrenchButton, this, [this] { Choose("Setting language to French.", "fr-FR"); });
    OnClick(CancelButton, this, [this] { Deactivate(); });
}

// The dialog closes whether or not the language is accepted; the result of TitleLanguage::Choose
// is not used.
void UITransitionTitleLanguageSelectDialog::Choose(const char* log, const char* code) {
    Deactivate();
    engine::Log::Info("{}", log);
    TitleLanguage::Choose(code);
}

// ---- Star rating ----

void UITransitionTitleRating::Awake() {
    UITransition::Awake();
    // The back buttons are connected before the star count is checked, so a panel with the wrong
    // number of stars can still be closed.
    for (const auto& back : BackButtons) OnClick(back, this, [this] { Deactivate(); });
    if (StarButtons.size() != 5 || StarImages.size() != 5) {
        engine::Log::Error(
            "UITransitionTitleRatings - Expecting 5 stars buttons and images... But I don't have them.");
        return;
    }
    // n is captured by value, so each button keeps its own rating: StarButtons[0] gives 1 and
    // StarButtons[4] gives 5.
    for (int n = 1; n <= 5; ++n)
        OnClick(StarButtons[static_cast<size_t>(n - 1)], this, [this, n] { Rated(n); });
}

// Puts out the stars before opening, so an earlier rating is not shown again.
void UITransitionTitleRating::Activate() {
    for (const auto& image : StarImages)
        if (engine::Image* i = image.get()) i->SetEnabled(false);
    UITransition::Activate();
}

void UITransitionTitleRating::Rated(int stars) {
    engine::Log::Info("Rated {} stars!", stars);
    engine::Analytics::Send("review", {{"stars", std::to_string(stars)}});
    // Lights the stars from the first up to the rating. For 3 stars, indices 0, 1 and 2 are lit, 3
    // and 4 are not.
    for (size_t i = 0; i < StarImages.size(); ++i)
        if (engine::Image* image = StarImages[i].get()) image->SetEnabled(static_cast<int>(i) < stars);
    StartRoutine(CloseAfter(1.0f), "CloseAfter");
}

// Keeps the panel open for the given time, one second after a rating, so the lit stars can be seen
// before it closes.
engine::Routine UITransitionTitleRating::CloseAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Deactivate();
}

void UITransitionTitleAppStoreRating::Awake() {
    UITransition::Awake();
    OnClick(OKButton, this, [this] { Deactivate(); });
    OnClick(CancelButton, this, [this] { Deactivate(); });
}

void UITransitionTitleInfo::Awake() {
    UITransition::Awake();
    OnClick(BackButton, this, [this] { Deactivate(); });
}

void UITransitionTitleAchievements::Awake() {
    UITransition::Awake();
    OnClick(BackButton, this, [this] { Deactivate(); });
}

VQZ_COMPONENT(UITransitionTitleMessageDialog, UITransition) {
    VQZ_FIELDS(r, MessageText, OkButton);
    // Registered by name as well, so HandleOK can be reached without OkButton.
    r.Operation("HandleOK", &UITransitionTitleMessageDialog::HandleOK);
}
VQZ_COMPONENT(UITransitionTitleConfirmationDialog, UITransition) {
    VQZ_FIELDS(r, MessageText, OkButton, CancelButton);
}
VQZ_COMPONENT(UITransitionTitleConfirmQuit, UITransition) {
    VQZ_FIELDS(r, ConfirmButton, CancelButton, quitDelay);
}
VQZ_COMPONENT(UITransitionTitleDeleteAllDataConfirmation, UITransition) {
    VQZ_FIELDS(r, ConfirmButton, CancelButton);
}
VQZ_COMPONENT(UITransitionTitleLanguageSelectDialog, UITransition) {
    VQZ_FIELDS(r, EnglishButton, GermanButton, FrenchButton, CancelButton);
}
VQZ_COMPONENT(UITransitionTitleRating, UITransition) {
    VQZ_FIELDS(r, BackButtons, StarButtons, StarImages);
}
VQZ_COMPONENT(UITransitionTitleAppStoreRating, UITransition) {
    VQZ_FIELDS(r, OKButton, CancelButton);
}
VQZ_COMPONENT(UITransitionTitleInfo, UITransition) {
    VQZ_FIELDS(r, BackButton);
}
VQZ_COMPONENT(UITransitionTitleAchievements, UITransition) {
    VQZ_FIELDS(r, BackButton);
}

}  // namespace game
