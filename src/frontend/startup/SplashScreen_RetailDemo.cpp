// The retail demo's splash and its suspend control.
#include "frontend/startup/SplashScreen_RetailDemo.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"

namespace game {

// The build decides whether anything is deleted: without VQZ_RETAIL_DEMO the call logs, returns
// false and touches no data, so callers may run it unconditionally.
bool RetailDemoWipe::Run(bool writeStoreNow) {
#ifdef VQZ_RETAIL_DEMO
    if (SaveControl* save = SaveControl::instance()) save->DeleteAll();
    ZQPlayerPrefs::DeleteAll();
    // Start passes false. The pause handler passes true, because a suspended application may be
    // ended without another chance to write.
    if (writeStoreNow) ZQPlayerPrefs::Save();
    if (SessionSettings* settings = SessionSettings::instance()) settings->ResetAll();
    return true;
#else
    (void)writeStoreNow;
    engine::Log::Info(
        "RetailDemoWipe: this build keeps its stored data (the wipe is in retail-demo builds only)");
    return false;
#endif
}

void SplashScreen_RetailDemo::Awake() {
    skipRequested = false;
    exitInProgress = false;
    currState = SplashScreenState::showingLogo;
    timeRemaining = showLogoDuration;
    if (UIButtonSimple* skip = skipButton.get())
        skip->clickEvents.Add(this, &SplashScreen_RetailDemo::HandleSkip);
}

void SplashScreen_RetailDemo::Start() {
    // Both images stay in place and are swapped by alpha alone: the message starts fully
    // transparent, the logo opaque.
    if (engine::Image* message = messageImage.get()) message->SetColor(engine::Color{1, 1, 1, 0});
    if (engine::Image* logo = logoImage.get()) logo->SetColor(engine::Color::white());
    if (UITransition* logo = logoTransition.get()) logo->Activate();
    RetailDemoWipe::Run(false);
}

// One timer and one skip flag serve both phases. With the default 2 s each, an unskipped splash
// leaves after about four seconds.
void SplashScreen_RetailDemo::Update() {
    timeRemaining -= static_cast<float>(engine::Time::deltaTime());
    if (timeRemaining > 0.0f && !skipRequested) return;
    if (currState == SplashScreenState::showingLogo) {
        // Cleared so that one press ends only the logo; left set, it would end the message on the
        // next Update as well.
        skipRequested = false;
        if (UITransition* logo = logoTransition.get()) logo->Deactivate();
        if (engine::Image* logo = logoImage.get()) logo->SetColor(engine::Color{1, 1, 1, 0});
        if (engine::Image* message = messageImage.get()) message->SetColor(engine::Color::white());
        currState = SplashScreenState::showingMessage;
        timeRemaining = showRetailMessageDuration;
        return;
    }
    // currState stays at showingMessage once the exit begins, so exitInProgress is what keeps the
    // steps below to one run.
    if (currState != SplashScreenState::showingMessage || exitInProgress) return;
    exitInProgress = true;
    // The same two marks as on the demo route of SplashScreen::ChooseNextScene, set here after the
    // wipe in Start rather than before it.
    SaveControl::SetFirstPlayHappened();
    if (SessionSettings* settings = SessionSettings::instance()) settings->playedPrologueAfterSplash = true;
    if (UITransitionLevelLoad* loader = UITransitionLevelLoad::instance()) loader->Activate(nextScene, false);
}

// The first instance wins: a later one, for example from a scene that is loaded again, destroys
// its own object and leaves the registration alone.
void RetailDemoSuspendControl::Awake() {
    if (RetailDemoSuspendControl* existing = _instance.get(); existing && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    // Only an object without a parent is kept across scenes; a child is left to its parent's
    // lifetime.
    if (engine::World* world = engine::World::CurrentOrNull())
        if (!gameObject()->parent()) world->KeepAcrossScenes(gameObject());
}

void RetailDemoSuspendControl::OnDestroy() {
    // A rejected duplicate passes through here too, so the registration is cleared only by its
    // holder; otherwise the duplicate would unregister the survivor.
    if (_instance.get() == this) _instance.Reset();
}

// Going to the background wipes and silences; coming back silences again and reloads the splash.
// The wipe depends on the build, the restart does not: a resume loads SplashScene in either build,
// provided there is a world.
void RetailDemoSuspendControl::OnApplicationPause(bool paused) {
    engine::World* world = engine::World::CurrentOrNull();
    if (paused) {
        RetailDemoWipe::Run(true);
        if (world)
            if (auto* audio = world->GetSystem<engine::AudioSystem>()) audio->StopAll();
        return;
    }
    if (world) {
        if (auto* audio = world->GetSystem<engine::AudioSystem>()) audio->StopAll();
        world->LoadScene(SplashScene);
    }
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(SplashScreen_RetailDemo, engine::Component) {
    VQZ_FIELDS(r, skipButton, logoTransition, logoImage, messageImage, showLogoDuration,
               showRetailMessageDuration, nextScene);
    r.Operation("HandleSkip", &SplashScreen_RetailDemo::HandleSkip);
}
VQZ_COMPONENT(RetailDemoSuspendControl, engine::Component) {
    VQZ_FIELDS(r, SplashScene);
}
