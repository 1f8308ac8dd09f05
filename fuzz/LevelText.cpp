// Fuzz target for level texts: any text must cut into a grid and footer commands without crashing, and the
// result must keep the format's invariants (no line ends in lines, widths, clean command values).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/LevelText.h"
#include "engine/content/Enum.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetPrinter([](engine::LogLevel, const std::string&) {}), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::LevelText level = game::LevelText::Parse(text, "Levels/Fuzz");

    if (level.rows != static_cast<int>(level.lines.size())) std::abort();
    int widest = 0;
    for (const std::string& line : level.lines) {
        if (line.empty() || line.find_first_of("\r\n") != std::string::npos) std::abort();
        if (static_cast<int>(line.size()) > widest) widest = static_cast<int>(line.size());
    }
    if (widest != level.cols) std::abort();
    for (const auto& [key, commands] : level.commands) {
        if (commands.empty()) std::abort();
        for (const game::GameFieldCommand& c : commands) {
            if (c.value.empty() || c.value.find_first_of(",:\r\n") != std::string::npos) std::abort();
            if (!engine::EnumIsDefined<game::TileCommandKey>(static_cast<int>(c.command))) std::abort();
        }
    }
    // Every cell's footer key must be computable without overflow, as the board does while loading.
    if (level.rows > 0 && level.FooterKey(level.rows - 1, level.cols - 1) < 0) std::abort();
    return 0;
}
