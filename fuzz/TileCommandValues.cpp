// Fuzz target for the values of tile commands: the first byte picks the command, the rest is its value. The
// level text keeps a command exactly when its value can serve it, and the readers agree with that verdict.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "board/LevelText.h"
#include "board/TileCommandValues.h"
#include "engine/content/Enum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    if (size == 0) return 0;
    const auto keys = engine::EnumValues<game::TileCommandKey>();
    const game::TileCommandKey command = keys[data[0] % keys.size()];
    std::string_view value = fuzz_support::Text(data + 1, size - 1);
    using game::TileCommandValues;
    const bool refused = TileCommandValues::Fault(command, value).has_value();
    if (command == game::TileCommandKey::FACING && refused == TileCommandValues::Facing(value).has_value())
        std::abort();
    if (command == game::TileCommandKey::HEALTH &&
        refused == TileCommandValues::WholeNumber(value).has_value())
        std::abort();
    if (command == game::TileCommandKey::STATIC && refused == TileCommandValues::Flag(value).has_value())
        std::abort();
    std::vector<std::string> bad;
    for (const auto& [path, index] : TileCommandValues::PathPlaces(value, &bad))
        if (path.empty() || path.find_first_of("|-") != std::string::npos) std::abort();

    // As a footer line: a value the line can carry whole is kept exactly when it can serve its command.
    const std::string line = "0," + std::string(engine::EnumName(command)) + ":" + std::string(value);
    game::LevelText::CommandMap commands = game::LevelText::ParseFooter(line, "Levels/Fuzz");
    const bool carried = !value.empty() && value.find_first_of(",:\r\n") == std::string_view::npos;
    if (carried && commands.count(0) == refused) std::abort();
    return 0;
}
