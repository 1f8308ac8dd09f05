// The title's settings screen on phones and tablets: volumes, the forced 16:9 picture, 30 or 60 frames per
// second, camera blur, game tips, and the language, delete-all-data, privacy, difficulty and back buttons.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class UIButtonSimple;

class UITransitionTitleSettings : public UITransition,
                                  public engine::SceneSingleton<UITransitionTitleSettings> {
public:
    // The privacy-policy page of this build.
    static constexpr const char* kPrivacyPolicyAddress = "https://vqz.example.org/privacy";

    engine::Ref<engine::Slider> audioSlider, musicSlider;
    engine::Ref<engine::Toggle> wideScreenToggle, frameRateToggle, blurFXToggle, gameTipsToggle;
    engine::Ref<UIButtonSimple> SelectLanguageButton, DeleteAllDataButton, PrivacyPolicyButton,
        difficultyButton, BackButton;

    void Awake() override;
    void OnDisable() override { ClearInstance(this); }
    void Activate() override;
    void Deactivate() override;

    void HandleBack() { Deactivate(); }
    void HandleSelectLanguage();
    void HandleDeleteSaveData();
    void HandlePrivacyPolicy();
    void HandleDifficultyClicked();
    void WideScreenToggled(bool value);
    void FrameRateToggled(bool value);
    void BlurFXToggled(bool value);
    void GameTipsToggled(bool value);
    void AudioEnabled(bool on);
    void MusicEnabled(bool on);
    void AudioVolumeChanged(float value);
    void MusicVolumeChanged(float value);
    void PlayVolumeTestSound();

    // At this width-to-height ratio and above the picture is 16:9 or wider already.
    static bool HidesWideScreenSwitch(int width, int height);
};

}  // namespace game
