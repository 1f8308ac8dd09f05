// LevelOverlay: a benchmark's content root: the source data folder seen through links, beside one generated
// level text, in a temporary folder the benchmark removes when it is done.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"

namespace bench_support {

// A square board of plain floor tiles.
inline std::string FloorLevelText(int size) {
    std::string text;
    for (int row = 0; row < size; ++row) text += std::string(static_cast<size_t>(size), '.') + "\n";
    return text;
}

// Writes "Levels/<levelName>.txt" into a fresh folder named after the benchmark and makes it the content
// root.
inline std::filesystem::path MakeLevelOverlay(const std::string& benchName, const std::string& levelName,
                                              const std::string& levelText) {
    namespace fs = std::filesystem;
    fs::path overlay =
        fs::temp_directory_path() / ("vqz-" + benchName + "-bench-" + std::to_string(::getpid()));
    fs::create_directories(overlay / "Levels");
    for (const auto& entry : fs::directory_iterator(VQZ_SOURCE_DATA_DIR))
        if (entry.path().filename() != "Levels")
            fs::create_symlink(entry.path(), overlay / entry.path().filename());
    std::ofstream(overlay / "Levels" / (levelName + ".txt"), std::ios::binary) << levelText;
    engine::Assets::SetContentRoot(overlay);
    return overlay;
}

}  // namespace bench_support
