// WindowTest: the base of the tests that open a real window on the private Xvfb display (skipped, never
// passed, without one), and the screenshot helpers they share.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "window/XServer.h"

namespace testing_support {

class WindowTest : public ::testing::Test {
protected:
    // Derived set-ups call this first and return when IsSkipped().
    void SetUp() override {
        auto& x = XServer::Get();
        if (!x.ok())
            GTEST_SKIP() << "No X server could be started: " << x.reason
                         << ". This window test is SKIPPED, not passed.";
        setenv("DISPLAY", x.display.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override { engine::Screen::ResetToDefaults(); }
};

// A real window of the size, stepping 64 frames a second, without audio. Null, with a failure that says
// why, when SDL cannot open one.
inline std::unique_ptr<engine::SdlBackend> OpenWindow(int width = 1280, int height = 720) {
    engine::SdlBackendOptions options;
    options.width = width;
    options.height = height;
    options.fixedFrameSeconds = 1.0 / 64;
    options.audio = false;
    std::string why;
    auto backend = engine::SdlBackend::Create(options, &why);
    EXPECT_TRUE(backend) << why;
    return backend;
}

// The main camera of a test that builds its own scene, over a dark backdrop the checked colours stand out on.
inline engine::SceneObject* AddMainCamera() {
    engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = engine::Color{0.1f, 0.11f, 0.14f, 1};
    return cameraObject;
}

// The screen rectangle a UI element covers; `what` names it when it is missing.
inline engine::Rect ScreenRectOf(engine::SceneObject* o, const char* what) {
    EXPECT_TRUE(o) << what;
    if (!o) return {};
    engine::Vec3 c[4];
    o->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// The pixels strictly inside the rectangle that match.
inline int CountPixels(const engine::Texture& t, engine::Rect r,
                       const std::function<bool(engine::Color32)>& match) {
    int n = 0;
    for (int y = int(r.y) + 1; y < int(r.yMax()); ++y)
        for (int x = int(r.x) + 1; x < int(r.xMax()); ++x)
            if (match(t.GetPixel32(x, y))) ++n;
    return n;
}

// The pixels that match in the box from `halfWidth` left to right of a screen point and from `below` under
// it to `above` over it, bounds included, clipped to the texture.
inline int CountAround(const engine::Texture& t, engine::Vec2 at, int halfWidth, int below, int above,
                       const std::function<bool(engine::Color32)>& match) {
    int n = 0;
    for (int y = int(at.y) - below; y <= int(at.y) + above; ++y)
        for (int x = int(at.x) - halfWidth; x <= int(at.x) + halfWidth; ++x)
            if (x >= 0 && y >= 0 && x < t.width() && y < t.height() && match(t.GetPixel32(x, y))) ++n;
    return n;
}
inline int CountAround(const engine::Texture& t, engine::Vec2 at, int half,
                       const std::function<bool(engine::Color32)>& match) {
    return CountAround(t, at, half, half, half, match);
}

// The vqz executable built beside the test programs (or named by VQZ_EXE); empty when there is none.
inline std::filesystem::path VqzExecutable() {
    if (const char* e = std::getenv("VQZ_EXE")) return e;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const std::filesystem::path& p : {self / "vqz", self.parent_path() / "vqz"})
        if (std::filesystem::exists(p)) return p;
    return {};
}

// A screenshot of the window; with VQZ_DUMP_SHOTS set it is also written there as `name`.png, to look at.
inline std::shared_ptr<engine::Texture> Shot(const char* name) {
    auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    if (const char* dump = std::getenv("VQZ_DUMP_SHOTS"); dump && shot)
        shot->WritePNG(std::string(dump) + "/" + name + ".png");
    return shot;
}

// Whether a pixel is within `tolerance` of `want` in each channel, the bound included.
inline bool Near(engine::Color32 c, engine::Color32 want, int tolerance) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

// Matches a pixel within `tolerance` of the colour in each channel.
inline std::function<bool(engine::Color32)> Near(engine::Color c, int tolerance = 14) {
    const engine::Color32 want = engine::Color32::From(c);
    return [want, tolerance](engine::Color32 p) {
        return std::abs(p.r - want.r) < tolerance && std::abs(p.g - want.g) < tolerance &&
               std::abs(p.b - want.b) < tolerance;
    };
}

}  // namespace testing_support
