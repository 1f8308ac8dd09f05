// ScreenshotHelper: the request, the capture after the frame and the file name.
#include "scene/effects/ScreenshotHelper.h"

#include <ctime>

#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

namespace game {

// Turns a request for a picture into a file written at the end of a frame. TakeScreenshot checks
// the minimum interval, stores the callback and starts CaptureAtEndOfFrame, which writes the PNG,
// shows the optional flash and then runs the callback. Awake and Update keep the timer that the
// interval check reads, so Update must run between two requests for the second to be accepted.
std::string ScreenshotHelper::FileNameFor(engine::Time::WallClock when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
    // ms / 100 keeps only tenths: 987 ms gives 9. CaptureAtEndOfFrame strips the leading slash
    // with substr(1), because a filesystem path joined with an absolute one drops its left side.
    return "/SavedScreen_" + std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) +
           "-" + std::to_string(local.tm_mday) + "-" + std::to_string(local.tm_hour) + "-" +
           std::to_string(local.tm_min) + "-" + std::to_string(local.tm_sec) + "-" +
           std::to_string(ms / 100) + ".png";
}

void ScreenshotHelper::Awake() {
    if (useFlashEffect) {
        if (engine::SceneObject* tpl = engine::TemplateLoader::Load("CameraFlash")) {
            engine::SceneObject* flash = engine::Instantiate(tpl, gameObject());
            if (flash) {
                flash->transform().SetLocalPosition({});
                flash->transform().SetLocalRotation(engine::Quat::identity());
                cameraFlash = flash->GetComponent<CameraFlash>();
            }
        }
    }
    // Starts at the full interval, so the first request is accepted without a wait.
    timeSinceButtonClick = MinTimeBetweenClicks;
}

void ScreenshotHelper::Update() {
    timeSinceButtonClick += static_cast<float>(engine::Time::deltaTime());
}

// Returns false when refused; the callback is then dropped and never called.
bool ScreenshotHelper::TakeScreenshot(std::function<void()> flashCompleteCallback) {
    engine::Log::Info("In TakeScreenshot()...");
    if (timeSinceButtonClick < MinTimeBetweenClicks) return false;
    engine::Log::Info("Taking screenshot!");
    // A flash still showing is not captured.
    if (CameraFlash* flash = cameraFlash.get()) flash->Deactivate();
    onScreenShotDone = std::move(flashCompleteCallback);
    isTakingScreenshot = true;
    timeSinceButtonClick = 0.0f;
    StartRoutine(CaptureAtEndOfFrame(), "CaptureAtEndOfFrame");
    return true;
}

engine::Routine ScreenshotHelper::CaptureAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    if (!isTakingScreenshot) co_return;
    isTakingScreenshot = false;
    // The name is made by the game from the clock alone, so no outside text reaches the path.
    written = engine::Files::AppDataFolder() / FileNameFor(engine::Time::Now()).substr(1);
    auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    if (shot && shot->WritePNG(written, true))
        engine::Log::Info("screenshot taken. {}", written.string());
    else
        engine::Log::Error("ScreenshotHelper: the screenshot could not be written to {}", written.string());
    // The flash starts only after the capture, so it is not in its own picture.
    if (CameraFlash* flash = cameraFlash.get(); flash && useFlashEffect) flash->Activate(nullptr);
    // Runs after a failed write too, so the callback does not signal that a file exists.
    if (auto done = std::move(onScreenShotDone)) done();
}

}  // namespace game

using game::ScreenshotHelper;

VQZ_COMPONENT(ScreenshotHelper, engine::Component) {
    VQZ_FIELDS(r, useFlashEffect, MinTimeBetweenClicks);
}
