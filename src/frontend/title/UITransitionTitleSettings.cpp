// The phone and tablet settings screen of the title.
#include "frontend/title/UITransitionTitleSettings.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/services/Analytics.h"
#include "engine/services/StoreLinks.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "frontend/settings/DisplayComponents.h"
#include "frontend/settings/ForceCameraRatio.h"
#include "frontend/settings/SoundSettings.h"
#include "frontend/title/TitleDialogs.h"
#include "frontend/title/UIDifficulty.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Fills the controls from the stored preferences when the screen opens, applies changes as they
// are made, and writes the volumes out when it closes. Awake ties buttons, toggles and sliders to
// their handlers; Activate then reads SaveControl, ZQPlayerPrefs and the chosen save before
// handing over to the base class. The wide-picture and frame-rate handlers store and apply their
// value at once, while the volume handlers change just the live sound and leave storing to
// Deactivate. The back and difficulty buttons both close through Deactivate, so either way out
// saves.
VQZ_COMPONENT(UITransitionTitleSettings, UITransition) {
    VQZ_FIELDS(r, audioSlider, musicSlider, wideScreenToggle, frameRateToggle, blurFXToggle, gameTipsToggle,
               SelectLanguageButton, DeleteAllDataButton, PrivacyPolicyButton, difficultyButton, BackButton);
    r.Operation("PlayVolumeTestSound", &UITransitionTitleSettings::PlayVolumeTestSound);
}

bool UITransitionTitleSettings::HidesWideScreenSwitch(int width, int height) {
    // A zero height has no ratio to compute, so the switch is hidden and the division below is
    // never reached.
    if (height == 0) return true;
    // The casts keep the fraction: 1920 by 1080 gives 1.778 and hides the switch, where integer
    // division would give 1. The limit sits just under 16/9 so that an exact 16:9 screen passes
    // it; 2048 by 1536 gives 1.333 and keeps the switch.
    return std::fabs(static_cast<float>(width) / static_cast<float>(height)) >= 1.77f;
}

void UITransitionTitleSettings::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* b = SelectLanguageButton.get())
        b->clickEvents.Add(this, [this] { HandleSelectLanguage(); });
    if (UIButtonSimple* b = DeleteAllDataButton.get())
        b->clickEvents.Add(this, [this] { HandleDeleteSaveData(); });
    if (UIButtonSimple* b = PrivacyPolicyButton.get())
        b->clickEvents.Add(this, [this] { HandlePrivacyPolicy(); });
    if (UIButtonSimple* b = difficultyButton.get())
        b->clickEvents.Add(this, [this] { HandleDifficultyClicked(); });
    if (UIButtonSimple* b = BackButton.get()) b->clickEvents.Add(this, [this] { HandleBack(); });
    // Takes the handler as a member pointer so the four toggles share one null check; a toggle
    // absent from the layout is skipped.
    auto bind = [this](engine::Toggle* toggle, void (UITransitionTitleSettings::*handler)(bool)) {
        if (toggle)
            toggle->onValueChanged.AddListener(this, [this, handler](bool on) { (this->*handler)(on); });
    };
    bind(wideScreenToggle.get(), &UITransitionTitleSettings::WideScreenToggled);
    bind(frameRateToggle.get(), &UITransitionTitleSettings::FrameRateToggled);
    bind(blurFXToggle.get(), &UITransitionTitleSettings::BlurFXToggled);
    bind(gameTipsToggle.get(), &UITransitionTitleSettings::GameTipsToggled);
    if (engine::Slider* s = audioSlider.get())
        s->onValueChanged.AddListener(this, [this](float v) { AudioVolumeChanged(v); });
    if (engine::Slider* s = musicSlider.get())
        s->onValueChanged.AddListener(this, [this](float v) { MusicVolumeChanged(v); });
}

void UITransitionTitleSettings::Activate() {
    if (engine::Slider* s = audioSlider.get()) s->SetValue(SaveControl::GetAudioVolume());
    if (engine::Slider* s = musicSlider.get()) s->SetValue(SaveControl::GetMusicVolume());
    if (engine::Toggle* t = wideScreenToggle.get()) {
        const bool hide = HidesWideScreenSwitch(engine::Screen::width(), engine::Screen::height());
        // Set on each opening in both directions, so a switch hidden at one screen size comes back
        // when the screen is opened at a narrower one.
        t->gameObject()->SetActive(!hide);
        if (!hide) t->SetIsOn(ZQPlayerPrefs::GetInt(ForceCameraRatio::saveKey, 0) == 1);
    }
    // On means 30 frames per second. With nothing stored the default of 60 leaves the toggle off,
    // as does any stored value other than 30.
    if (engine::Toggle* t = frameRateToggle.get())
        t->SetIsOn(ZQPlayerPrefs::GetInt(FPSSetter::kFrameRateKey, 60) == 30);
    if (engine::Toggle* t = blurFXToggle.get()) t->SetIsOn(!SaveControl::GetCameraBlurDisabled());
    SaveControl* save = ZQAchievements::ChosenSave();
    // The save keeps the tips as disabled while the toggle reads as enabled, hence the negation
    // here and in GameTipsToggled. With no chosen save the toggle shows on.
    if (engine::Toggle* t = gameTipsToggle.get()) t->SetIsOn(!(save && save->GetGameTipsDisabled()));
    UITransition::Activate();
}

void UITransitionTitleSettings::Deactivate() {
    // The volumes are stored as a pair, so both sliders must exist; if one is missing, neither is
    // written. This comes before SaveAll so that the final values are in place when it runs.
    if (engine::Slider* a = audioSlider.get())
        if (engine::Slider* m = musicSlider.get()) SoundSettings::StoreVolumes(a->value, m->value);
    SaveControl::SaveAll();
    UITransition::Deactivate();
}

void UITransitionTitleSettings::HandleSelectLanguage() {
    if (engine::World* world = engine::World::CurrentOrNull())
        if (auto* dialog = world->FindObjectOfType<UITransitionTitleLanguageSelectDialog>())
            dialog->Activate();
}

void UITransitionTitleSettings::HandleDeleteSaveData() {
    if (engine::World* world = engine::World::CurrentOrNull())
        if (auto* dialog = world->FindObjectOfType<UITransitionTitleDeleteAllDataConfirmation>())
            dialog->Activate();
    engine::Analytics::Send("titleDeleteAllData");
}

void UITransitionTitleSettings::HandlePrivacyPolicy() {
    engine::StoreLinks::Current().OpenURL(kPrivacyPolicyAddress);
}

void UITransitionTitleSettings::HandleDifficultyClicked() {
    Deactivate();
    // The dialog calls back later, so the callback holds a Ref and looks the screen up again
    // instead of relying on a raw this. Reopening runs Activate in full, which reads the controls
    // afresh.
    engine::Ref<UITransitionTitleSettings> self(this);
    if (UIDifficulty* dialog = UIDifficulty::instance())
        dialog->Activate([self] {
            if (UITransitionTitleSettings* screen = self.get()) screen->Activate();
        });
}

void UITransitionTitleSettings::WideScreenToggled(bool value) {
    ZQPlayerPrefs::SetInt(ForceCameraRatio::saveKey, value ? 1 : 0);
    ZQPlayerPrefs::Save();
    // The preference is already stored by now, so a scene without a ForceCameraRatio still keeps
    // the choice.
    if (ForceCameraRatio* ratio = ForceCameraRatio::instance()) {
        if (value)
            ratio->Activate();
        else
            ratio->Deactivate();
    }
}

void UITransitionTitleSettings::FrameRateToggled(bool value) {
    const int rate = value ? 30 : 60;
    engine::Log::Info("set new framerate: {}", rate);
    ZQPlayerPrefs::SetInt(FPSSetter::kFrameRateKey, rate);
    ZQPlayerPrefs::Save();
    engine::Screen::SetTargetFrameRate(rate);
}

void UITransitionTitleSettings::BlurFXToggled(bool value) {
    if (value)
        SaveControl::EnableCameraBlur();
    else
        SaveControl::DisableCameraBlur();
}

void UITransitionTitleSettings::GameTipsToggled(bool value) {
    // Turning the toggle on passes false for disabled. Without a chosen save there is nowhere to
    // keep the choice and the call does nothing.
    if (SaveControl* save = ZQAchievements::ChosenSave()) save->SetGameTipsDisabled(!value, true);
}

void UITransitionTitleSettings::AudioEnabled(bool on) {
    SoundSettings::SetEffectsEnabled(on, "titleSetSFX");
}
void UITransitionTitleSettings::MusicEnabled(bool on) {
    SoundSettings::SetMusicEnabled(on, "titleSetMusic");
}
void UITransitionTitleSettings::AudioVolumeChanged(float value) {
    // Runs for each slider change, so the player hears the level while dragging; storage waits for
    // Deactivate.
    engine::Audio::SetMasterVolume(value);
}
void UITransitionTitleSettings::MusicVolumeChanged(float value) {
    engine::Audio::SetPlaylistMasterVolume(value);
}
void UITransitionTitleSettings::PlayVolumeTestSound() {
    engine::Slider* slider = audioSlider.get();
    // Plays at the slider's current value, or at full volume when the layout has no slider.
    engine::Audio::PlaySound("Button Press Affirmative", slider ? slider->value : 1.0f);
}

}  // namespace game
