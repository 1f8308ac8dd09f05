// The command line of vqz, read strictly: every value is checked before anything starts, and each refusal
// names the value given.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace vqz {

struct AppOptions {
    bool headless = false, windowed = false, fullscreen = false, mobile = false;
    // Empty: the default content root.
    std::filesystem::path data;
    // Empty: the default save folder; otherwise absolute.
    std::filesystem::path saveDir;
    std::string scene = "Splash";
    std::string lang;
    int width = 1280, height = 720;
    // Set when --resolution was given: it wins over the size the player confirmed in the settings.
    bool resolutionGiven = false;
    // Absent: run until the window is closed.
    std::optional<int64_t> frames;
    std::string screenshot;
    std::optional<uint32_t> seed;
#ifdef VQZ_DEVELOPER_BUILD
    // Plays with the scripted AR session (a table top before the device), so the AR scene can be tried.
    bool fakeAR = false;
#endif
};

struct ParsedCommandLine {
    // Set when the program should stop at once with this code (help, or a refused value); `message` is
    // what to print then.
    std::optional<int> exitCode;
    std::string message;
    AppOptions options;
};

struct StartWindow {
    int width = 1280, height = 720;
    bool fullscreen = false;
};
// The window the game opens with: the one the player confirmed in the settings, where the command line
// (--resolution, --windowed, --fullscreen; --windowed wins over --fullscreen) says nothing else.
StartWindow ChooseStartWindow(const AppOptions& options, const std::optional<StartWindow>& confirmed);

// "1280x720" into width and height; false for anything else.
bool ParseResolution(const std::string& text, int& width, int& height);
// `args` without the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The log's level on standard error from the VQZ_LOG_LEVEL setting ("info", "warning", "error"; none or
// another word: warnings): information lines are the developer's, warnings and errors the player's.
engine::LogLevel PrintLevelFromSetting(const char* setting);

}  // namespace vqz
