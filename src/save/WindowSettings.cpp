// The confirmed window, kept as device settings, and the resolution texts.
#include "save/WindowSettings.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "save/ZQPlayerPrefs.h"

namespace game {

namespace {
// Turns window sizes into texts such as "1280x720" and back, and keeps the confirmed window in
// ZQPlayerPrefs. The option list and the parser share one text form, so a listed size can be
// parsed back into its two numbers. StoreConfirmed writes what it is given; the range is checked
// only when StoredWindow reads it back.
bool ParseSide(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing characters: "720p" stops at the p and fails. A number too
    // large for int fails through err.
    return err == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::string WindowSettings::ResolutionText(int width, int height) {
    return fmt::format("{}x{}", width, height);
}

std::vector<std::string> WindowSettings::ResolutionOptions(const std::vector<engine::Resolution>& modes) {
    std::vector<std::string> texts;
    for (const engine::Resolution& mode : modes) {
        std::string text = ResolutionText(mode.width, mode.height);
        if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(std::move(text));
    }
    return texts;
}

bool WindowSettings::ParseResolutionText(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos || text.find('x', x + 1) != std::string::npos) return false;
    int w = 0, h = 0;
    // Both sides are parsed into locals first, so a failure such as "1280x" leaves the caller's
    // width and height untouched.
    if (!ParseSide(std::string_view(text).substr(0, x), w) ||
        !ParseSide(std::string_view(text).substr(x + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

void WindowSettings::StoreConfirmed(const Window& window) {
    ZQPlayerPrefs::SetInt(kWidthKey, window.width);
    ZQPlayerPrefs::SetInt(kHeightKey, window.height);
    ZQPlayerPrefs::SetInt(kFullscreenKey, window.fullscreen ? 1 : 0);
    ZQPlayerPrefs::Save();
}

std::optional<WindowSettings::Window> WindowSettings::StoredWindow() {
    // Both sides must be present; a missing fullscreen key alone does not discard the window.
    if (!ZQPlayerPrefs::HasKey(kWidthKey) || !ZQPlayerPrefs::HasKey(kHeightKey)) return std::nullopt;
    Window window{ZQPlayerPrefs::GetInt(kWidthKey), ZQPlayerPrefs::GetInt(kHeightKey),
                  ZQPlayerPrefs::GetInt(kFullscreenKey) == 1};
    // Both bounds are inclusive: 64 passes, 63 does not.
    auto sane = [](int side) { return side >= kMinSide && side <= kMaxSide; };
    if (!sane(window.width) || !sane(window.height)) {
        engine::Log::Warning(
            "{}: the stored window size ({} and {}) {}x{} is out of range; using the default",
            ZQPlayerPrefs::StoreFileName(), kWidthKey, kHeightKey, window.width, window.height);
        return std::nullopt;
    }
    return window;
}

}  // namespace game
