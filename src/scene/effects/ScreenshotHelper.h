// ScreenshotHelper: takes a picture of the screen at the end of the next frame into the application's data
// folder, named after the moment it was taken; requests closer together than MinTimeBetweenClicks are
// refused.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "scene/CameraFlash.h"

namespace engine {
class SceneObject;
}

namespace game {

class ScreenshotHelper : public engine::Component {
public:
    bool useFlashEffect = false;
    float MinTimeBetweenClicks = 0.3f;

    void Awake() override;
    void Update() override;
    bool TakeScreenshot(std::function<void()> flashCompleteCallback);

    // "/SavedScreen_{year}-{month}-{day}-{hour}-{minute}-{second}-{tenths}.png" for a local time, each a
    // plain number without leading zeros.
    static std::string FileNameFor(engine::Time::WallClock when);
    // Where the last shot was written (empty before the first).
    const std::filesystem::path& lastShot() const { return written; }

private:
    engine::Routine CaptureAtEndOfFrame();

    bool isTakingScreenshot = false;
    std::function<void()> onScreenShotDone;
    engine::Ref<CameraFlash> cameraFlash;
    float timeSinceButtonClick = 0.0f;
    std::filesystem::path written;
};

}  // namespace game
