// WindowSettings: the window size and mode the player confirmed, kept as device settings, and the texts the
// resolution list shows them in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Screen.h"

namespace game {

class WindowSettings {
public:
    // Device settings, written only when the player confirms a new resolution.
    static constexpr const char* kWidthKey = "SCREEN_WIDTH";
    static constexpr const char* kHeightKey = "SCREEN_HEIGHT";
    static constexpr const char* kFullscreenKey = "SCREEN_FULLSCREEN";
    // The sides a stored window may have.
    static constexpr int kMinSide = 64, kMaxSide = 16384;

    struct Window {
        int width = 0, height = 0;
        bool fullscreen = false;
    };

    // "1280x720".
    static std::string ResolutionText(int width, int height);
    // One text per distinct size, in the display's order (a size offered at several refresh rates once).
    static std::vector<std::string> ResolutionOptions(const std::vector<engine::Resolution>& modes);
    // Two decimal numbers around exactly one "x"; false for anything else.
    static bool ParseResolutionText(const std::string& text, int& width, int& height);

    static void StoreConfirmed(const Window& window);
    // The confirmed window, or none when nothing (or nothing sane) is stored; a stored size out of range is
    // named, with the file and keys, in a warning.
    static std::optional<Window> StoredWindow();
};

}  // namespace game
