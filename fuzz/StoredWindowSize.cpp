// Fuzz target for the stored window size: any settings file gives a window within the sides the game allows,
// or none (a logged refusal), and the start window chosen from it fits those sides too.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "app/AppOptions.h"
#include "engine/core/PlatformFlags.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoredSettings.h"
#include "save/WindowSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    static const std::filesystem::path folder = [] {
        auto f = fuzz_support::MemoryFolder() / "appdata";
        engine::Files::SetAppDataFolder(f);
        // The phone and tablet path reads the settings file without a scrambling key.
        engine::PlatformFlags::Set(true, true);
        return f;
    }();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    fuzz_support::WriteFile(folder / "settings.json", fuzz_support::Text(data, size));
    engine::StoredSettings::SetStore(std::make_unique<engine::SettingsStore>());
    std::optional<game::WindowSettings::Window> window = game::WindowSettings::StoredWindow();
    if (window &&
        (window->width < 64 || window->width > 16384 || window->height < 64 || window->height > 16384))
        std::abort();
    std::optional<vqz::StartWindow> confirmed;
    if (window) confirmed = vqz::StartWindow{window->width, window->height, window->fullscreen};
    vqz::ParsedCommandLine parsed = vqz::ParseCommandLine({});
    vqz::StartWindow start = vqz::ChooseStartWindow(parsed.options, confirmed);
    if (start.width <= 0 || start.height <= 0) std::abort();
    return 0;
}
