// The desktop settings screen: each control's action, the resolution change and its gamepad navigation.
#include "frontend/title/UITransitionPCMacSettings.h"

#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "frontend/settings/DisplaySettings.h"
#include "frontend/settings/SoundSettings.h"
#include "frontend/title/TitleDialogs.h"
#include "frontend/title/TitleScreen.h"
#include "frontend/title/UIDifficulty.h"
#include "frontend/title/UITitleConfirmResolutionTimedRevert.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/input/ButtonNavigationHelper.h"
#include "ui/input/CurrentUIIndicator.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UICanvasScaler.h"

namespace game {

// Connects the desktop settings controls to the audio, display and save code. Awake attaches the
// listeners, Activate fills the lists and shows the current values, and Deactivate stores the
// volumes and saves. Most controls act at once, but resolution and fullscreen wait for the set
// button: SetSelectedResolution applies them, after which KeepNewResolution stores the change or
// RevertToPreviousResolution undoes it. On the gamepad, currentUIIndicator and
// currentButtonNavHelper together track the focused control and have to move as a pair.
VQZ_COMPONENT(UITransitionPCMacSettings, UITransition) {
    VQZ_FIELDS(r, audioToggle, musicToggle, gameTipsToggle, fullscreenToggle, blurFXToggle, audioSlider,
               musicSlider, resolutionDropdown, qualityDropdown, antialiasingDropdown, setResolutionButton,
               SelectLanguageButton, difficultyButton, BackButton, DeleteAllDataButton, currentUIIndicator);
    r.Operation("PlayVolumeTestSound", &UITransitionPCMacSettings::PlayVolumeTestSound);
}

namespace {
void SetInteractable(const engine::Ref<engine::Toggle>& toggle, bool on) {
    if (engine::Toggle* t = toggle.get()) t->SetInteractable(on);
}
}  // namespace

void UITransitionPCMacSettings::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* b = BackButton.get()) b->clickEvents.Add(this, [this] { HandleBack(); });
    if (UIButtonSimple* b = SelectLanguageButton.get())
        b->clickEvents.Add(this, [this] { HandleSelectLanguage(); });
    if (UIButtonSimple* b = difficultyButton.get()) b->clickEvents.Add(this, [this] { ClickDifficulty(); });
    if (UIButtonSimple* b = setResolutionButton.get())
        b->clickEvents.Add(this, [this] { SetSelectedResolution(); });
    if (engine::Dropdown* d = resolutionDropdown.get())
        d->onValueChanged.AddListener(this, [this](int i) { NewResolutionSelected(i); });
    if (engine::Dropdown* d = qualityDropdown.get())
        d->onValueChanged.AddListener(this, [this](int i) { NewQualitySelected(i); });
    if (engine::Dropdown* d = antialiasingDropdown.get())
        d->onValueChanged.AddListener(this, [this](int i) { NewAntialiasingSelected(i); });
    if (engine::Toggle* t = fullscreenToggle.get())
        t->onValueChanged.AddListener(this, [this](bool on) { NewFullscreenSelected(on); });
    if (engine::Toggle* t = blurFXToggle.get())
        t->onValueChanged.AddListener(this, [this](bool on) { BlurFXToggled(on); });
    if (engine::Toggle* t = gameTipsToggle.get())
        t->onValueChanged.AddListener(this, [this](bool) { GameTipsToggled(); });
    // The switches act only while the screen is open, so setting them from the stored values is silent.
    if (engine::Toggle* t = audioToggle.get())
        t->onValueChanged.AddListener(this, [this](bool on) {
            if (isActivated()) SoundSettings::SetEffectsEnabled(on, "titleSetSFX");
        });
    if (engine::Toggle* t = musicToggle.get())
        t->onValueChanged.AddListener(this, [this](bool on) {
            if (isActivated()) SoundSettings::SetMusicEnabled(on, "titleSetMusic");
        });
    if (engine::Slider* s = audioSlider.get())
        s->onValueChanged.AddListener(this, [this](float v) { AudioVolumeChanged(v); });
    if (engine::Slider* s = musicSlider.get())
        s->onValueChanged.AddListener(this, [this](float v) { MusicVolumeChanged(v); });
    // These toggles stay locked until Activate opens them, and Deactivate locks them again.
    SetTogglesInteractable(false);
}

void UITransitionPCMacSettings::SetTogglesInteractable(bool on) {
    // The list holds the addresses of the Ref members, so the loop works on the members without
    // copying them.
    for (const auto* toggle : {&fullscreenToggle, &audioToggle, &musicToggle, &gameTipsToggle})
        SetInteractable(*toggle, on);
}

void UITransitionPCMacSettings::OnEnable() {
    UITransition::OnEnable();
    // The language dialog opens over this screen: its lists follow a new language at once.
    languageChange.Listen(this, [this] {
        // A closed screen can ignore the change, since Activate rebuilds the lists anyway.
        if (isActivated()) FillChoiceLists();
    });
}

void UITransitionPCMacSettings::OnDisable() {
    languageChange.Stop();
    ClearInstance(this);
    UITransition::OnDisable();
}

// Rebuilds both lists in the current language. Each name becomes a key such as
// "Start/Settings/Antialiasing/Fast", and the order must not change, because an entry's position
// is itself the setting: None is 0, Fast 1 and Good 2.
void UITransitionPCMacSettings::FillChoiceLists() {
    auto fill = [](engine::Dropdown* list, const std::string& category,
                   const std::vector<std::string>& names) {
        if (!list) return;
        std::vector<std::string> shown;
        for (const std::string& name : names) shown.push_back(engine::Localization::Get(category + name));
        list->ClearOptions();
        list->AddOptions(shown);
    };
    fill(qualityDropdown.get(), "Start/Settings/Quality/", engine::QualitySettings::names());
    fill(antialiasingDropdown.get(), "Start/Settings/Antialiasing/", {"None", "Fast", "Good"});
    // Replacing the options does not bring back the selection, so the value in force is set again,
    // silently, and the visible caption redrawn.
    if (engine::Dropdown* d = qualityDropdown.get()) {
        d->SetValueWithoutNotify(engine::QualitySettings::GetQualityLevel());
        d->RefreshShownValue();
    }
    if (engine::Dropdown* d = antialiasingDropdown.get()) {
        d->SetValueWithoutNotify(static_cast<int>(SaveControl::GetAntialiasingSetting()));
        d->RefreshShownValue();
    }
}

void UITransitionPCMacSettings::Activate() {
    UITransition::Activate();
    // The size and mode at opening are the first values to go back to; SetSelectedResolution takes
    // them anew just before a change.
    previousWidth = engine::Screen::width();
    previousHeight = engine::Screen::height();
    previousWasFullscreen = engine::Screen::fullScreen();
    if (engine::Dropdown* d = resolutionDropdown.get()) {
        d->ClearOptions();
        d->AddOptions(DisplaySettings::ResolutionOptions(engine::Screen::resolutions()));
        // The last choice stands unless the current size is in the list.
        if (currentResolutionIndex >= 0 && currentResolutionIndex < static_cast<int>(d->options.size()))
            d->SetValueWithoutNotify(currentResolutionIndex);
    }
    // The lists have to be filled before Refresh, which selects entries by index and searches the
    // resolution options by text.
    FillChoiceLists();
    SetTogglesInteractable(true);
    Refresh();
    TakeGamepadFocus();
    // With a pad in use, focus starts on the resolution list. The indicator and the navigation
    // helper are both set to it, because MoveFocus takes its next step from the helper, not from
    // the indicator.
    if (PadEnabled())
        if (engine::Dropdown* d = resolutionDropdown.get()) {
            if (CurrentUIIndicator* indicator = currentUIIndicator.get()) indicator->MoveTo(d->gameObject());
            currentButtonNavHelper = d->gameObject()->GetComponent<ButtonNavigationHelper>();
        }
}

void UITransitionPCMacSettings::Refresh() {
    // Everything in Refresh is set without notifying, so showing a stored value does not run the
    // listener that would apply it again.
    if (engine::Slider* s = audioSlider.get()) s->SetValueWithoutNotify(SaveControl::GetAudioVolume());
    if (engine::Slider* s = musicSlider.get()) s->SetValueWithoutNotify(SaveControl::GetMusicVolume());
    auto show = [](const engine::Ref<engine::Toggle>& ref, bool on) {
        if (engine::Toggle* t = ref.get()) t->SetIsOnWithoutNotify(on);
    };
    show(audioToggle, SaveControl::GetAudioEnabled());
    show(musicToggle, SaveControl::GetMusicEnabled());
    // The save holds "disabled" while the toggle means "enabled", hence the negation; the game
    // tips below work the same way.
    show(blurFXToggle, !SaveControl::GetCameraBlurDisabled());
    // Game tips belong to the chosen save. With no save chosen, the toggle shows them as on.
    SaveControl* save = ZQAchievements::ChosenSave();
    show(gameTipsToggle, !(save && save->GetGameTipsDisabled()));
    show(fullscreenToggle, engine::Screen::fullScreen());
    if (engine::Dropdown* d = qualityDropdown.get())
        d->SetValueWithoutNotify(engine::QualitySettings::GetQualityLevel());
    if (engine::Dropdown* d = antialiasingDropdown.get())
        d->SetValueWithoutNotify(static_cast<int>(SaveControl::GetAntialiasingSetting()));
    if (engine::Dropdown* d = resolutionDropdown.get()) {
        // The current size is found by comparing text, so the options need the exact format of
        // ResolutionText. The first match wins; without one, the index and the shown entry stay as
        // they were.
        const std::string current =
            DisplaySettings::ResolutionText(engine::Screen::width(), engine::Screen::height());
        for (std::size_t i = 0; i < d->options.size(); ++i)
            if (d->options[i].text == current) {
                d->SetValueWithoutNotify(static_cast<int>(i));
                currentResolutionIndex = static_cast<int>(i);
                break;
            }
    }
}

void UITransitionPCMacSettings::Deactivate() {
    // Dragging a slider only changes the live volume; the values are stored here on closing. Both
    // sliders must exist, or neither volume is stored.
    if (engine::Slider* a = audioSlider.get())
        if (engine::Slider* m = musicSlider.get()) SoundSettings::StoreVolumes(a->value, m->value);
    SaveControl::SaveAll();
    SetTogglesInteractable(false);
    LoseGamepadFocus();
    UITransition::Deactivate();
}

void UITransitionPCMacSettings::HandleBack() {
    Deactivate();
    // Focus passes to the title only after Deactivate has removed this screen's pad handlers, so
    // one press is not handled by both.
    if (TitleScreen* title = TitleScreen::instance()) title->TakeGamepadFocus();
}

void UITransitionPCMacSettings::HandleSelectLanguage() {
    // This screen stays open underneath, and its language listener refills the lists when the
    // choice changes.
    if (engine::World* world = engine::World::CurrentOrNull())
        if (auto* dialog = world->FindObjectOfType<UITransitionTitleLanguageSelectDialog>())
            dialog->Activate();
}

void UITransitionPCMacSettings::ClickDifficulty() {
    // Closing first stores the volumes and releases the pad before the difficulty dialog opens.
    // The dialog's callback opens this screen again, provided the Ref still finds it.
    Deactivate();
    engine::Ref<UITransitionPCMacSettings> self(this);
    if (UIDifficulty* dialog = UIDifficulty::instance())
        dialog->Activate([self] {
            if (UITransitionPCMacSettings* screen = self.get()) screen->Activate();
        });
}

void UITransitionPCMacSettings::NewResolutionSelected(int newIndex) {
    // Selecting an entry only moves the indices; the display is untouched until the set button.
    // Going from entry 2 to entry 4 leaves 2 as previous and 4 as current.
    previousResolutionIndex = currentResolutionIndex;
    currentResolutionIndex = newIndex;
    engine::Log::Info("new resolution selected: {}", newIndex);
    if (engine::Dropdown* d = resolutionDropdown.get()) d->RefreshShownValue();
}

void UITransitionPCMacSettings::SetSelectedResolution() {
    engine::Dropdown* d = resolutionDropdown.get();
    // The index is kept apart from the list, so it is checked against the present options before
    // it is used to read one.
    if (!d || currentResolutionIndex < 0 || currentResolutionIndex >= static_cast<int>(d->options.size()))
        return;
    const std::string text = d->options[static_cast<std::size_t>(currentResolutionIndex)].text;
    engine::Log::Info("{}", text);
    int width = 0, height = 0;
    // The numbers are read back out of the option's text. Text that cannot be parsed leaves the
    // display and the remembered sizes unchanged.
    if (!DisplaySettings::ParseResolutionText(text, width, height)) {
        engine::Log::Error("Error setting resolution: {}", text);
        return;
    }
    // Taken again right before the change, because the window may have been resized since the
    // screen opened.
    previousWidth = engine::Screen::width();
    previousHeight = engine::Screen::height();
    previousWasFullscreen = engine::Screen::fullScreen();
    engine::Log::Info("setting resolution: {}x{}", width, height);
    // This is where the fullscreen toggle takes effect; without a toggle the present mode is kept.
    const bool fullscreen = fullscreenToggle ? fullscreenToggle->isOn : previousWasFullscreen;
    // Remembered for KeepNewResolution, because nothing is stored until the new size is confirmed.
    requestedWidth = width;
    requestedHeight = height;
    requestedFullscreen = fullscreen;
    StartRoutine(SetResolutionRoutine(width, height, fullscreen), "SetResolutionRoutine");
    Deactivate();
    if (UITitleConfirmResolutionTimedRevert* confirm = UITitleConfirmResolutionTimedRevert::instance())
        confirm->Activate();
}

// Applying and reverting both run this routine, so the canvases are rescaled in either direction.
engine::Routine UITransitionPCMacSettings::SetResolutionRoutine(int width, int height, bool fullscreen) {
    engine::Screen::SetResolution(width, height, fullscreen);
    // The toolkit's canvas scalers follow the screen's size on their own; the fixed-height canvases are told.
    UICanvasScaler::UpdateAll(width, height);
    // The two frames let the window settle.
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
}

void UITransitionPCMacSettings::RevertToPreviousResolution() {
    // Puts back the list index as well as the display. After a change from 1280x720 windowed to
    // 1920x1080 fullscreen, the routine gets 1280, 720 and false. The stored setting needs no
    // undoing, since only a confirmed size is written.
    currentResolutionIndex = previousResolutionIndex;
    StartRoutine(SetResolutionRoutine(previousWidth, previousHeight, previousWasFullscreen),
                 "SetResolutionRoutine");
}

void UITransitionPCMacSettings::KeepNewResolution() {
    // Without a positive requested size there is nothing to confirm. What gets stored is the size
    // asked for, not the one the screen reports.
    if (requestedWidth <= 0 || requestedHeight <= 0) return;
    DisplaySettings::StoreConfirmed({requestedWidth, requestedHeight, requestedFullscreen});
}

void UITransitionPCMacSettings::NewQualitySelected(int newIndex) {
    // The list was filled from QualitySettings::names() in order, so the index is the level
    // itself.
    engine::QualitySettings::SetQualityLevel(newIndex, true);
}

void UITransitionPCMacSettings::NewAntialiasingSelected(int newIndex) {
    // Keeps the cast to the three listed settings: 0, 1 and 2 pass, while -1 or 3 is ignored.
    if (newIndex < 0 || newIndex > 2) return;
    SaveControl::SetAntialiasingSetting(static_cast<SaveControl::AntialiasingSetting>(newIndex), true);
}

void UITransitionPCMacSettings::NewFullscreenSelected(bool selected) {
    // Nothing is applied here; SetSelectedResolution reads the toggle when the set button is
    // pressed.
    engine::Log::Info("selected fullscreen: {} (Press set to use this setting.)",
                      selected ? "True" : "False");
}

void UITransitionPCMacSettings::BlurFXToggled(bool selected) {
    if (selected)
        SaveControl::EnableCameraBlur();
    else
        SaveControl::DisableCameraBlur();
}

void UITransitionPCMacSettings::GameTipsToggled() {
    engine::Toggle* t = gameTipsToggle.get();
    // The setting is written to the chosen save, inverted: toggle on stores disabled as false.
    // With no save chosen, nothing is recorded.
    if (SaveControl* save = ZQAchievements::ChosenSave(); save && t)
        save->SetGameTipsDisabled(!t->isOn, true);
}

void UITransitionPCMacSettings::AudioVolumeChanged(float value) {
    // Acts on the running audio only, so the player hears the change while dragging; Deactivate
    // stores the final value.
    engine::Audio::SetMasterVolume(value);
}
void UITransitionPCMacSettings::MusicVolumeChanged(float value) {
    engine::Audio::SetPlaylistMasterVolume(value);
}
void UITransitionPCMacSettings::PlayVolumeTestSound() {
    engine::Slider* slider = audioSlider.get();
    // Played at the slider's current value, or at full volume if there is no slider.
    engine::Audio::PlaySound("Button Press Affirmative", slider ? slider->value : 1.0f);
}

bool UITransitionPCMacSettings::PadEnabled() const {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance();
    // Also false when no pad manager exists, so the key handlers that ask here need no null test
    // of their own.
    return pad && pad->gamepadInputEnabled;
}

void UITransitionPCMacSettings::TakeGamepadFocus() {
    // Removing the handlers first keeps each one registered once, even if the screen takes focus
    // twice in a row.
    LoseGamepadFocus();
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    pad->leftEvent.Add(this, &UITransitionPCMacSettings::KeyLeft);
    pad->rightEvent.Add(this, &UITransitionPCMacSettings::KeyRight);
    pad->upEvent.Add(this, &UITransitionPCMacSettings::KeyUp);
    pad->downEvent.Add(this, &UITransitionPCMacSettings::KeyDown);
    pad->submitEvent.Add(this, &UITransitionPCMacSettings::KeySubmit);
    pad->cancelEvent.Add(this, &UITransitionPCMacSettings::KeyCancel);
}

// Has to mirror the six Add calls of TakeGamepadFocus; a handler added there but not removed here
// would still fire after the screen closed.
void UITransitionPCMacSettings::LoseGamepadFocus() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance();
    if (!pad) return;
    pad->leftEvent.Remove(this, &UITransitionPCMacSettings::KeyLeft);
    pad->rightEvent.Remove(this, &UITransitionPCMacSettings::KeyRight);
    pad->upEvent.Remove(this, &UITransitionPCMacSettings::KeyUp);
    pad->downEvent.Remove(this, &UITransitionPCMacSettings::KeyDown);
    pad->submitEvent.Remove(this, &UITransitionPCMacSettings::KeySubmit);
    pad->cancelEvent.Remove(this, &UITransitionPCMacSettings::KeyCancel);
}

void UITransitionPCMacSettings::MoveFocus(int position) {
    ButtonNavigationHelper* nav = currentButtonNavHelper.get();
    engine::SceneObject* next = nav ? nav->GetButton(static_cast<Position>(position)) : nullptr;
    // With no neighbour in that direction the focus stays put. A control that can be reached needs
    // its own ButtonNavigationHelper, because without one the next move has no starting point.
    if (!next) return;
    currentButtonNavHelper = next->GetComponent<ButtonNavigationHelper>();
    if (CurrentUIIndicator* indicator = currentUIIndicator.get()) indicator->MoveTo(next);
}

void UITransitionPCMacSettings::KeyLeft() {
    if (!PadEnabled()) return;
    CurrentUIIndicator* indicator = currentUIIndicator.get();
    // While the indicator is locked on a slider, left changes its value instead of moving the
    // focus. Otherwise the indicator must allow the move; with no indicator the focus moves
    // freely.
    if (indicator && indicator->IsLockedOnSlider())
        indicator->SliderLeft();
    else if (!indicator || indicator->CanMove())
        MoveFocus(static_cast<int>(Position::CENTRE_LEFT));
}
void UITransitionPCMacSettings::KeyRight() {
    if (!PadEnabled()) return;
    CurrentUIIndicator* indicator = currentUIIndicator.get();
    // The mirror of KeyLeft: a locked slider goes up a step, otherwise the focus moves right.
    if (indicator && indicator->IsLockedOnSlider())
        indicator->SliderRight();
    else if (!indicator || indicator->CanMove())
        MoveFocus(static_cast<int>(Position::CENTRE_RIGHT));
}
void UITransitionPCMacSettings::KeyUp() {
    if (!PadEnabled()) return;
    CurrentUIIndicator* indicator = currentUIIndicator.get();
    // While the indicator is locked on a dropdown, up and down must not carry the focus away from
    // it.
    if (indicator && indicator->IsLockedOnDropdown()) return;
    MoveFocus(static_cast<int>(Position::TOP_CENTRE));
}
void UITransitionPCMacSettings::KeyDown() {
    if (!PadEnabled()) return;
    CurrentUIIndicator* indicator = currentUIIndicator.get();
    if (indicator && indicator->IsLockedOnDropdown()) return;
    MoveFocus(static_cast<int>(Position::BOTTOM_CENTRE));
}
void UITransitionPCMacSettings::KeySubmit() {
    if (!PadEnabled()) return;
    if (CurrentUIIndicator* indicator = currentUIIndicator.get()) indicator->Click();
}
void UITransitionPCMacSettings::KeyCancel() {
    // Takes the same path as the back button, so the volumes are stored and the title gets the pad
    // back.
    HandleBack();
}

}  // namespace game
