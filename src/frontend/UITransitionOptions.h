// The in-level options screen: Resume (also the "Cancel" key), the sound and music switches and volumes,
// the gameplay switches with their help, restart, back to the map, the move confirmation button and the
// "hold to quit" button, whose long press leaves the game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "hud/OptionsScreen.h"
#include "level/MasterControl.h"

namespace engine {
class CanvasGroup;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class MissionObjective;
class ScaleRectTransformForWidth;
class UIButtonSimple;
class UILongPressButtonSimpleAnim;

class UITransitionOptions : public OptionsScreen {
public:
    engine::Ref<UIButtonSimple> resumeButton;
    engine::Ref<UILongPressButtonSimpleAnim> quitButton;
    // The move confirmation setting: its button switches it, its label says whether it is on.
    engine::Ref<UIButtonSimple> moveConfirmButton;
    engine::Ref<engine::Text> moveConfirmLabel;
    engine::Ref<UIButtonSimple> buttonRestart;
    engine::Ref<UIButtonSimple> buttonQuit;  // back to the map
    // Hidden while the device offers no AR.
    engine::Ref<UIButtonSimple> buttonSetupAR;
    engine::Ref<UIButtonSimple> zoomHelpButton, fastForwardHelpButton, confirmMoveHelpButton;
    engine::Ref<engine::Toggle> audioToggle, musicToggle;
    engine::Ref<engine::Slider> audioSlider, musicSlider;
    engine::Ref<engine::Toggle> zoomToggle, fastForwardToggle, confirmMoveToggle;
    // The level's objectives, one title and one progress text per row; rows beyond the objectives stay
    // hidden.
    std::vector<MissionObjective*> missions;
    std::vector<engine::Ref<engine::Text>> objectiveTitles, objectiveProgress;
    // The width fitters of those texts, found on them when the screen is created.
    std::vector<engine::Ref<ScaleRectTransformForWidth>> objectiveTitlesScalers, objectiveProgressScalers;
    engine::Ref<engine::CanvasGroup> secondaryObjectivesGroup;
    engine::Ref<engine::Text> noSecondaryObjectivesText;

    void Awake() override;
    // Sets the controls from the stored settings before the screen opens, so it records no setting event.
    void Activate() override;
    void MoveConfirmToggled();
    std::string moveConfirmText() const;

    // Closes the screen and lets the level go on.
    void Resume();
    // Ends the run: the game's window closes.
    void QuitGame();
    // Settings screens flush what they change at once.
    void FastForwardToggled(bool on);

    void CloseOptions();
    void RestartGame();
    void QuitToMap();
    // Refused during a tutorial; else the screen closes and the AR placement begins; the level goes on when
    // the board stands.
    void SetupAR();
    void ClickZoomHelpButton();
    void ClickFastForwardHelpButton();
    void ClickMoveConfirmHelpButton();
    // The toggles' value changes: they act only while the screen is open.
    void ClickAudioEnabled(bool on);
    void ClickMusicEnabled(bool on);
    void ClickZoomEnabled(bool on);
    void ClickFastForwardEnabled(bool on);
    void ClickConfirmMovementToggle(bool on);
    // The sliders move the volumes live; they are stored only when the screen closes.
    void AudioVolumeChanged(float value);
    void MusicVolumeChanged(float value);
    void PlayVolumeTestSound();

    // The setting actions: store the switch, apply it, record its analytics event.
    static void AudioEnabled(bool on);
    static void MusicEnabled(bool on);
    static void ZoomEnabled(bool on);
    static void FastForwardEnabled(bool on);
    static void ConfirmMovementToggle(bool on);

#ifdef VQZ_DEVELOPER_BUILD
    // The developer build's buttons, each closing the screen: the end of the turn counts as a victory;
    // every power is ready and each hero has at least 10 justice coins; the save's debug flag is set.
    engine::Ref<UIButtonSimple> buttonCheat, buttonCheatCharge, buttonSaveData;
    void CheatNextTurnVictory();
    void ClickCheatButton();
    void ClickCheatChargeButton();
    void ClickSaveDataButton();
#endif

private:
    void ShowObjectives();
    // While the screen opens: the first row fits its texts; a later row fits both only when both are too
    // wide, else both keep their base scale.
    engine::Routine YieldAndUpdateScale();
    // Starts the scene's AR placement and waits for it, then gives the level back.
    engine::Routine PlaceARBoard();
    void StoreVolumes();
    // What restart and quit share before they leave the level.
    void LeaveLevel(MasterControl::LevelEndType why);
    static void CloseHelp();
    static void ShowHelp(const char* titleTerm, const char* bodyTerm);
};

}  // namespace game
