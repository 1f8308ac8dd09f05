// UITransitionLevelLoad: the fade screen every change of scene goes through: it fades the screen out, makes
// the optional cloud auto-save, changes to the next scene through the loading scene and fades the new scene
// in. A scene that does not exist is replaced by the application's start scene.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace game {

class UITransitionLevelLoad : public UITransition, public engine::SceneSingleton<UITransitionLevelLoad> {
public:
    static constexpr const char* kInstanceTemplate = "Prefabs/Utilities/UITransitionLevelLoad";
    static constexpr const char* kLoadingScene = "LoadingScene";

    // The scene the application started in; a change to a scene that does not exist goes back there, so
    // the game stays playable (the level starts again).
    static void SetStartScene(std::string sceneName);
    static const std::string& StartScene();

    // Real seconds at least between the request and the change of scene; the fade of the template's
    // elements runs meanwhile, and the change also waits for it to finish.
    float fadeSeconds = 0.35f;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    // Ignored while a change of scene is already running.
    void Activate(const std::string& sceneName, bool doCloudAutoSave);

    bool isLoadingLevel() const { return loading; }
    // The last change asked for, for the scene that follows and for checks (the name asked for, also when
    // the start scene stood in for it).
    const std::string& requestedScene() const { return lastScene; }
    bool requestedCloudAutoSave() const { return lastCloudAutoSave; }
    int requestCount() const { return requests; }

private:
    engine::Routine LoadRoutine(std::string sceneName, bool doCloudAutoSave);

    bool loading = false;
    std::string lastScene;
    bool lastCloudAutoSave = false;
    int requests = 0;
};

}  // namespace game
