// Screen captures: the backend's frame grabber, or the headless stand-in picture.
#include "engine/render/ScreenCapture.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Returns a texture of the last frame from a replaceable grabber kept in one function-local
// static, or else a flat picture in a camera's colour. Captures to a file bypass the grabber: they
// are queued on the current world's render system, and dropped when there is no world.
ScreenCapture::Grabber& TheGrabber() {
    static ScreenCapture::Grabber g;
    return g;
}
}  // namespace

void ScreenCapture::SetGrabber(Grabber grabber) {
    TheGrabber() = std::move(grabber);
}

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
    if (World* w = World::CurrentOrNull()) RenderSystem::Of(*w).RequestCapture(file);
}

std::shared_ptr<Texture> ScreenCapture::CaptureScreenshotAsTexture() {
    if (TheGrabber())
        if (auto t = TheGrabber()()) return t;
    // Reached with no grabber set, or when it returned null.
    Color background = Color::black();
    auto cams = Camera::allCameras();
    if (!cams.empty() && cams.front()->clearFlags == CameraClearFlags::SolidColor)
        background = cams.front()->backgroundColor;
    background.a = 1;
    auto t = std::make_shared<Texture>(Screen::width(), Screen::height(), Color32::From(background));
    t->name = "ScreenCapture";
    return t;
}

}  // namespace engine
