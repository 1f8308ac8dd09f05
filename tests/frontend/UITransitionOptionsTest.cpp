// The in-level options screen from its template: opening it sets every control from the stored settings
// and records no setting event; the switches are stored and recorded at once, the volumes move live and are
// stored only when the screen closes; switching sound effects off leaves the music playing; the help
// buttons fill the help panel.
#include "frontend/UITransitionOptions.h"

#include <gtest/gtest.h>

#include <memory>

#include "e2e/BootIntroDriver.h"
#include "engine/ar/FakeARSession.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/services/Analytics.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "engine/services/ServiceLocator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/UITransitionOptionsHelp.h"
#include "level/EnemyTurnSpeedControl.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"
#include "ui/SceneChange.h"
#include "ui/input/CurrentUIIndicator.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/input/InputMethodDetector.h"
#include "ui/input/KeyboardInputManager.h"
#include "ui/screens/ARPlacementScreen.h"
#include "ui/screens/UIButtonSimple.h"

using namespace game;

namespace {

// The events a changed setting sends. Opening the screen writes stored values into the same
// controls, so each of these must still have a count of zero afterwards, or a loaded value would
// be reported as a choice of the player.
const char* const kSettingEvents[] = {"gameSetSFX", "gameSetMusic", "gameSetZoom", "gameSetFastForward",
                                      "gameSetMoveConfirm"};

// Writes a known set of stored settings, then makes the screen from its template but leaves it
// closed; a test calls Open() when its own extra objects are in place.
class UITransitionOptionsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // A new sink for each test, so event counts start from nothing. Events() dereferences the
        // recording sink and relies on this having run.
        engine::Analytics::SetSink(std::make_unique<engine::RecordingAnalyticsSink>());
        // Sound and music get opposite switches and different volumes, so a control wired to the
        // wrong setting shows up. The tests below count on these exact values.
        SaveControl::SetAudioEnabled(false);
        SaveControl::SetMusicEnabled(true);
        SaveControl::SetAudioVolume(0.3f);
        SaveControl::SetMusicVolume(0.6f);
        SaveControl::SetCameraZoomEnabled(true);
        SaveControl::SetFastForwardEnabled(true);
        SaveControl::SetMoveConfirmEnabled(false);
        engine::SceneObject* made =
            engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/OptionsScreen"));
        ASSERT_TRUE(made);
        options = made->GetComponent<UITransitionOptions>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the controls
        // named here without checking them again.
        ASSERT_TRUE(options && options->audioToggle && options->musicToggle && options->audioSlider &&
                    options->musicSlider && options->zoomToggle && options->fastForwardToggle &&
                    options->confirmMoveToggle && options->buttonRestart && options->buttonQuit);
        Step(2);
    }
    // Muting goes through static calls on Audio, so a switch left off by one test could silence
    // the next one in the same process.
    void TearDown() override {
        engine::Audio::UnmuteEverything();
        WorldFixture::TearDown();
    }
    // Activates the screen and gives it 30 steps to finish opening. A failed ASSERT ends only this
    // helper, not the test that called it.
    void Open() {
        options->Activate();
        Step(30);
        ASSERT_TRUE(options->isActivated());
    }
    static engine::RecordingAnalyticsSink& Events() { return *engine::Analytics::Recording(); }
    UITransitionOptions* options = nullptr;
};

TEST_F(UITransitionOptionsTest, OpeningSetsTheControlsAndRecordsNoSettingEventButAClickedSwitchIsKeptAtOnce) {
    Open();
    EXPECT_FALSE(options->audioToggle->isOn);
    EXPECT_TRUE(options->musicToggle->isOn);
    EXPECT_TRUE(options->zoomToggle->isOn);
    EXPECT_TRUE(options->fastForwardToggle->isOn);
    EXPECT_FALSE(options->confirmMoveToggle->isOn);
    EXPECT_NEAR(options->audioSlider->value, 0.3f, 1e-4f);
    EXPECT_NEAR(options->musicSlider->value, 0.6f, 1e-4f);
    // Checked before the first switch is touched: the events found further down can then only come
    // from the SetIsOn calls.
    for (const char* event : kSettingEvents) EXPECT_EQ(Events().Count(event), 0) << event;

    struct Case {
        engine::Toggle* toggle;
        bool to;
        const char* event;
        // The getter to read the setting back with, so that one loop can check settings of
        // different names.
        bool (*stored)();
    };
    // Each target is the opposite of what SetUp stored, for example zoom from on to off and move
    // confirm from off to on, so each call is a real change. A change to SetUp's values has to be
    // matched here.
    for (const Case& c :
         {Case{options->zoomToggle.get(), false, "gameSetZoom", &SaveControl::GetCameraZoomEnabled},
          Case{options->fastForwardToggle.get(), false, "gameSetFastForward",
               &SaveControl::GetFastForwardEnabled},
          Case{options->confirmMoveToggle.get(), true, "gameSetMoveConfirm",
               &SaveControl::GetMoveConfirmEnabled},
          Case{options->musicToggle.get(), false, "gameSetMusic", &SaveControl::GetMusicEnabled},
          Case{options->audioToggle.get(), true, "gameSetSFX", &SaveControl::GetAudioEnabled}}) {
        c.toggle->SetIsOn(c.to);
        // No Step() lies between the switch and this read, which is what shows that the value is
        // stored within the change itself and not on closing.
        EXPECT_EQ(c.stored(), c.to) << c.event;
        const engine::AnalyticsEvent* sent = Events().Find(c.event);
        ASSERT_TRUE(sent) << c.event;
        ASSERT_EQ(sent->values.size(), 1u);
        EXPECT_EQ(sent->values[0].first, "on");
        // The event carries one pair, named "on", and its value is text with a capital letter, not
        // a bool.
        EXPECT_EQ(sent->values[0].second, c.to ? "True" : "False");
    }
}

TEST_F(UITransitionOptionsTest, TheFastForwardSwitchSetsTheLevelsEnemyTurnSpeedControlAtOnce) {
    // Made before the screen opens and given one step to pick up the stored setting, which SetUp
    // left on.
    auto* speed = engine::SceneObject::Create("EnemyTurnSpeed")->AddComponent<EnemyTurnSpeedControl>();
    Step();
    EXPECT_TRUE(speed->isFeatureEnabled) << "read from the stored setting";
    Open();
    options->fastForwardToggle->SetIsOn(false);
    EXPECT_FALSE(speed->isFeatureEnabled);
    EXPECT_FALSE(SaveControl::GetFastForwardEnabled());
    // Both directions are tried with no step between, so the running control must be told by the
    // switch and not merely read the setting when it starts.
    options->fastForwardToggle->SetIsOn(true);
    EXPECT_TRUE(speed->isFeatureEnabled);
}

TEST_F(UITransitionOptionsTest, VolumesMoveLiveAndAreStoredRoundedOnlyWhenTheScreenCloses) {
    Open();
    options->audioSlider->SetValue(0.4567f);
    options->musicSlider->SetValue(0.1234f);
    // The live volume takes the slider's exact value; rounding happens only on the way to the
    // store.
    EXPECT_NEAR(engine::Audio::masterVolume(), 0.4567f, 1e-5f);
    EXPECT_NEAR(engine::Audio::playlistMasterVolume(), 0.1234f, 1e-5f);
    // Volumes are stored as whole thousandths, so 300 and 600 are still the 0.3 and 0.6 from
    // SetUp. The default of -1 would show a missing key.
    EXPECT_EQ(ZQPlayerPrefs::GetInt("AUDIO_VOLUME", -1), 300) << "not while dragging";
    EXPECT_EQ(ZQPlayerPrefs::GetInt("MUSIC_VOLUME", -1), 600);
    options->resumeButton->clickEvents.Invoke();
    EXPECT_FALSE(options->isActivated());
    // 0.4567 is 456.7 thousandths and is stored as 457, where cutting off the fraction would give
    // 456. 0.1234 is 123.4 and goes down to 123.
    EXPECT_EQ(ZQPlayerPrefs::GetInt("AUDIO_VOLUME", -1), 457);
    EXPECT_EQ(ZQPlayerPrefs::GetInt("MUSIC_VOLUME", -1), 123);
}

// RecordChange is a free function and can capture nothing, so it leaves its arguments here. The
// autosave flag starts as true, so that finding it false proves the handler was called with false.
std::string requestedScene;
bool requestedAutosave = true;
bool RecordChange(const std::string& scene, bool autosave) {
    requestedScene = scene;
    requestedAutosave = autosave;
    return true;
}

TEST_F(UITransitionOptionsTest,
       RestartStoresTheVolumesRestoresTheTimeScaleAndReloadsTheLevelWithoutAutosave) {
    // The fade screen's own handler goes back afterwards: later tests in this process change scenes through it.
    const SceneChange::Handler fade = SceneChange::installedHandler();
    const SceneChange::LoadingQuery fadeLoading = SceneChange::installedLoadingQuery();
    // From here a scene change is only written down and no scene is loaded, so the options screen
    // still exists for the checks after the click.
    SceneChange::Install(&RecordChange);
    Open();
    // Set after opening and just before the click, as in a paused level; the scale of 1 expected
    // below must then come from the restart.
    engine::Time::SetTimeScale(0.0f);
    options->audioSlider->SetValue(0.25f);
    options->buttonRestart->clickEvents.Invoke();
    // Put back straight after the click and ahead of the checks, so that the recorder is in place
    // no longer than it is needed.
    SceneChange::Install(fade, fadeLoading);
    EXPECT_FALSE(options->isActivated());
    EXPECT_EQ(requestedScene, "Puzzle");
    EXPECT_FALSE(requestedAutosave);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(ZQPlayerPrefs::GetInt("AUDIO_VOLUME", -1), 250);
}

TEST_F(UITransitionOptionsTest, SwitchingSoundEffectsOffKeepsTheMusicPlayingWhenItIsOn) {
    // The expected mutes are independent of each other: effects are muted exactly when their
    // switch is off, and the music exactly when its own is off.
    struct Case {
        bool music, effects, effectsMuted, musicMuted;
    };
    Open();
    for (const Case& c : {Case{true, false, true, false}, Case{false, false, true, true},
                          Case{false, true, false, true}, Case{true, true, false, false}}) {
        options->musicToggle->SetIsOn(c.music);
        // Going to the opposite first makes the second call a real change whatever the previous
        // case left behind. The effects switch is also the last one moved: with music on and
        // effects off, it goes on and then off, and the playlist must still be heard.
        options->audioToggle->SetIsOn(!c.effects);
        options->audioToggle->SetIsOn(c.effects);
        EXPECT_EQ(engine::Audio::isEffectsMuted(), c.effectsMuted) << c.music << c.effects;
        EXPECT_EQ(engine::Audio::isPlaylistMuted(), c.musicMuted) << c.music << c.effects;
    }
}

TEST_F(UITransitionOptionsTest, EachHelpButtonShowsItsTextsInTheHelpPanelAndClosingTheOptionsClosesIt) {
    // The terms outlast a single test, so the folder is read only if no earlier test in the
    // process has loaded it.
    if (!engine::Localization::HasTerm("UI/Help/Title/CameraZoom"))
        engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
    engine::Localization::SetLanguage("English");
    // The help panel is a template of its own and the test never links it to the options screen;
    // the help buttons have to reach it by themselves.
    engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/OptionsHelp"));
    ASSERT_TRUE(made);
    auto* help = made->GetComponent<UITransitionOptionsHelp>();
    ASSERT_TRUE(help && help->title && help->body);
    Step(2);
    Open();
    struct Case {
        UIButtonSimple* button;
        const char* title;
        const char* body;
    };
    // The panel is not closed between cases, so from the second case on a button has to replace
    // the texts of a panel that is already open.
    for (const Case& c :
         {Case{options->zoomHelpButton.get(), "UI/Help/Title/CameraZoom", "UI/Help/Desc/CameraZoom"},
          Case{options->fastForwardHelpButton.get(), "UI/Help/Title/FastForward", "UI/Help/Desc/FastForward"},
          Case{options->confirmMoveHelpButton.get(), "UI/Help/Title/ConfirmMove",
               "UI/Help/Desc/ConfirmMove"}}) {
        ASSERT_TRUE(c.button) << c.title;
        c.button->clickEvents.Invoke();
        EXPECT_TRUE(help->isActivated()) << c.title;
        EXPECT_EQ(help->title->text(), engine::Localization::Get(c.title));
        EXPECT_EQ(help->body->text(), engine::Localization::Get(c.body));
        // The two checks above compare with the same lookup the panel may use, so this one
        // separately rules out a bare key on the screen.
        EXPECT_NE(help->body->text(), c.body) << "the terms have texts of their own";
        Step(20);
    }
    options->CloseOptions();
    EXPECT_FALSE(help->isActivated());
}

// A player's build carries none of the developer buttons or their handlers.
TEST(UITransitionOptionsBuild, TheDeveloperButtonsExistOnlyInDeveloperBuilds) {
    // The members are looked up by name through reflection, because naming a field that a build
    // lacks would not compile. One test can so serve both kinds of build.
    const engine::TypeInfo* options = engine::TypeRegistry::Find("UITransitionOptions");
    ASSERT_NE(options, nullptr);
    for (const char* field : {"buttonCheat", "buttonCheatCharge", "buttonSaveData"}) {
#ifdef VQZ_DEVELOPER_BUILD
        EXPECT_NE(options->FindField(field), nullptr) << field;
#else
        EXPECT_EQ(options->FindField(field), nullptr) << field;
#endif
    }
    for (const char* operation : {"ClickCheatChargeButton", "ClickSaveDataButton"}) {
#ifdef VQZ_DEVELOPER_BUILD
        EXPECT_NE(options->FindOperation(operation), nullptr) << operation;
#else
        EXPECT_EQ(options->FindOperation(operation), nullptr) << operation;
#endif
    }
}

// In a level: the objectives' rows, the primary first; rows beyond them and the "none" text stay hidden.
class UITransitionOptionsLevelTest : public testing_support::WorldFixture {
protected:
    std::unique_ptr<testing_support::LevelHarness> harness;
};

TEST_F(UITransitionOptionsLevelTest, TheRowsShowTheLevelsObjectivesAndACompletedOneWinsOverFailed) {
    harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
    const std::string hero = testing_support::RegisterScriptedPlayer("Hero", 10, PlayerType::Rose);
    // The old world is destroyed before the new one is built. Assigning alone would construct the
    // second while the first still existed.
    worldPtr.reset();
    worldPtr = std::make_unique<engine::World>();
    // The new world starts without what was set up in the old one, so the media systems are added
    // again before the level loads.
    engine::EnsureMediaSystems(world());
    MasterControl* m = harness->LoadPuzzle("...\n", {{hero, 0, 0}});
    ASSERT_TRUE(m);
    Step(2);
    auto* options = dynamic_cast<UITransitionOptions*>(m->uiTransitionOptions.get());
    // Four rows are needed, as the last checks look at the row with index 3, the one left over
    // after three listed objectives.
    ASSERT_TRUE(options && options->objectiveTitles.size() == 4 && options->objectiveProgress.size() == 4 &&
                options->secondaryObjectivesGroup && options->noSecondaryObjectivesText);
    auto shown = [](const engine::Ref<engine::Text>& text) { return text->enabled(); };

    // First opening, with the harness's single objective: it fills row 0, while the secondary
    // group is transparent and the "none" text takes its place.
    options->Activate();
    Step(30);
    EXPECT_TRUE(shown(options->noSecondaryObjectivesText)) << "only the primary objective";
    EXPECT_EQ(options->secondaryObjectivesGroup->alpha, 0.0f);
    EXPECT_TRUE(shown(options->objectiveTitles[0]));
    EXPECT_FALSE(shown(options->objectiveTitles[1]));
    options->CloseOptions();
    Step(30);

    // Both flags are set on the primary objective on purpose: row 0 must read as complete, so
    // completion has to be tested before failure.
    harness->objective->completed = true;
    harness->objective->failed = true;
    auto* failed = harness->level->gameObject()->AddComponent<testing_support::TestObjective>();
    failed->failed = true;
    auto* secret = harness->level->gameObject()->AddComponent<testing_support::TestObjective>();
    secret->secret = true;
    auto* running = harness->level->gameObject()->AddComponent<testing_support::TestObjective>();
    running->optionalCustomMissionNameKey = "Running";
    // Adding the component to the level's object is not enough; the level lists its objectives in
    // missionObjectives, in this order after the primary.
    for (game::MissionObjective* extra :
         std::initializer_list<game::MissionObjective*>{failed, secret, running})
        harness->level->missionObjectives.emplace_back(extra);
    options->Activate();
    Step(30);
    // Four objectives less the secret one. Rows follow the filtered list without a gap: the
    // primary in 0, the failed one in 1 and the running one in 2, although it was added after the
    // secret one.
    ASSERT_EQ(options->missions.size(), 3u) << "the secret objective is left out";
    EXPECT_FALSE(shown(options->noSecondaryObjectivesText));
    EXPECT_EQ(options->secondaryObjectivesGroup->alpha, 1.0f);
    EXPECT_EQ(options->objectiveProgress[0]->text(), engine::Localization::Get("Options/Objective/Complete"));
    EXPECT_EQ(options->objectiveProgress[1]->text(), engine::Localization::Get("Options/Objective/Failed"));
    EXPECT_EQ(options->objectiveTitles[2]->text(), running->GetUIMissionName());
    for (int row : {0, 1, 2}) EXPECT_TRUE(shown(options->objectiveTitles[row])) << row;
    EXPECT_FALSE(shown(options->objectiveTitles[3]));
    EXPECT_FALSE(shown(options->objectiveProgress[3]));
}

// A placement screen that stands in for the AR one: it records its start and finishes when told.
class FakePlacement : public ARPlacementScreen {
public:
    // Registered for as long as it lives, so a test only has to declare one. It lives on the
    // test's stack, so the destructor must take the entry out again.
    FakePlacement() { Register(this); }
    ~FakePlacement() override { Unregister(this); }
    void StartPlacement(bool quitOnCancel) override {
        ++starts;
        quits = quitOnCancel;
        inProgress = true;
    }
    bool isPlacementInProgress() const override { return inProgress; }
    int starts = 0;
    // Starts as true so that a false seen later was really passed in by the caller.
    bool quits = true;
    bool inProgress = false;
};

TEST_F(UITransitionOptionsLevelTest, TheARSetUpKeepsTheGamePausedUntilTheBoardIsPlacedThenGivesTheLevelBack) {
    harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
    const std::string hero = testing_support::RegisterScriptedPlayer("Hero", 10, PlayerType::Rose);
    worldPtr.reset();
    worldPtr = std::make_unique<engine::World>();
    engine::EnsureMediaSystems(world());
    MasterControl* m = harness->LoadPuzzle("...\n", {{hero, 0, 0}});
    ASSERT_TRUE(m);
    Step(2);
    auto* options = dynamic_cast<UITransitionOptions*>(m->uiTransitionOptions.get());
    ASSERT_TRUE(options && options->buttonSetupAR);
    int closedEvents = 0;
    m->OptionsClosedEvents()->Add([&closedEvents] { ++closedEvents; });
    // Replaces the AR session for the rest of the test. It has to be there before the screen
    // opens, because the AR button is shown or hidden on opening.
    engine::ScopedService<engine::ARSession, engine::FakeARSession> ar;
    FakePlacement placement;

    // Opened through MasterControl and not by Activate(), since the test follows the pause and the
    // closed event of the level as a whole.
    m->OptionsOpened();
    Step(30);
    ASSERT_TRUE(options->isActivated());
    ASSERT_TRUE(options->buttonSetupAR->gameObject()->activeSelf());
    options->buttonSetupAR->clickEvents.Invoke();
    Step(5);
    EXPECT_EQ(placement.starts, 1);
    EXPECT_FALSE(placement.quits) << "a cancelled placement returns to the level";
    // The in-between state: the screen is gone, yet time stands still and no closed event has been
    // sent, because the placement is still running.
    EXPECT_FALSE(options->isActivated());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "paused while the board is placed";
    EXPECT_EQ(closedEvents, 0);
    placement.inProgress = false;
    Step(2);
    EXPECT_EQ(closedEvents, 1) << "the level is given back once";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // More steps after the end of the placement, to show that the closed event is sent once and
    // not again on each step that finds it finished.
    Step(5);
    EXPECT_EQ(closedEvents, 1);
}

}  // namespace

TEST_F(UITransitionOptionsTest, TheARButtonShowsOnlyWhereARWorksAndSetUpClosesTheScreen) {
    ASSERT_TRUE(options->buttonSetupAR);
    Open();
    EXPECT_FALSE(engine::ARSession::Current().IsSupported());
    EXPECT_FALSE(options->buttonSetupAR->gameObject()->activeSelf());
    // Closed and opened again around the change of session, because the button's visibility is
    // settled anew at each opening.
    options->CloseOptions();
    Step(30);

    engine::ScopedService<engine::ARSession, engine::FakeARSession> ar;
    Open();
    EXPECT_TRUE(options->buttonSetupAR->gameObject()->activeSelf());
    options->audioSlider->SetValue(0.8f);
    options->buttonSetupAR->clickEvents.Invoke();
    EXPECT_FALSE(options->isActivated());
    EXPECT_NEAR(SaveControl::GetAudioVolume(), 0.8f, 1e-3f)
        << "the volumes are kept on the way to the AR set-up";
}

TEST_F(UITransitionOptionsTest, ThePadWalksToAVolumeSliderAndSubmitLocksItForStepsOfFiveHundredths) {
    // The event system and the input components are added by hand and get two steps before the
    // screen opens, so that key presses have something to act on.
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::SceneObject* input = engine::SceneObject::Create("Input");
    input->AddComponent<InputMethodDetector>();
    input->AddComponent<GamepadInputManagerMap>();
    input->AddComponent<KeyboardInputManager>();
    Step(2);
    Open();
    // The key is down for one step only, so a press counts as one move and does not repeat.
    auto press = [&](engine::KeyCode key) {
        engine::ScriptedInput::KeyDown(key);
        Step();
        engine::ScriptedInput::KeyUp(key);
        Step(20);  // past the pause between two moves
    };
    auto* cursor = options->gameObject()->GetComponent<CurrentUIIndicator>();
    ASSERT_TRUE(cursor);
    auto focused = [&] {
        engine::SceneObject* o = cursor->focusedObject();
        return o ? o->name : std::string("none");
    };
    press(engine::KeyCode::DownArrow);
    EXPECT_EQ(focused(), "Resume");
    press(engine::KeyCode::RightArrow);
    EXPECT_EQ(focused(), "SoundToggle");
    press(engine::KeyCode::DownArrow);
    EXPECT_EQ(focused(), "SoundSlider");
    // Submit locks the slider, so the next right press changes its value from 0.3 to 0.35 and
    // leaves the focus alone. The second submit releases it, and left then moves the focus back to
    // Resume.
    press(engine::KeyCode::Return);
    press(engine::KeyCode::RightArrow);
    EXPECT_NEAR(options->audioSlider->value, 0.35f, 1e-4f);
    EXPECT_EQ(focused(), "SoundSlider");
    press(engine::KeyCode::Return);
    press(engine::KeyCode::LeftArrow);
    EXPECT_NEAR(options->audioSlider->value, 0.35f, 1e-4f) << "released, left moves the focus instead";
    EXPECT_EQ(focused(), "Resume");
}

TEST_F(UITransitionOptionsTest, LettingGoOfTheSoundSliderPlaysTheTestSound) {
    engine::EnsureMediaSystems(world());
    auto* events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Open();
    // The centre is taken only after opening, when the slider is in its final place on the screen.
    const engine::Vec2 at = testing_support::BootIntroDriver::CentreOf(options->audioSlider->gameObject());
    events->InjectPointerDown(at);
    // Press and release each get a step of their own, so the silence while the slider is held can
    // be checked between them.
    Step();
    EXPECT_FALSE(engine::Audio::IsSoundGroupPlaying("Button Press Affirmative")) << "not while dragging";
    events->InjectPointerUp(at);
    Step();
    EXPECT_TRUE(engine::Audio::IsSoundGroupPlaying("Button Press Affirmative"));
}
