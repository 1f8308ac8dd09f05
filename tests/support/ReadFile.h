#pragma once
// A whole file as text, for tests that read content files; empty when the file cannot be read.
#include <filesystem>
#include <string>

namespace vqz_test {
std::string ReadFile(const std::filesystem::path& path);
}
