// SplashScreen: logo countdown, expansion-data check and start-up routing.
#include "frontend/startup/SplashScreen.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/services/ExpansionData.h"
#include "engine/services/NativeAlerts.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"

namespace game {

namespace {
// Looked up in the save on mobile to tell whether the prologue was played; the scene to load is
// named separately by prologueScene.
constexpr const char* kPrologueCutscene = "CutScene-Ch1-Prologue";

void Quit() {
    engine::Log::Info("Quitting.");
    if (engine::World* world = engine::World::CurrentOrNull()) world->RequestQuit();
}
}  // namespace

// The download flag must start out false, because Update stays in its download branch for as long
// as it is set. Start sets it only when the data turns out to be missing.
void SplashScreen::Awake() {
    skipRequested = false;
    exitInProgress = false;
    timeRemaining = showLogoDuration;
    if (UIButtonSimple* skip = skipButton.get()) skip->clickEvents.Add(this, &SplashScreen::HandleSkip);
    androidShouldTryToDownloadObb = false;
    mainObbFinishedDownloading = false;
}

// True only when the downloader is available and initialised and has an expansion path, yet
// reports no main file. Each earlier failure returns false, so the splash carries on instead of
// waiting for a download that cannot happen.
bool SplashScreen::ShouldTryToDownloadObb() const {
    engine::ExpansionData& data = engine::ExpansionData::Current();
    if (!data.IsAvailable()) {
        engine::Log::Info("The expansion-file downloader is not available; no download will be tried.");
        return false;
    }
    if (!obbDownloaderReady) {
        engine::Log::Info("Called SplashScreen.ShouldTryToDownloadObb without initialising m_obbDownloader.");
        return false;
    }
    if (data.ExpansionFilePath().empty()) {
        engine::Log::Info("Could not get an Expansion File Path. So, not going to try to download OBB.");
        return false;
    }
    const std::string main = data.MainFilePath();
    engine::Log::Info("Main = ...{}", main.empty() ? " NOT AVAILABLE" : main);
    if (main.empty()) {
        engine::Log::Info("Main OBB is not found, so we should try to download it.");
        return true;
    }
    engine::Log::Info("Main OBB found, no need to download it.");
    return false;
}

// Polled by Update during a download. It is not the opposite of ShouldTryToDownloadObb: with an
// empty expansion path both return false, one because nothing can be fetched, the other because
// nothing was found.
bool SplashScreen::IsMainOBBAvailable() const {
    engine::ExpansionData& data = engine::ExpansionData::Current();
    if (!data.IsAvailable() || data.ExpansionFilePath().empty()) {
        engine::Log::Info("Main OBB not found!");
        return false;
    }
    const std::string main = data.MainFilePath();
    engine::Log::Info("Main = ...{}", main.empty() ? " NOT AVAILABLE" : main);
    engine::Log::Info("{}", main.empty() ? "Main OBB not found!" : "Main OBB found!");
    return !main.empty();
}

void SplashScreen::FetchObb() {
    mainObbFinishedDownloading = false;
    // Restarts the poll interval, so the next check comes a full interval after the request (3 s
    // by default).
    checkDownloadTimeRemaining = checkDownloadInterval;
    engine::Log::Info("Fetching OBB.");
    engine::ExpansionData::Current().Fetch();
}

void SplashScreen::Start() {
    // The demo marks depend on a SessionSettings: without one, ZQAchievements::demoBuild is left
    // as it was too.
    if (demoSession)
        if (SessionSettings* settings = SessionSettings::instance()) {
            settings->demoBuild = true;
            ZQAchievements::demoBuild = true;
        }
    engine::ExpansionData& data = engine::ExpansionData::Current();
    if (data.IsAvailable()) {
        // The key and the ready flag come before the check, since ShouldTryToDownloadObb returns
        // false while obbDownloaderReady is unset and a needed download would be passed over.
        data.SetPublicKey(m_PublicKey_Base64);
        obbDownloaderReady = true;
        androidShouldTryToDownloadObb = ShouldTryToDownloadObb();
        if (androidShouldTryToDownloadObb) {
            engine::Log::Info("Android: OBB file is missing!");
            if (engine::Text* text = infoText.get())
                text->SetText(engine::Localization::Get("Splash/DataMissing"));
            checkDownloadTimeRemaining = checkDownloadInterval;
            // The answer may come after this component is gone, so the callback holds a Ref and
            // tests it instead of capturing the bare pointer.
            engine::Ref<SplashScreen> self(this);
            engine::NativeAlerts::Current().Show(engine::Localization::Get("Splash/DataNotFoundTitle"),
                                                 engine::Localization::Get("Splash/DataNotFoundMessage"),
                                                 {{engine::Localization::Get("Common/Yes"),
                                                   [self] {
                                                       if (SplashScreen* splash = self.get())
                                                           splash->FetchObb();
                                                   }},
                                                  {engine::Localization::Get("Common/No"), [] { Quit(); }}});
        }
    } else {
        engine::Log::Info("The expansion-file downloader is not available on this platform.");
    }
    if (UITransition* logo = logoTransition.get()) logo->Activate();
    // With the data missing the save system is not started. Update then stays in its download
    // branch, so this run never chooses a scene and ends by quitting.
    if (androidShouldTryToDownloadObb) return;
    SaveControl::Init();
}

void SplashScreen::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    if (androidShouldTryToDownloadObb) {
        checkDownloadTimeRemaining -= dt;
        if (checkDownloadTimeRemaining > 0.0f) return;
        // The flag limits the alert to one showing. After it, the timer is still at or below zero,
        // so the next frame comes here again, fails the test and takes the else branch, which
        // restarts the interval.
        if (IsMainOBBAvailable() && !mainObbFinishedDownloading) {
            mainObbFinishedDownloading = true;
            if (engine::Text* text = infoText.get()) text->SetText("");
            engine::NativeAlerts::Current().Show(
                engine::Localization::Get("Splash/DataDownloadedTitle"),
                engine::Localization::Get("Splash/DataDownloadedMessage"),
                {{engine::Localization::Get("Splash/QuitNow"), [] { Quit(); }}});
        } else {
            checkDownloadTimeRemaining = checkDownloadInterval;
        }
        // Keeps the logo countdown and any skip without effect while the data is missing.
        return;
    }
    // The countdown keeps falling below zero after the exit begins, so exitInProgress is what
    // limits ChooseNextScene to a single call. A skip only sets a flag and takes effect here, on
    // the next Update.
    timeRemaining -= dt;
    if (exitInProgress || (timeRemaining > 0.0f && !skipRequested)) return;
    exitInProgress = true;
    ChooseNextScene();
}

// A demo session goes straight to nextScene. On mobile the record of the played cutscene decides,
// elsewhere the first-play flag. With the default names, a first run loads Prologue and leaves
// Start as the scene to load after the movie.
void SplashScreen::ChooseNextScene() {
    SessionSettings* settings = SessionSettings::instance();
    std::string scene = nextScene;
    if (demoSession) {
        SaveControl::SetFirstPlayHappened();
        if (settings) settings->playedPrologueAfterSplash = true;
    } else if (engine::PlatformFlags::isMobilePlatform()) {
        // A missing save counts as not played. This branch only reads the record, so the prologue
        // is chosen on each start until the cutscene is marked as played elsewhere.
        SaveControl* save = SaveControl::instance();
        if (!save || !save->GetHasPlayedCutscene(kPrologueCutscene)) {
            if (settings) {
                settings->playedPrologueAfterSplash = true;
                settings->sceneToLoadAfterMovie = nextScene;
            }
            scene = prologueScene;
        }
    } else if (!SaveControl::GetFirstPlayHappened()) {
        // Set before the prologue loads, so the flag holds even if the player leaves the prologue
        // early.
        SaveControl::SetFirstPlayHappened();
        if (settings) {
            settings->playedPrologueAfterSplash = true;
            settings->sceneToLoadAfterMovie = nextScene;
        }
        scene = prologueScene;
    }
    // Stored before loading, so sceneChosen() reports the choice whichever way the scene is
    // loaded. The transition loader is preferred; the world loads directly only when there is no
    // loader.
    chosen = scene;
    if (UITransitionLevelLoad* loader = UITransitionLevelLoad::instance()) {
        loader->Activate(scene, false);
    } else if (engine::World* world = engine::World::CurrentOrNull()) {
        world->LoadScene(scene);
    }
}

VQZ_COMPONENT(SplashScreen, engine::Component) {
    VQZ_FIELDS(r, skipButton, logoTransition, infoText, showLogoDuration, prologueScene, nextScene,
               demoSession, checkDownloadInterval, m_PublicKey_Base64);
    r.Operation("HandleSkip", &SplashScreen::HandleSkip);
}

}  // namespace game
