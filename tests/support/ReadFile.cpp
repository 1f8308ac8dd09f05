/*
 * Copies a file through a string stream and returns its text.
 */
#include "support/ReadFile.h"

#include <fstream>
#include <sstream>

std::string vqz_test::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
