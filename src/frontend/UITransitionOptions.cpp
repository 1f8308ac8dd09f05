// The options screen's buttons, switches and volumes.
#include "frontend/UITransitionOptions.h"

#include <fmt/format.h>

#include "engine/ar/ARSession.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/UITransitionOptionsHelp.h"
#include "frontend/settings/SoundSettings.h"
#include "level/EnemyTurnSpeedControl.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#ifdef VQZ_DEVELOPER_BUILD
#include "powers/SpecialPower.h"
#include "save/CharacterKeys.h"
#endif
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "scripting/MissionObjective.h"
#include "scripting/TutorialControl.h"
#include "ui/SceneChange.h"
#include "ui/input/UILongPressButtonSimpleAnim.h"
#include "ui/screens/ARPlacementScreen.h"
#include "ui/screens/ScaleRectTransformForWidth.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Connects the options screen's controls to the saved settings, the live audio and the level's
// controller. Awake attaches the handlers once; Activate copies the saved values and the level's
// objectives into the controls on each opening. Switches are saved as soon as they change, while
// volume sliders just alter the live sound until StoreVolumes writes them on the way out. The ways
// out differ in what follows: CloseOptions tells MasterControl to go on, LeaveLevel prepares a
// restart or a return to the map, and SetupAR delays the go-on until the board is placed.
VQZ_COMPONENT(UITransitionOptions, OptionsScreen) {
    VQZ_FIELDS(r, resumeButton, quitButton, moveConfirmButton, moveConfirmLabel, buttonRestart, buttonQuit,
               buttonSetupAR, zoomHelpButton, fastForwardHelpButton, confirmMoveHelpButton, audioToggle,
               musicToggle, audioSlider, musicSlider, zoomToggle, fastForwardToggle, confirmMoveToggle,
               objectiveTitles, objectiveProgress, secondaryObjectivesGroup, noSecondaryObjectivesText);
    // Each operation is registered under a string that is separate from the method's name. When a
    // method is renamed, the string has to stay as it is for anything that looks the operation up
    // by name.
    r.Operation("CloseOptions", &UITransitionOptions::CloseOptions);
    r.Operation("RestartGame", &UITransitionOptions::RestartGame);
    r.Operation("QuitToMap", &UITransitionOptions::QuitToMap);
    r.Operation("SetupAR", &UITransitionOptions::SetupAR);
    r.Operation("PlayVolumeTestSound", &UITransitionOptions::PlayVolumeTestSound);
    r.Operation("MoveConfirmToggled", &UITransitionOptions::MoveConfirmToggled);
    r.Operation("Resume", &UITransitionOptions::Resume);
    r.Operation("QuitGame", &UITransitionOptions::QuitGame);
    r.Operation("FastForwardToggled", &UITransitionOptions::FastForwardToggled);
#ifdef VQZ_DEVELOPER_BUILD
    VQZ_FIELDS(r, buttonCheat, buttonCheatCharge, buttonSaveData);
    r.Operation("CheatNextTurnVictory", &UITransitionOptions::CheatNextTurnVictory);
    r.Operation("ClickCheatChargeButton", &UITransitionOptions::ClickCheatChargeButton);
    r.Operation("ClickSaveDataButton", &UITransitionOptions::ClickSaveDataButton);
#endif
}

// Each reference is tested before use, so a layout may leave out any of these controls. Quitting
// the game hangs on a long press, unlike the other buttons, which react to a click.
void UITransitionOptions::Awake() {
    OptionsScreen::Awake();
    if (UIButtonSimple* resume = resumeButton.get())
        resume->clickEvents.Add(this, &UITransitionOptions::Resume);
    if (UILongPressButtonSimpleAnim* quit = quitButton.get())
        quit->longPressEvents.Add(this, &UITransitionOptions::QuitGame);
    if (UIButtonSimple* confirm = moveConfirmButton.get())
        confirm->clickEvents.Add(this, &UITransitionOptions::MoveConfirmToggled);
    if (engine::Text* label = moveConfirmLabel.get()) label->SetText(moveConfirmText());
    if (UIButtonSimple* b = buttonRestart.get()) b->clickEvents.Add(this, &UITransitionOptions::RestartGame);
    if (UIButtonSimple* b = buttonQuit.get()) b->clickEvents.Add(this, &UITransitionOptions::QuitToMap);
    if (UIButtonSimple* b = buttonSetupAR.get()) b->clickEvents.Add(this, &UITransitionOptions::SetupAR);
    if (UIButtonSimple* b = zoomHelpButton.get())
        b->clickEvents.Add(this, &UITransitionOptions::ClickZoomHelpButton);
    if (UIButtonSimple* b = fastForwardHelpButton.get())
        b->clickEvents.Add(this, &UITransitionOptions::ClickFastForwardHelpButton);
    if (UIButtonSimple* b = confirmMoveHelpButton.get())
        b->clickEvents.Add(this, &UITransitionOptions::ClickMoveConfirmHelpButton);
    // Toggles report their new state as a bool, so one helper binds a member function taking that
    // bool and skips toggles that are not set.
    auto bindToggle = [this](engine::Toggle* toggle, void (UITransitionOptions::*handler)(bool)) {
        if (toggle)
            toggle->onValueChanged.AddListener(this, [this, handler](bool on) { (this->*handler)(on); });
    };
    bindToggle(audioToggle.get(), &UITransitionOptions::ClickAudioEnabled);
    bindToggle(musicToggle.get(), &UITransitionOptions::ClickMusicEnabled);
    bindToggle(zoomToggle.get(), &UITransitionOptions::ClickZoomEnabled);
    bindToggle(fastForwardToggle.get(), &UITransitionOptions::ClickFastForwardEnabled);
    bindToggle(confirmMoveToggle.get(), &UITransitionOptions::ClickConfirmMovementToggle);
    if (engine::Slider* slider = audioSlider.get())
        slider->onValueChanged.AddListener(this, [this](float v) { AudioVolumeChanged(v); });
    if (engine::Slider* slider = musicSlider.get())
        slider->onValueChanged.AddListener(this, [this](float v) { MusicVolumeChanged(v); });
    // Keeps one entry per text, with null where the text or its scaler is missing. The index
    // therefore stays equal to the objective's row, which YieldAndUpdateScale relies on.
    auto scalersOf = [](const std::vector<engine::Ref<engine::Text>>& texts) {
        std::vector<engine::Ref<ScaleRectTransformForWidth>> scalers;
        for (const auto& text : texts)
            scalers.emplace_back(text ? text->gameObject()->GetComponent<ScaleRectTransformForWidth>()
                                      : nullptr);
        return scalers;
    };
    objectiveTitlesScalers = scalersOf(objectiveTitles);
    objectiveProgressScalers = scalersOf(objectiveProgress);
#ifdef VQZ_DEVELOPER_BUILD
    if (UIButtonSimple* b = buttonCheat.get())
        b->clickEvents.Add(this, &UITransitionOptions::ClickCheatButton);
    if (UIButtonSimple* b = buttonCheatCharge.get())
        b->clickEvents.Add(this, &UITransitionOptions::ClickCheatChargeButton);
    if (UIButtonSimple* b = buttonSaveData.get())
        b->clickEvents.Add(this, &UITransitionOptions::ClickSaveDataButton);
#endif
}

// Fills the controls before the base class activates the screen. The sliders are set without
// notification because their handlers, unlike those of the toggles, do not check whether the
// screen is active and would change the live volume.
void UITransitionOptions::Activate() {
    if (engine::Text* label = moveConfirmLabel.get()) label->SetText(moveConfirmText());
    // The state is still off here, so the toggles' handlers ignore these changes.
    if (engine::Slider* slider = audioSlider.get())
        slider->SetValueWithoutNotify(SaveControl::GetAudioVolume());
    if (engine::Slider* slider = musicSlider.get())
        slider->SetValueWithoutNotify(SaveControl::GetMusicVolume());
    auto set = [](engine::Toggle* toggle, bool on) {
        if (toggle) toggle->SetIsOn(on);
    };
    set(audioToggle.get(), SaveControl::GetAudioEnabled());
    set(musicToggle.get(), SaveControl::GetMusicEnabled());
    set(zoomToggle.get(), SaveControl::GetCameraZoomEnabled());
    set(fastForwardToggle.get(), SaveControl::GetFastForwardEnabled());
    set(confirmMoveToggle.get(), SaveControl::GetMoveConfirmEnabled());
    if (UIButtonSimple* ar = buttonSetupAR.get())
        ar->gameObject()->SetActive(engine::ARSession::Current().IsSupported());
    ShowObjectives();
    OptionsScreen::Activate();
    // Started after the base call because its loop runs only while the screen is in TransitionOn;
    // started earlier, it would find another state and end at once.
    StartRoutine(YieldAndUpdateScale(), "YieldAndUpdateScale");
}

// Rows and missions are matched by index. With three title rows and two missions, rows 0 and 1 are
// filled and row 2 gets the ignore tag; missions beyond the last row are not shown. Exactly one
// mission hides the secondary group and removes the ignore tag from the text that says there are
// none. With no missions at all, the group keeps alpha 1.
void UITransitionOptions::ShowObjectives() {
    MasterControl* master = MasterControl::instance();
    LevelControl* level = master ? master->currLevelControl.get() : nullptr;
    // The list is replaced on each opening and is empty when there is no controller or no current
    // level, so pointers from an earlier level are not kept.
    missions = level ? level->GetOrderedMissionArray() : std::vector<MissionObjective*>{};
    const bool onlyPrimary = missions.size() == 1;
    if (engine::CanvasGroup* group = secondaryObjectivesGroup.get()) group->alpha = onlyPrimary ? 0.0f : 1.0f;
    if (engine::Text* none = noSecondaryObjectivesText.get())
        none->gameObject()->tag = onlyPrimary ? "Untagged" : UITransition::kIgnoreTag;
    for (std::size_t row = 0; row < objectiveTitles.size(); ++row) {
        engine::Text* title = objectiveTitles[row].get();
        engine::Text* progress = row < objectiveProgress.size() ? objectiveProgress[row].get() : nullptr;
        MissionObjective* mission = row < missions.size() ? missions[row] : nullptr;
        const char* tag = mission ? "Untagged" : UITransition::kIgnoreTag;
        if (title) title->gameObject()->tag = tag;
        if (progress) progress->gameObject()->tag = tag;
        // An unused row keeps its old text and relies on the tag set above.
        if (!mission) continue;
        if (title) title->SetText(mission->GetUIMissionName());
        // A completed objective says so even when its failure test would also hold.
        if (progress)
            progress->SetText(mission->CheckIsCompleted() ? mission->GetUITextComplete()
                              : mission->CheckIsFailed()  ? mission->GetUITextFailed()
                                                          : mission->GetUIMissionProgress());
    }
}

// Repeats the fitting every frame while the screen is fading in and ends by itself when that state
// is left.
engine::Routine UITransitionOptions::YieldAndUpdateScale() {
    while (currentState() == State::TransitionOn) {
        for (std::size_t row = 0; row < objectiveTitlesScalers.size(); ++row) {
            ScaleRectTransformForWidth* title = objectiveTitlesScalers[row].get();
            ScaleRectTransformForWidth* progress =
                row < objectiveProgressScalers.size() ? objectiveProgressScalers[row].get() : nullptr;
            if (!title || !progress) continue;
            // Title and progress are handled as a pair, so both are scaled or both reset. Row 0 is
            // always scaled; any other row only when both of its texts are too big. If just the
            // title is too big in row 1, both go back to their normal scale.
            if (row == 0 || (title->IsTooBig() && progress->IsTooBig())) {
                title->UpdateScale();
                progress->UpdateScale();
            } else {
                title->ResetScale();
                progress->ResetScale();
            }
        }
        co_await engine::NextFrame{};
    }
}

// Writes the sliders' current values to the settings. A missing slider leaves its saved volume
// untouched. The callers save the preferences afterwards.
void UITransitionOptions::StoreVolumes() {
    if (engine::Slider* slider = audioSlider.get()) SaveControl::SetAudioVolume(slider->value);
    if (engine::Slider* slider = musicSlider.get()) SaveControl::SetMusicVolume(slider->value);
}

void UITransitionOptions::CloseHelp() {
    if (UITransitionOptionsHelp* help = UITransitionOptionsHelp::instance(); help && help->isActivated())
        help->Deactivate();
}

void UITransitionOptions::ShowHelp(const char* titleTerm, const char* bodyTerm) {
    if (UITransitionOptionsHelp* help = UITransitionOptionsHelp::instance())
        help->ShowMessage(engine::Localization::Get(titleTerm), engine::Localization::Get(bodyTerm));
}

// The check makes a call on a closed screen do nothing, so the level is not told to go on twice.
// Volumes are stored before both saves so that they are included, and OptionsClosed comes last,
// once the screen has been deactivated and the settings written.
void UITransitionOptions::CloseOptions() {
    if (!isActivated()) return;
    CloseHelp();
    StoreVolumes();
    Deactivate();
    if (SaveControl* save = SaveControl::instance()) save->Save();
    ZQPlayerPrefs::Save();
    if (MasterControl* master = MasterControl::instance()) master->OptionsClosed();
}

// Shared by restart and quit, which both check that the screen is active before calling it. Unlike
// CloseOptions it does not report OptionsClosed, since the level is being left rather than
// continued.
void UITransitionOptions::LeaveLevel(MasterControl::LevelEndType why) {
    CloseHelp();
    if (MasterControl* master = MasterControl::instance()) master->AnalyticsLevelEndEvent(why);
    StoreVolumes();
    ZQPlayerPrefs::Save();
    Deactivate();
}

void UITransitionOptions::RestartGame() {
    if (!isActivated()) return;
    LeaveLevel(MasterControl::LevelEndType::Restart);
    // The overlay's delay before a change and the reveal of the next scene both count game time,
    // so a time scale left at zero would hold them up.
    engine::Time::SetTimeScale(1.0f);
    MasterControl* master = MasterControl::instance();
    // The restart stays in the mode being played; without a controller the plain puzzle scene is
    // used.
    SceneChange::Request(master && master->inARMode() ? "Puzzle_AR" : "Puzzle", false);
}

void UITransitionOptions::QuitToMap() {
    if (!isActivated()) return;
    LeaveLevel(MasterControl::LevelEndType::Quit);
    if (MasterControl* master = MasterControl::instance()) master->QuitGame_UserRequested();
}

// During a tutorial just a help message appears and the options stay open. Otherwise the screen
// closes as in CloseOptions, but OptionsClosed is left to PlaceARBoard. That routine runs on this
// component after Deactivate, so the component must still be able to run routines then.
void UITransitionOptions::SetupAR() {
    if (!isActivated()) return;
    CloseHelp();
    if (TutorialControl* tutorial = TutorialControl::instance(); tutorial && tutorial->tutorialBegun()) {
        ShowHelp("Options/ARSetup", "Options/ARSetupDuringTutorial");
        return;
    }
    StoreVolumes();
    Deactivate();
    if (SaveControl* save = SaveControl::instance()) save->Save();
    ZQPlayerPrefs::Save();
    StartRoutine(PlaceARBoard(), "PlaceARBoard");
}

engine::Routine UITransitionOptions::PlaceARBoard() {
    // The game stays paused while the board is placed; the level goes on once it stands.
    if (ARPlacementScreen* placement = ARPlacementScreen::Current()) {
        placement->StartPlacement(false);
        co_await engine::NextFrame{};
        // The screen is looked up again each frame, because the pointer from before the wait may
        // no longer be valid. The loop ends when the placement stops for whatever reason or when
        // the screen is gone, and in either case the level goes on.
        while ((placement = ARPlacementScreen::Current()) && placement->isPlacementInProgress())
            co_await engine::NextFrame{};
    } else {
        engine::Log::Warning("{}: no AR placement screen in this scene; the level goes on",
                             gameObject()->name);
    }
    if (MasterControl* master = MasterControl::instance()) master->OptionsClosed();
}

void UITransitionOptions::ClickZoomHelpButton() {
    ShowHelp("UI/Help/Title/CameraZoom", "UI/Help/Desc/CameraZoom");
}
void UITransitionOptions::ClickFastForwardHelpButton() {
    ShowHelp("UI/Help/Title/FastForward", "UI/Help/Desc/FastForward");
}
void UITransitionOptions::ClickMoveConfirmHelpButton() {
    ShowHelp("UI/Help/Title/ConfirmMove", "UI/Help/Desc/ConfirmMove");
}

// The check in these click handlers separates a player's change from Activate setting the toggles.
// Without it, opening the screen could save settings and send analytics events that nobody asked
// for.
void UITransitionOptions::ClickAudioEnabled(bool on) {
    if (isActivated()) AudioEnabled(on);
}
void UITransitionOptions::ClickMusicEnabled(bool on) {
    if (isActivated()) MusicEnabled(on);
}
void UITransitionOptions::ClickZoomEnabled(bool on) {
    if (isActivated()) ZoomEnabled(on);
}
void UITransitionOptions::ClickFastForwardEnabled(bool on) {
    if (isActivated()) FastForwardEnabled(on);
}
void UITransitionOptions::ClickConfirmMovementToggle(bool on) {
    if (!isActivated()) return;
    ConfirmMovementToggle(on);
    // The label is built from the saved setting, so it is refreshed after that setting has been
    // changed.
    if (engine::Text* label = moveConfirmLabel.get()) label->SetText(moveConfirmText());
}

// Changes what is heard while the slider moves; the value reaches the saved settings through
// StoreVolumes.
void UITransitionOptions::AudioVolumeChanged(float value) {
    engine::Audio::SetMasterVolume(value);
}
void UITransitionOptions::MusicVolumeChanged(float value) {
    engine::Audio::SetPlaylistMasterVolume(value);
}
void UITransitionOptions::PlayVolumeTestSound() {
    engine::Slider* slider = audioSlider.get();
    // The slider's value is used directly, so the sound reflects a volume that has not been stored
    // yet; without a slider it plays at 1.
    engine::Audio::PlaySound("Button Press Affirmative", slider ? slider->value : 1.0f);
}

namespace {
// Switches are kept at once, unlike the volumes.
void RecordSetting(const char* event, bool on) {
    // The caller must have set the new value already, since this writes the preferences as they
    // stand.
    ZQPlayerPrefs::Save();
    engine::Analytics::Send(event, {{"on", on ? "True" : "False"}});
}
}  // namespace

void UITransitionOptions::AudioEnabled(bool on) {
    SoundSettings::SetEffectsEnabled(on, "gameSetSFX");
}
void UITransitionOptions::MusicEnabled(bool on) {
    SoundSettings::SetMusicEnabled(on, "gameSetMusic");
}
void UITransitionOptions::ZoomEnabled(bool on) {
    SaveControl::SetCameraZoomEnabled(on);
    RecordSetting("gameSetZoom", on);
}
void UITransitionOptions::FastForwardEnabled(bool on) {
    SaveControl::SetFastForwardEnabled(on);
    // A running level is updated directly as well; when there is no such control, just the saved
    // setting changes.
    if (EnemyTurnSpeedControl* speed = EnemyTurnSpeedControl::instance()) speed->isFeatureEnabled = on;
    RecordSetting("gameSetFastForward", on);
}
void UITransitionOptions::ConfirmMovementToggle(bool on) {
    SaveControl::SetMoveConfirmEnabled(on);
    RecordSetting("gameSetMoveConfirm", on);
}

std::string UITransitionOptions::moveConfirmText() const {
    return engine::Localization::Get("UI/MoveConfirmSetting") + ": " +
           engine::Localization::Get(SaveControl::GetMoveConfirmEnabled() ? "UI/On" : "UI/Off");
}

// Flips the saved setting, then brings the toggle and label into line with it. The toggle is set
// without notification because its handler would otherwise store the same value again and send an
// analytics event, which this button does not do.
void UITransitionOptions::MoveConfirmToggled() {
    SaveControl::SetMoveConfirmEnabled(!SaveControl::GetMoveConfirmEnabled());
    ZQPlayerPrefs::Save();
    if (engine::Toggle* toggle = confirmMoveToggle.get())
        toggle->SetIsOnWithoutNotify(SaveControl::GetMoveConfirmEnabled());
    if (engine::Text* label = moveConfirmLabel.get()) label->SetText(moveConfirmText());
}

void UITransitionOptions::Resume() {
    CloseOptions();
}

void UITransitionOptions::QuitGame() {
    if (engine::World* world = engine::World::CurrentOrNull()) world->RequestQuit();
}

// Does the same as FastForwardEnabled but sends no analytics event, and it does not depend on the
// screen being active.
void UITransitionOptions::FastForwardToggled(bool on) {
    SaveControl::SetFastForwardEnabled(on);
    if (EnemyTurnSpeedControl* speed = EnemyTurnSpeedControl::instance()) speed->isFeatureEnabled = on;
    ZQPlayerPrefs::Save();
}

#ifdef VQZ_DEVELOPER_BUILD
void UITransitionOptions::ClickCheatButton() {
    // The flag is set before closing, so it is already in place when OptionsClosed lets the level
    // go on.
    if (MasterControl* master = MasterControl::instance()) master->debugNextTurnIsVictory = true;
    CloseOptions();
}

void UITransitionOptions::ClickCheatChargeButton() {
    if (engine::World* world = engine::World::CurrentOrNull())
        for (SpecialPower* power : world->FindObjectsOfType<SpecialPower>()) power->SetReadyInstantly();
    // The coins are added before CloseOptions, whose save then includes them.
    if (SaveControl* save = SaveControl::instance())
        for (PlayerType hero : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven})
            CharacterKeys::TopUpJusticeCoins(*save, hero, 10, 10);
    CloseOptions();
}

void UITransitionOptions::ClickSaveDataButton() {
    // Set first, so that the save made by CloseOptions already runs with the flag on.
    if (SaveControl* save = SaveControl::instance()) save->debugValues = true;
    CloseOptions();
}

// Unlike ClickCheatButton, this closes the screen without storing volumes or saving, and without
// checking that it is active. With no controller nothing happens and the screen stays open.
void UITransitionOptions::CheatNextTurnVictory() {
    if (MasterControl* master = MasterControl::instance()) {
        master->debugNextTurnIsVictory = true;
        Deactivate();
        master->OptionsClosed();
    }
}
#endif

}  // namespace game
