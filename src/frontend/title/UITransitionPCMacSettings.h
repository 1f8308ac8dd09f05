// The desktop settings screen of the title: resolution and window mode (applied at once, kept only when
// confirmed in time), quality, anti-aliasing, camera blur, game tips, sound and music, language and
// difficulty.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/loc/Localization.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Dropdown;
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class ButtonNavigationHelper;
class CurrentUIIndicator;
class UIButtonSimple;

class UITransitionPCMacSettings : public UITransition,
                                  public engine::SceneSingleton<UITransitionPCMacSettings> {
public:
    engine::Ref<engine::Toggle> audioToggle, musicToggle, gameTipsToggle, fullscreenToggle, blurFXToggle;
    engine::Ref<engine::Slider> audioSlider, musicSlider;
    engine::Ref<engine::Dropdown> resolutionDropdown, qualityDropdown, antialiasingDropdown;
    engine::Ref<UIButtonSimple> setResolutionButton;
    engine::Ref<UIButtonSimple> SelectLanguageButton, difficultyButton, BackButton;
    // In the layout only: this screen gives it no action.
    engine::Ref<UIButtonSimple> DeleteAllDataButton;
    int currentResolutionIndex = 0, previousResolutionIndex = 0;
    int previousWidth = 0, previousHeight = 0;
    bool previousWasFullscreen = false;
    engine::Ref<CurrentUIIndicator> currentUIIndicator;
    engine::Ref<ButtonNavigationHelper> currentButtonNavHelper;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Activate() override;
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void HandleBack();
    void HandleSelectLanguage();
    void ClickDifficulty();
    void SetSelectedResolution();
    void NewResolutionSelected(int newIndex);
    void NewQualitySelected(int newIndex);
    void NewAntialiasingSelected(int newIndex);
    void NewFullscreenSelected(bool selected);
    void BlurFXToggled(bool selected);
    void GameTipsToggled();
    void AudioVolumeChanged(float value);
    void MusicVolumeChanged(float value);
    void PlayVolumeTestSound();
    void RevertToPreviousResolution();
    // The confirmation kept the new window: it is the one the next start opens.
    void KeepNewResolution();
    void Refresh();

    void KeyLeft();
    void KeyRight();
    void KeyUp();
    void KeyDown();
    void KeySubmit();
    void KeyCancel();

    engine::Routine SetResolutionRoutine(int width, int height, bool fullscreen);

private:
    int requestedWidth = 0, requestedHeight = 0;
    bool requestedFullscreen = false;

    engine::LanguageListener languageChange;

    // The quality and smoothing lists in the current language, showing what is set.
    void FillChoiceLists();
    void SetTogglesInteractable(bool on);
    void MoveFocus(int position);
    bool PadEnabled() const;
};

}  // namespace game
