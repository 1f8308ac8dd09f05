// LoadingSceneController: release, background load and activation of the next scene.
#include "frontend/startup/LoadingSceneController.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/SessionSettings.h"

namespace game {

void LoadingSceneController::Awake() {
    SetIconVisible(false);
    StartRoutine(LoadLevel(), "LoadLevel");
}

// Keeps shown in step with the three objects. An empty reference is skipped, so a scene may leave
// out any of them.
void LoadingSceneController::SetIconVisible(bool visible) {
    shown = visible;
    for (const auto* ref : {&icon, &loadingText, &iconStatic})
        if (engine::SceneObject* o = ref->get()) o->SetActive(visible);
}

engine::Routine LoadingSceneController::LoadLevel() {
    // A paused scene must not leave the next one paused.
    engine::Time::SetTimeScale(1.0f);
    // Waits at least one frame, then until 0.05 s of frame time is used up: at 0.02 s a frame that
    // takes three frames.
    float wait = 0.05f;
    do {
        co_await engine::NextFrame{};
        wait -= static_cast<float>(engine::Time::deltaTime());
    } while (wait > 0.0f);
    spin = StartRoutine(SpinIcon(), "SpinIcon");
    engine::AsyncOperation unload = engine::Assets::UnloadUnusedAssets();
    // The wait ends with the finished unload or after seven seconds of summed frame times,
    // whichever comes first, so a slow unload delays the load but cannot block it.
    float unloadLeft = kUnloadWaitSeconds;
    while (!unload.isDone() && unloadLeft > 0.0f) {
        co_await engine::NextFrame{};
        unloadLeft -= static_cast<float>(engine::Time::deltaTime());
    }
    SessionSettings* settings = SessionSettings::instance();
    // Without a SessionSettings the name is empty, which the check below treats like an unknown
    // scene: both fall back to the start scene.
    target = settings ? settings->GetAsyncLevelAndClear() : std::string();
    engine::World* world = engine::World::CurrentOrNull();
    if (target.empty() || !engine::World::SceneExists(target)) {
        // Nobody named a scene (the loading scene was opened on its own): go to the start of the game.
        engine::Log::Warning("LoadingSceneController: no scene to load ('{}'); loading the start scene '{}'",
                             target, UITransitionLevelLoad::StartScene());
        target = UITransitionLevelLoad::StartScene();
    }
    // Checks again because the fallback name may not exist either.
    if (!world || !engine::World::SceneExists(target)) {
        engine::Log::Error("LoadingSceneController: the scene '{}' does not exist", target);
        co_return;
    }
    engine::AsyncOperation load = world->LoadSceneAsync(target);
    // Activation is held back so that the loading scene stays until the icon is put away; the loop
    // below therefore takes a progress of 0.9 as ready.
    load.SetAllowSceneActivation(false);
    while (load.progress() < 0.9f && !load.isDone()) co_await engine::NextFrame{};
    // Clearing the flag ends the loops of SpinIcon, but a routine still in its opening delay would
    // notice only on waking, so it is stopped as well.
    spinLogo = false;
    if (spin.IsRunning()) StopRoutine(spin);
    if (engine::SceneObject* o = icon.get()) o->transform().SetLocalRotation(engine::Quat::identity());
    SetIconVisible(false);
    co_await engine::NextFrame{};
    load.SetAllowSceneActivation(true);
}

// Each round turns the icon once in half a second and then rests for half a second. Both inner
// loops test spinLogo every frame, so clearing it ends the spin at the next step.
engine::Routine LoadingSceneController::SpinIcon() {
    spinLogo = true;
    constexpr float kSpinSpeed = 2.0f;  // turns a second
    co_await engine::WaitSeconds{kIconDelaySeconds};
    // The flag may have been cleared during the delay; a quick load then never shows the icon.
    if (!spinLogo) co_return;
    SetIconVisible(true);
    while (spinLogo) {
        float progress = 0.0f;
        while (spinLogo && progress < 1.0f) {
            // The clamp ends each turn at exactly 360 degrees, so the icon rests upright: at 0.3 s
            // a frame, progress goes to 0.6 and then from 1.2 down to 1.0.
            progress =
                engine::Mathf::Clamp01(progress + static_cast<float>(engine::Time::deltaTime()) * kSpinSpeed);
            // Clockwise on screen: a turn about the screen's normal.
            if (engine::SceneObject* o = icon.get())
                o->transform().SetLocalEulerAngles({0.0f, 0.0f, -360.0f * progress});
            co_await engine::NextFrame{};
        }
        float rest = 0.5f;
        while (spinLogo && rest > 0.0f) {
            rest = std::max(0.0f, rest - static_cast<float>(engine::Time::deltaTime()));
            co_await engine::NextFrame{};
        }
        if (!spinLogo) break;
        co_await engine::NextFrame{};
    }
}

VQZ_COMPONENT(LoadingSceneController, engine::Component) {
    VQZ_FIELDS(r, icon, loadingText, iconStatic);
}

}  // namespace game
