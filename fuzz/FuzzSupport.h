// Shared set-up of the fuzz targets: silent logging, and a private content root or app data folder into which
// an input is written when the parser under test only reads files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace fuzz_support {

inline void Quiet() {
    static bool quiet = (engine::Log::SetPrinter([](engine::LogLevel, const std::string&) {}), true);
    (void)quiet;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder under the temporary folder that is removed when the program ends.
struct OwnedFolder {
    std::filesystem::path path;
    explicit OwnedFolder(std::string_view prefix)
        : OwnedFolder(std::filesystem::temp_directory_path(), prefix) {}
    OwnedFolder(const std::filesystem::path& base, std::string_view prefix)
        : path(base / (std::string(prefix) + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~OwnedFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// A folder of this process under the temporary folder, made once.
inline const std::filesystem::path& PrivateFolder() {
    static const OwnedFolder folder("vqz-fuzz-");
    return folder.path;
}

// A folder of this process in memory when the system has one (/dev/shm), else PrivateFolder(): targets that
// write and sync a file for every input run many times faster there.
inline const std::filesystem::path& MemoryFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        if (!std::filesystem::is_directory("/dev/shm", ec)) return PrivateFolder();
        static const OwnedFolder owned("/dev/shm", "vqz-fuzz-");
        return owned.path;
    }();
    return folder;
}

// Writes `bytes` as a file below `folder`, replacing what was there.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A content root of its own, for loaders that read resources by path; the asset cache is emptied so every
// input is read afresh.
inline const std::filesystem::path& ContentRoot() {
    static const std::filesystem::path root = [] {
        auto r = PrivateFolder() / "content";
        std::filesystem::create_directories(r);
        engine::Assets::SetContentRoot(r);
        return r;
    }();
    engine::Assets::ClearCache();
    return root;
}

}  // namespace fuzz_support
