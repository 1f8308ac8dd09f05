// A fresh, empty app data folder for one test, removed afterwards.
#pragma once

#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <string>

namespace engine::test {

// Points the static app data setting in Files at a directory under the system temp path and, on
// destruction, clears that setting before deleting the tree. Process id, counter and test name
// keep directory names apart. Instances must not overlap in time, because they share the one
// setting and the first to go clears it for both.
class TempAppDataFolder {
public:
    TempAppDataFolder() {
        static std::atomic<int> counter{0};
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "vqz-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        if (test != nullptr) name += std::string("-") + test->test_suite_name() + "-" + test->name();
        // Parameterised tests have slashes in their names, which would otherwise turn into nested
        // directories.
        for (char& c : name)
            if (c == '/') c = '_';
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        Files::SetAppDataFolder(path);
    }
    ~TempAppDataFolder() {
        Files::SetAppDataFolder({});
        // The error_code overload reports failure without throwing, which in a destructor would
        // end the process.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempAppDataFolder(const TempAppDataFolder&) = delete;
    TempAppDataFolder& operator=(const TempAppDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

}  // namespace engine::test
