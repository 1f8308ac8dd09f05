// SceneChange: asks for a change of scene without knowing the screen that makes it. The fade screen of the
// screens floor installs itself at start-up; without it the scene cannot change.
#pragma once

#include <string>

namespace game {

class SceneChange {
public:
    // Changes to the scene (with the optional cloud auto-save) and is true, or is false when nothing is there
    // to make the change.
    using Handler = bool (*)(const std::string& sceneName, bool doCloudAutoSave);

    static bool Request(const std::string& sceneName, bool doCloudAutoSave) {
        return installed && installed(sceneName, doCloudAutoSave);
    }
    static void Install(Handler handler) { installed = handler; }

private:
    static inline Handler installed = nullptr;
};

}  // namespace game
