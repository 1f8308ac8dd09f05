// The start of a benchmark that plays from the splash: the game's content from the source tree, quiet logs and
// an empty save folder of its own, as on a machine where the game never ran.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"

namespace bench_support {

// Returns the new save folder; the caller removes it when done.
inline std::filesystem::path StartWithAFreshProfile(const std::string& name) {
    namespace fs = std::filesystem;
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    const fs::path folder = fs::temp_directory_path() / ("vqz-" + name + "-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    engine::Layers::LoadFile(engine::Assets::ContentRoot() / "Physics" / "Layers.json");
    if (!engine::Localization::HasTerm("Start/Title/Begin"))
        engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
    engine::Files::SetAppDataFolder(folder);
    engine::StoredSettings::SetStore(nullptr);
    game::ZQPlayerPrefs::Unload();
    game::SaveControl::SelectedPlayerProfile.clear();
    return folder;
}

}  // namespace bench_support
