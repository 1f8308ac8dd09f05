// Tests that save start from nothing: the game's files go to a folder of the test's own, and the profile,
// the loaded save and the stored settings a previous test left in memory are forgotten.
#pragma once

#include <filesystem>

namespace testing_support {

// Points the game's files at `appData` and forgets what a previous test loaded.
void UseFreshSave(const std::filesystem::path& appData);
// Forgets the test's save and settings again and leaves the files folder unset.
void ForgetSave();

}  // namespace testing_support
