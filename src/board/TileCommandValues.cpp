// Reading the values of tile commands.
#include "board/TileCommandValues.h"

#include <charconv>

#include "board/GemColour.h"
#include "board/PickupType.h"
#include "engine/content/Enum.h"
#include "engine/core/Text.h"

namespace game {

namespace {

// The loop runs one step past the last character so that the end closes the final piece just as a
// separator would. Empty runs are dropped: "a||b" gives "a" and "b". The parts are views into the
// characters behind s, which must outlive them.
std::vector<std::string_view> SplitNonEmpty(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        // The bounds test comes first because at i == s.size() there is no character to compare.
        if (i < s.size() && s[i] != separator) continue;
        if (i > start) parts.push_back(s.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

}  // namespace

std::optional<TileFacing> TileCommandValues::Facing(std::string_view value) {
    const std::string upper = engine::ToUpperAscii(std::string(value));
    if (upper == "NORTH") return TileFacing::North;
    if (upper == "SOUTH") return TileFacing::South;
    if (upper == "EAST") return TileFacing::East;
    if (upper == "WEST") return TileFacing::West;
    return std::nullopt;
}

// from_chars takes a minus sign but neither a plus sign nor leading spaces, so "-3" reads as -3
// while "+3" gives nothing.
std::optional<int> TileCommandValues::WholeNumber(std::string_view value) {
    int number = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // A number too large for int shows up in ec; trailing text shows up in end, as in "12a", where
    // parsing stops at the 'a'.
    if (value.empty() || ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return number;
}

std::optional<bool> TileCommandValues::Flag(std::string_view value) {
    const std::string upper = engine::ToUpperAscii(std::string(value));
    if (upper == "TRUE") return true;
    if (upper == "FALSE") return false;
    return std::nullopt;
}

std::vector<std::pair<std::string, int>> TileCommandValues::PathPlaces(std::string_view value,
                                                                       std::vector<std::string>* badPieces) {
    std::vector<std::pair<std::string, int>> places;
    for (std::string_view piece : SplitNonEmpty(value, '|')) {
        std::vector<std::string_view> parts = SplitNonEmpty(piece, '-');
        // A '-' always separates, so a path name cannot contain one: "A-B-3" has three parts and
        // is skipped. An index cannot be negative either, since "A--2" drops the empty part and
        // reads as index 2.
        if (parts.size() != 2) continue;
        if (std::optional<int> index = WholeNumber(parts[1]))
            places.emplace_back(std::string(parts[0]), *index);
        else if (badPieces)
            badPieces->emplace_back(piece);
    }
    return places;
}

// Each case runs the parser for its command, so a value passes here exactly when that parser can
// read it. The returned texts are literals, so the view stays valid, and they are worded to follow
// the value in a message.
std::optional<std::string_view> TileCommandValues::Fault(TileCommandKey command, std::string_view value) {
    switch (command) {
        case TileCommandKey::FACING:
            if (Facing(value)) return std::nullopt;
            return "is none of NORTH, SOUTH, EAST and WEST";
        case TileCommandKey::HEALTH:
            if (WholeNumber(value)) return std::nullopt;
            return "is not a whole number";
        case TileCommandKey::STATIC:
            if (Flag(value)) return std::nullopt;
            return "is neither true nor false";
        case TileCommandKey::INIT_STATE:
            // An exit tile takes LOCKED; every other tile a collectible's colour.
            if (engine::ToUpperAscii(std::string(value)) == "LOCKED" ||
                engine::EnumParse<CollectibleType>(value))
                return std::nullopt;
            return "names no CollectibleType and is not LOCKED";
        case TileCommandKey::ITEM:
            if (engine::EnumParse<PickupType>(value)) return std::nullopt;
            return "names no PickupType";
        case TileCommandKey::GEM_COL:
        case TileCommandKey::GEM_SINGLE:
            if (engine::EnumParse<GemColour>(value)) return std::nullopt;
            return "names no GemColour";
        // Commands without a case accept any value; a new command with a restricted set of values
        // needs its own case above.
        default:
            return std::nullopt;
    }
}

}  // namespace game
