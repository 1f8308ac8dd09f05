// UITransitionLevelLoad: the fade and the change of scene.
#include "frontend/UITransitionLevelLoad.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "level/SessionSettings.h"
#include "ui/SceneChange.h"

namespace game {

namespace {
std::string& StartSceneName() {
    static std::string name = "Boot";
    return name;
}

// Every change of scene asked for below the screens goes through the fade screen.
bool ChangeThroughTheFadeScreen(const std::string& sceneName, bool doCloudAutoSave) {
    UITransitionLevelLoad* loader = UITransitionLevelLoad::instance();
    if (!loader) return false;
    loader->Activate(sceneName, doCloudAutoSave);
    return true;
}

bool ChangeRunning() {
    UITransitionLevelLoad* loader = UITransitionLevelLoad::storedInstance();
    return loader && loader->isLoadingLevel();
}

[[maybe_unused]] const bool sceneChangeInstalled =
    (SceneChange::Install(&ChangeThroughTheFadeScreen, &ChangeRunning), true);
}  // namespace

void UITransitionLevelLoad::SetStartScene(std::string sceneName) {
    StartSceneName() = std::move(sceneName);
}

const std::string& UITransitionLevelLoad::StartScene() {
    return StartSceneName();
}

void UITransitionLevelLoad::Awake() {
    UITransition::Awake();
    // It outlives the scene it leaves, so that it can fade the next one in.
    if (engine::World* world = engine::World::CurrentOrNull())
        if (!gameObject()->parent()) world->KeepAcrossScenes(gameObject());
}

void UITransitionLevelLoad::Activate(const std::string& sceneName, bool doCloudAutoSave) {
    if (loading) {
        engine::Log::Warning("UITransitionLevelLoad: already changing to '{}'; '{}' is ignored", lastScene,
                             sceneName);
        return;
    }
    loading = true;
    lastScene = sceneName;
    lastCloudAutoSave = doCloudAutoSave;
    ++requests;
    StartRoutine(LoadRoutine(sceneName, doCloudAutoSave), "LoadRoutine");
}

engine::Routine UITransitionLevelLoad::LoadRoutine(std::string sceneName, bool doCloudAutoSave) {
    // The cloud auto-save joins here with the cloud save object; without one there is nothing to save to.
    (void)doCloudAutoSave;
    UITransition::Activate();
    co_await engine::WaitRealSeconds{fadeSeconds};
    while (state == State::TransitionOn) co_await engine::NextFrame{};
    engine::World* world = engine::World::CurrentOrNull();
    std::string target = sceneName;
    if (!engine::World::SceneExists(target)) {
        engine::Log::Warning(
            "UITransitionLevelLoad: there is no scene '{}'; going back to the start scene '{}'", sceneName,
            StartScene());
        target = StartScene();
    }
    bool started = false;
    // The target is checked before the loading scene takes over, which is never left without a scene.
    if (world && engine::World::SceneExists(target)) {
        if (engine::World::SceneExists(kLoadingScene)) {
            if (SessionSettings* settings = SessionSettings::instance()) settings->aSyncLevelLoad = target;
            started = world->LoadScene(kLoadingScene);
        } else {
            started = world->LoadScene(target);
        }
    }
    if (!started) {
        engine::Log::Error("UITransitionLevelLoad: there is no scene '{}' to change to; staying in this one",
                           target);
        loading = false;
        Deactivate();
        co_return;
    }
    engine::Time::SetTimeScale(1.0f);
    co_await engine::NextFrame{};
    loading = false;
    // The new scene fades in.
    Deactivate();
}

VQZ_COMPONENT(UITransitionLevelLoad, UITransition) {
    VQZ_FIELDS(r, fadeSeconds);
}

}  // namespace game
