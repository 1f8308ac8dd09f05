// The command line of vqz over CLI11, with the checks CLI11 does not make.
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <system_error>

#include <fmt/format.h>

namespace vqz {
namespace {

// Exit code 2 makes RunApp print the message to stderr and return before anything starts; the
// options stay at their defaults.
ParsedCommandLine Refuse(std::string message) {
    ParsedCommandLine out;
    out.exitCode = 2;
    out.message = std::move(message);
    return out;
}

// The whole text has to be the number: for "720x2" from_chars reads 720 and stops at the "x", so
// the end check refuses it. Spaces, a leading plus sign and values beyond int fail too.
bool ParseDimension(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Splits at the first "x" or "X", so "1280x720" gives "1280" and "720". The outputs are written
// only on success; a refused text leaves the caller's values as they were.
bool ParseResolution(const std::string& text, int& width, int& height) {
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    std::string_view view(text);
    if (!ParseDimension(view.substr(0, x), w) || !ParseDimension(view.substr(x + 1), h)) return false;
    // Both bounds are inclusive. Negative numbers, which from_chars accepts, are also stopped
    // here.
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

// CLI11 fills the locals and the options bound below; the checks after the parse then stop at the
// first bad value.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CLI::App app{"vqz"};
    AppOptions o;
    // Kept as text so that the checks below can parse strictly and quote what was typed.
    std::string data, resolution, frames, seed;
    // Optional, to tell an empty folder name from a flag that was not given.
    std::optional<std::string> saveDir;
    app.add_flag("--headless", o.headless, "Run without window, audio or real clock");
    app.add_option("--data", data,
                   "Content root (default: data/ next to the executable or in the source tree)");
    app.add_option("--save-dir", saveDir, "Folder for saves and settings");
    app.add_option("--scene", o.scene, "Scene to start in");
    app.add_option("--lang", o.lang, "Language: en, de or fr");
    app.add_flag("--windowed", o.windowed, "Run in a window");
    app.add_flag("--fullscreen", o.fullscreen, "Run full screen");
    app.add_option("--resolution", resolution, "Window size as WxH");
    app.add_option("--frames", frames, "Quit after N frames (N > 0)");
    app.add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file");
    app.add_option("--seed", seed, "Random seed");
    app.add_flag("--mobile", o.mobile, "Use the phone/tablet platform flags");
#ifdef VQZ_DEVELOPER_BUILD
    app.add_flag("--fake-ar", o.fakeAR, "Developer builds: a scripted AR session with a table top in view");
#endif

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CallForHelp derives from ParseError, so it has to be caught first, or asking for help would
    // end as a refusal with code 2.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        ParsedCommandLine help;
        help.exitCode = 0;
        help.message = app.help();
        return help;
    } catch (const CLI::ParseError& e) {
        return Refuse(fmt::format("{}\nRun with --help for the flags.", e.what()));
    }

    std::error_code ec;
    if (!data.empty()) {
        o.data = std::filesystem::absolute(data, ec);
        if (ec || !std::filesystem::is_directory(o.data, ec))
            return Refuse(fmt::format("--data '{}': there is no such folder", data));
    }
    if (saveDir) {
        if (saveDir->empty()) return Refuse("--save-dir '': the save folder cannot be empty");
        // Saves resolve names inside this folder; a relative folder would be resolved twice.
        o.saveDir = std::filesystem::absolute(*saveDir, ec);
        if (ec) return Refuse(fmt::format("--save-dir '{}': {}", *saveDir, ec.message()));
        // A folder that does not exist yet passes; only an existing path of another kind is
        // refused.
        if (std::filesystem::exists(o.saveDir, ec) && !std::filesystem::is_directory(o.saveDir, ec))
            return Refuse(fmt::format("--save-dir '{}': this is a file, not a folder", *saveDir));
    }
    if (!frames.empty()) {
        int64_t n = 0;
        auto [end, error] = std::from_chars(frames.data(), frames.data() + frames.size(), n);
        if (error != std::errc() || end != frames.data() + frames.size() || n <= 0)
            return Refuse(
                fmt::format("--frames '{}': the number of frames must be a whole number above 0", frames));
        o.frames = n;
    }
    if (!seed.empty()) {
        uint32_t s = 0;
        // Zero is a valid seed. A minus sign does not parse into an unsigned type, and 4294967296
        // is reported as out of range.
        auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), s);
        if (error != std::errc() || end != seed.data() + seed.size())
            return Refuse(
                fmt::format("--seed '{}': the seed must be a whole number from 0 to 4294967295", seed));
        o.seed = s;
    }
    if (!resolution.empty() && !ParseResolution(resolution, o.width, o.height))
        return Refuse(fmt::format(
            "--resolution '{}': expected WIDTHxHEIGHT from 64 to 16384, for example 1280x720", resolution));
    o.resolutionGiven = !resolution.empty();
    // The count separates an empty value from an absent flag, since both leave the string empty.
    if (o.lang.empty() && app.count("--lang") > 0) return Refuse("--lang '': the language cannot be empty");
    // The default is "Splash", so the name is empty only if the command line made it so.
    if (o.scene.empty()) return Refuse("--scene '': the scene name cannot be empty");

    ParsedCommandLine out;
    out.options = std::move(o);
    return out;
}

// Size and mode are settled separately: with 1920x1080 full screen confirmed, --resolution 800x600
// alone opens 800x600, still full screen.
StartWindow ChooseStartWindow(const AppOptions& o, const std::optional<StartWindow>& confirmed) {
    StartWindow window{o.width, o.height, o.fullscreen && !o.windowed};
    if (!confirmed) return window;
    if (!o.resolutionGiven) {
        window.width = confirmed->width;
        window.height = confirmed->height;
    }
    if (!o.windowed && !o.fullscreen) window.fullscreen = confirmed->fullscreen;
    return window;
}

engine::LogLevel PrintLevelFromSetting(const char* setting) {
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    // The comparison is case-sensitive, so "INFO" falls through to warnings.
    const std::string level = setting ? setting : "";
    if (level == "info") return engine::LogLevel::Info;
    if (level == "error") return engine::LogLevel::Error;
    return engine::LogLevel::Warning;
}

}  // namespace vqz
