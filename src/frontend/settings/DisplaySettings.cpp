// The confirmed window and the settings put in force at start.
#include "frontend/settings/DisplaySettings.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "frontend/settings/DisplayComponents.h"
#include "level/AudioManager.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "scene/effects/PlatformSwitches.h"

namespace game {

namespace {
constexpr int kMinSide = 64, kMaxSide = 16384;

bool ParseSide(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
    return err == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::string DisplaySettings::ResolutionText(int width, int height) {
    return fmt::format("{}x{}", width, height);
}

std::vector<std::string> DisplaySettings::ResolutionOptions(const std::vector<engine::Resolution>& modes) {
    std::vector<std::string> texts;
    for (const engine::Resolution& mode : modes) {
        std::string text = ResolutionText(mode.width, mode.height);
        if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(std::move(text));
    }
    return texts;
}

bool DisplaySettings::ParseResolutionText(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos || text.find('x', x + 1) != std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseSide(std::string_view(text).substr(0, x), w) ||
        !ParseSide(std::string_view(text).substr(x + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

void DisplaySettings::StoreConfirmed(const Window& window) {
    ZQPlayerPrefs::SetInt(kWidthKey, window.width);
    ZQPlayerPrefs::SetInt(kHeightKey, window.height);
    ZQPlayerPrefs::SetInt(kFullscreenKey, window.fullscreen ? 1 : 0);
    ZQPlayerPrefs::Save();
}

std::optional<DisplaySettings::Window> DisplaySettings::StoredWindow() {
    if (!ZQPlayerPrefs::HasKey(kWidthKey) || !ZQPlayerPrefs::HasKey(kHeightKey)) return std::nullopt;
    Window window{ZQPlayerPrefs::GetInt(kWidthKey), ZQPlayerPrefs::GetInt(kHeightKey),
                  ZQPlayerPrefs::GetInt(kFullscreenKey) == 1};
    auto sane = [](int side) { return side >= kMinSide && side <= kMaxSide; };
    if (!sane(window.width) || !sane(window.height)) {
        engine::Log::Warning("{}: the stored window size ({} and {}) {}x{} is out of range; using the default",
                             ZQPlayerPrefs::StoreFileName(), kWidthKey, kHeightKey, window.width, window.height);
        return std::nullopt;
    }
    return window;
}

void DisplaySettings::ApplyStoredAtStart() {
    const float effects = SaveControl::GetAudioVolume(), music = SaveControl::GetMusicVolume();
    engine::Log::Info("Volumes in force: effects {:.3f}, music {:.3f}", effects, music);
    engine::Audio::SetMasterVolume(effects);
    engine::Audio::SetPlaylistMasterVolume(music);
    AudioManager::ApplySoundSwitches(SaveControl::GetAudioEnabled(), SaveControl::GetMusicEnabled());
    engine::Screen::SetTargetFrameRate(ZQPlayerPrefs::GetInt(FPSSetter::kFrameRateKey, 60));
    engine::QualitySettings::SetAntiAliasing(
        DisableImageEffects::SamplesFor(static_cast<int>(SaveControl::GetAntialiasingSetting())));
}

}  // namespace game
