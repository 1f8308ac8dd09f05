// SceneChange: asks for a change of scene without knowing the screen that makes it. The fade screen of the
// screens floor installs itself at start-up; without it the scene cannot change this way.
#pragma once

#include <string>

namespace game {

class SceneChange {
public:
    // Changes to the scene (with the optional cloud auto-save) and is true, or is false when nothing is there
    // to make the change.
    using Handler = bool (*)(const std::string& sceneName, bool doCloudAutoSave);
    // Whether a change of scene is running.
    using LoadingQuery = bool (*)();

    static bool Request(const std::string& sceneName, bool doCloudAutoSave) {
        return installed && installed(sceneName, doCloudAutoSave);
    }
    static bool IsLoadingLevel() { return loading && loading(); }
    static void Install(Handler handler, LoadingQuery loadingQuery = nullptr) {
        installed = handler;
        loading = loadingQuery;
    }
    // What is installed now, so that whoever replaces it for a while can put it back.
    static Handler installedHandler() { return installed; }
    static LoadingQuery installedLoadingQuery() { return loading; }

private:
    static inline Handler installed = nullptr;
    static inline LoadingQuery loading = nullptr;
};

}  // namespace game
