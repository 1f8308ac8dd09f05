// UITransitionLevelLoad: the reveal at the start of a scene, the fade of a scene change and the hand-over to
// the loading scene.
#include "frontend/UITransitionLevelLoad.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "level/SessionSettings.h"
#include "save/GooglePlayCloudSaveControl.h"
#include "ui/SceneChange.h"

namespace game {

namespace {
// Covers a scene with an overlay, fades it away to reveal the scene, and fades it back in before
// another scene is loaded. Awake starts the reveal; a request arrives through the functions
// installed in SceneChange or straight at Activate, which stops the reveal and starts
// FadeInAndLoadLevel. The loading flag ties these together: it is set by Activate, blocks further
// requests, and is cleared again when no scene could be started. FadeInThenOutWithAction is a
// separate fade that runs an action behind the opaque overlay and leaves that flag alone.
std::string& StartSceneName() {
    static std::string name = "Splash";
    return name;
}

// Every change of scene asked for below the screens goes through the overlay.
bool ChangeThroughTheOverlay(const std::string& sceneName, bool doCloudAutoSave) {
    UITransitionLevelLoad* loader = UITransitionLevelLoad::instance();
    if (!loader) return false;
    loader->Activate(sceneName, doCloudAutoSave);
    return true;
}

bool ChangeRunning() {
    UITransitionLevelLoad* loader = UITransitionLevelLoad::storedInstance();
    return loader && loader->isLoadingLevel();
}

// Whether the world has its sound layer; a world without one (tools, some tests) is not given one here.
bool AudioPresent() {
    engine::World* world = engine::World::CurrentOrNull();
    return world && world->GetSystem<engine::AudioSystem>() != nullptr;
}

// The constant exists for the side effect of its initializer: Install runs during static
// initialization, and the comma expression supplies the bool. Callers of SceneChange thus need not
// know this class.
[[maybe_unused]] const bool sceneChangeInstalled =
    (SceneChange::Install(&ChangeThroughTheOverlay, &ChangeRunning), true);
}  // namespace

void UITransitionLevelLoad::SetStartScene(std::string sceneName) {
    StartSceneName() = std::move(sceneName);
}

// The reference points at a function-local static, so it stays valid, but its text changes when
// SetStartScene is called again.
const std::string& UITransitionLevelLoad::StartScene() {
    return StartSceneName();
}

// Progress runs from 0 to 1 and is clamped there, so a long frame cannot overshoot. For a
// two-second fade, progress 0.5 and a step of 0.1 give 0.55. The negated comparison also catches a
// NaN length, which a plain test for zero or less would let through.
float UITransitionLevelLoad::Advance(float progress, float dt, float seconds) {
    if (!(seconds > 0.0f)) return 1.0f;
    return engine::Mathf::Clamp01(progress + dt / seconds);
}

void UITransitionLevelLoad::Awake() {
    musicPlayer = MusicKnown();
    // References already set are kept; the search through the children just fills what was left
    // empty.
    if (graphics.empty())
        for (engine::Graphic* g : gameObject()->GetComponentsInChildren<engine::Graphic>(true))
            graphics.emplace_back(g);
    if (!myCamera) myCamera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    if (!canvasGroup) canvasGroup = gameObject()->GetComponentInChildren<engine::CanvasGroup>(true);
    if (onAwakeFadeSpeed <= 0.0f) return;
    StartRoutine(FadeOutFromAwake(), "FadeOutFromAwake");
}

bool UITransitionLevelLoad::MusicKnown() const {
    // The sound layer is tested first, so a world without one never reaches the playlist query.
    return AudioPresent() && !engine::Audio::currentPlaylistClip().empty();
}

float UITransitionLevelLoad::alpha() const {
    const engine::CanvasGroup* group = canvasGroup.get();
    return group ? group->alpha : 0.0f;
}

void UITransitionLevelLoad::SetAlpha(float a) {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = a;
}

void UITransitionLevelLoad::SetCameraEnabled(bool on) {
    if (engine::Camera* camera = myCamera.get()) camera->SetEnabled(on);
}

void UITransitionLevelLoad::SetGraphicsEnabled(bool on) {
    for (const auto& ref : graphics)
        if (engine::Graphic* g = ref.get()) g->SetEnabled(on);
}

// Alpha follows 1 minus progress. The camera and graphics are switched off only after the loop,
// because the overlay has to be drawn until it is fully clear.
engine::Routine UITransitionLevelLoad::FadeOutFromAwake() {
    SetAlpha(1.0f);
    SetGraphicsEnabled(true);
    SetCameraEnabled(true);
    if (onAwakeDelay > 0.0f) co_await engine::WaitSeconds{onAwakeDelay};
    float progress = 0.0f;
    while (progress < 1.0f) {
        co_await engine::NextFrame{};
        progress = Advance(progress, engine::Time::deltaTime(), onAwakeFadeSpeed);
        SetAlpha(1.0f - progress);
    }
    SetCameraEnabled(false);
    SetGraphicsEnabled(false);
}

void UITransitionLevelLoad::Activate(const std::string& levelName, bool doCloudAutoSave) {
    if (loading) return;
    // Music may have started since Awake, so it is looked for again here; the result decides
    // whether the playlist is faded out.
    if (!musicPlayer && !ignoreAudio) musicPlayer = MusicKnown();
    loading = true;
    lastScene = levelName;
    lastCloudAutoSave = doCloudAutoSave;
    ++requests;
    // The reveal of this scene gives way to the change.
    StopAllRoutines();
    // The coroutine takes the name by value, so its own copy survives after Activate has returned
    // and the caller's string is gone.
    StartRoutine(FadeInAndLoadLevel(levelName, doCloudAutoSave), "FadeInAndLoadLevel");
}

engine::Routine UITransitionLevelLoad::FadeInAndLoadLevel(std::string levelName, bool doCloudAutoSave) {
    if (!ignoreAudio && AudioPresent())
        for (const char* bus : kStoppedBuses) engine::Audio::StopBus(bus);
    while (onLevelLoadDelay > 0.0f) {
        // The member itself is counted down, so if this change fails, a later one in the same
        // scene does not wait again.
        onLevelLoadDelay -= static_cast<float>(engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
    // Alpha goes to zero before anything is switched on; otherwise the overlay could appear at its
    // old alpha.
    SetAlpha(0.0f);
    SetGraphicsEnabled(true);
    SetCameraEnabled(true);
    if (musicPlayer) engine::Audio::FadePlaylistToVolume(0.0f, onLevelLoadSpeed);
    // A step of zero time gives 0 for a positive length and 1 for a length of zero or less, so an
    // instant fade is opaque at once and skips the loop.
    float progress = Advance(0.0f, 0.0f, onLevelLoadSpeed);
    SetAlpha(progress);
    while (progress < 1.0f) {
        co_await engine::NextFrame{};
        progress = Advance(progress, engine::Time::unscaledDeltaTime(), onLevelLoadSpeed);
        SetAlpha(progress);
    }
    // Holds the opaque overlay for at least one frame and about 0.1 real seconds. With frames of
    // 0.04 the rest goes 0.06, 0.02, -0.02, so three frames pass.
    float still = 0.1f;
    do {
        co_await engine::NextFrame{};
        still -= static_cast<float>(engine::Time::unscaledDeltaTime());
    } while (still > 0.0f);
    // A won level goes to the cloud before the next scene; without a signed-in player it goes on at once.
    if (doCloudAutoSave && GooglePlayCloudSaveControl::AutosaveWanted())
        if (GooglePlayCloudSaveControl* cloud = GooglePlayCloudSaveControl::instance())
            co_await cloud->DoAutosave(true);

    engine::World* world = engine::World::CurrentOrNull();
    std::string target = levelName;
    if (!engine::World::SceneExists(target)) {
        engine::Log::Warning(
            "UITransitionLevelLoad: there is no scene '{}'; going back to the start scene '{}'", levelName,
            StartScene());
        target = StartScene();
    }
    bool started = false;
    // The target is checked before the loading scene takes over, which is never left without a scene.
    if (world && engine::World::SceneExists(target)) {
        // The target is left in the session settings before the loading scene is requested.
        // Without a loading scene the target is loaded directly.
        if (engine::World::SceneExists(kLoadingScene)) {
            if (SessionSettings* settings = SessionSettings::instance()) settings->aSyncLevelLoad = target;
            started = world->LoadScene(kLoadingScene);
        } else {
            started = world->LoadScene(target);
        }
    }
    // After a successful start the loading flag stays set, so this overlay accepts no second
    // request.
    if (!started) {
        engine::Log::Error("UITransitionLevelLoad: there is no scene '{}' to change to; staying in this one",
                           target);
        // The game stays playable: the overlay clears and a later change is accepted.
        loading = false;
        SetAlpha(0.0f);
        SetCameraEnabled(false);
        SetGraphicsEnabled(false);
    }
}

// The fade in counts real time, so it also runs while the game is paused; the pause and the reveal
// count game time. The first step is taken before any wait, so with a fadeTime of zero the action
// runs without a frame in between.
engine::Routine UITransitionLevelLoad::FadeInThenOutWithAction(std::function<void()> actionWhenFaded,
                                                               float fadeTime, float fadeTimePause,
                                                               float revealTime) {
    SetAlpha(0.0f);
    SetGraphicsEnabled(true);
    SetCameraEnabled(true);
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress = Advance(progress, engine::Time::unscaledDeltaTime(), fadeTime);
        SetAlpha(progress);
        if (progress < 1.0f) co_await engine::NextFrame{};
    }
    // Calling an empty std::function would throw, so a fade without an action is allowed for here.
    if (actionWhenFaded) actionWhenFaded();
    if (fadeTimePause > 0.0f) co_await engine::WaitSeconds{fadeTimePause};
    progress = 0.0f;
    while (progress < 1.0f) {
        co_await engine::NextFrame{};
        progress = Advance(progress, engine::Time::deltaTime(), revealTime);
        SetAlpha(1.0f - progress);
    }
    SetCameraEnabled(false);
    SetGraphicsEnabled(false);
}

VQZ_COMPONENT(UITransitionLevelLoad, engine::Component) {
    VQZ_FIELDS(r, myCamera, graphics, canvasGroup, onAwakeDelay, onAwakeFadeSpeed, onLevelLoadDelay,
               onLevelLoadSpeed, ignoreAudio, autoCloudSaveText);
}

}  // namespace game
