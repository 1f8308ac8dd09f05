// SdlBackend: the windowed backend: an SDL2 window with an OpenGL 3.3 core context, the event pump into
// Input, frame pacing, SDL_mixer audio and drawing through GlRenderer.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Backend.h"

namespace engine {

struct SdlBackendOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string title = "vqz";
    // Seconds per frame handed to the world; 0 uses the real clock (tests use a fixed step to compare
    // with headless runs).
    double fixedFrameSeconds = 0;
    bool audio = true;
    // The process ends right after this backend shuts down (the game itself, never a test that opens
    // windows one after another): the sound device is then left for the process's exit to close, instead
    // of waiting for its mixing thread to finish a last buffer (up to one buffer's length, 46 ms).
    bool endsProcess = false;
};

class SdlBackend : public Backend {
public:
    // None (and the reason in `error`) when no window or GL 3.3 context can be made.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options, std::string* error = nullptr);
    ~SdlBackend() override;

    bool IsHeadless() const override { return false; }
    double FrameDeltaSeconds() override;
    void PollEvents(World& world) override;
    bool QuitRequested() const override { return quit; }
    void Render(World& world) override;
    void Shutdown() override;
    // Draws one frame in `interval` (1: every frame). Tests that play long stretches through the window's
    // real input draw only the frames they look at; events are still read every frame.
    void SetRenderInterval(int interval) { renderInterval = interval < 1 ? 1 : interval; }

    struct Impl;

private:
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
    bool quit = false;
    int renderInterval = 1;
    int framesSinceRender = 0;
};

}  // namespace engine
