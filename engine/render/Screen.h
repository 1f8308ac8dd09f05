// Screen: the size and mode of the game's window (or the headless stand-in), supported resolutions,
// frame pacing and sleep time-out. The window backend applies changes at the start of the next frame.
#pragma once

#include <vector>

namespace engine {

struct Resolution {
    int width = 0, height = 0, refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

class Screen {
public:
    // Pixels of the drawable area.
    static int width();
    static int height();
    static bool fullScreen();
    static float dpi();
    static Resolution currentResolution();
    // The modes the display offers, largest first (headless: a fixed list of common sizes).
    static std::vector<Resolution> resolutions();

    // Asks for a window size and mode. Headless takes it at once; the window backend at its next frame,
    // and sizes that do not fit are clamped by the window system.
    static void SetResolution(int width, int height, bool fullscreen);
    static void SetFullScreen(bool fullscreen);

    // Frames per second the backend paces to when vertical sync is off; -1 or 0: as fast as possible.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // 0: no vertical sync, 1: every refresh. Vertical sync wins over targetFrameRate.
    static int vSyncCount();
    static void SetVSyncCount(int count);
    // -1 never sleeps; the desktop backend keeps the screen awake while it is not -2 (system setting).
    static int sleepTimeout;

    // For backends: the actual size and mode after a change, the pending request, the display's modes.
    static void SetActual(int width, int height, bool fullscreen, float dpi = 96.0f);
    static bool TakePendingRequest(int& width, int& height, bool& fullscreen);
    static void SetResolutionList(std::vector<Resolution> list);
    // The window is gone: requests apply at once again, as headless.
    static void DetachBackend();
    // Back to the headless defaults (1280 x 720, windowed, 60 frames per second, vertical sync on).
    static void ResetToDefaults();
};

}  // namespace engine
