// LevelText: cutting a level text into grid lines and per-tile footer commands.
#include "board/LevelText.h"

#include <charconv>
#include <optional>

#include "board/TileCommandValues.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace game {

namespace {

// Accepts a whole int with blanks around it and an optional plus sign, so " +12 " gives 12. The
// plus is removed by hand because std::from_chars does not accept one.
std::optional<int> ParseWholeNumber(std::string_view s) {
    s = engine::TrimWhitespace(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // An error code covers text without digits and values outside int. The end check catches
    // trailing characters: "12a" parses as 12 but stops before the "a", so it is refused.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::string_view Source(std::string_view source) {
    return source.empty() ? std::string_view("level text") : source;
}

}  // namespace

std::vector<std::string_view> LevelText::SplitLines(std::string_view text, std::vector<int>* lineNumbers,
                                                    int firstLine) {
    std::vector<std::string_view> out;
    int line = firstLine;
    size_t start = 0;
    // The index runs one past the last character, so a final line without a line end is emitted by
    // the same code as the others.
    for (size_t i = 0; i <= text.size(); ++i) {
        bool end = i == text.size();
        char c = end ? '\0' : text[i];
        if (!end && c != '\r' && c != '\n') continue;
        if (i > start) {
            out.push_back(text.substr(start, i - start));
            if (lineNumbers) lineNumbers->push_back(line);
        }
        if (!end) {
            // CR LF ends one line; a lone CR or LF ends one line too.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++line;
        }
        start = i + 1;
    }
    return out;
}

// A command line is three non-empty pieces, key, command and value, cut at commas or colons, as in
// "12:TAG,boss". A line with another count is passed over silently, while a three-piece line with
// a bad key, command or value is logged before it is skipped.
LevelText::CommandMap LevelText::ParseFooter(std::string_view footer, std::string_view source,
                                             int firstLine) {
    CommandMap commands;
    std::vector<int> lineNumbers;
    std::vector<std::string_view> lines = SplitLines(footer, &lineNumbers, firstLine);
    for (size_t n = 0; n < lines.size(); ++n) {
        std::string_view line = lines[n];
        std::string_view pieces[3];
        int count = 0;
        size_t start = 0;
        // Counting goes on to a fourth piece, which is not stored, so that a longer line can be
        // told from a valid one. A value holding a comma or colon can therefore push its line past
        // three pieces. Empty pieces do not count, so "5,,TAG:x" still has three.
        for (size_t i = 0; i <= line.size() && count <= 3; ++i) {
            if (i < line.size() && line[i] != ',' && line[i] != ':') continue;
            if (i > start) {
                if (count < 3) pieces[count] = line.substr(start, i - start);
                ++count;
            }
            start = i + 1;
        }
        if (count != 3) continue;  // not a command line; designers leave notes and separators here

        std::optional<int> key = ParseWholeNumber(pieces[0]);
        if (!key) {
            engine::Log::Warning("{} line {}: footer key '{}' is not a whole number; the command is skipped.",
                                 Source(source), lineNumbers[n], pieces[0]);
            continue;
        }
        // Only the key and the command name are trimmed; the value is checked and stored with its
        // blanks.
        std::string_view name = engine::TrimWhitespace(pieces[1]);
        std::optional<TileCommandKey> command = engine::EnumParse<TileCommandKey>(name);
        if (!command) {
            // A command may also be given by its number. The definition check comes before the
            // cast, so an undeclared number ends in the warning below.
            std::optional<int> number = ParseWholeNumber(name);
            if (number && engine::EnumIsDefined<TileCommandKey>(*number))
                command = static_cast<TileCommandKey>(*number);
        }
        if (!command) {
            engine::Log::Warning(
                "{} line {}: footer command '{}' names no TileCommandKey; the command is skipped.",
                Source(source), lineNumbers[n], name);
            continue;
        }
        if (std::optional<std::string_view> fault = TileCommandValues::Fault(*command, pieces[2])) {
            engine::Log::Warning("{} line {}: footer key {}: {} value '{}' {}; the command is skipped.",
                                 Source(source), lineNumbers[n], *key, engine::EnumName(*command), pieces[2],
                                 *fault);
            continue;
        }
        // A bad index in a PATH value does not drop the command. The pieces are reported here,
        // where file and line are known, and the whole value is stored for the tile handler to
        // split again.
        if (*command == TileCommandKey::PATH) {
            std::vector<std::string> bad;
            TileCommandValues::PathPlaces(pieces[2], &bad);
            for (const std::string& piece : bad)
                engine::Log::Warning(
                    "{} line {}: footer key {}: PATH piece '{}' has an index that is not a whole number; "
                    "that "
                    "piece is skipped.",
                    Source(source), lineNumbers[n], *key, piece);
        }
        // Commands with the same key collect in footer order, and the value is copied, so the map
        // does not depend on the footer text.
        commands[*key].emplace_back(*command, std::string(pieces[2]));
    }
    return commands;
}

// The first "FOOTER" in the text, in capitals, ends the grid wherever it stands in a line. Without
// it the whole text is grid and the command map stays empty.
LevelText LevelText::Parse(std::string_view text, std::string_view source) {
    LevelText result;
    std::string_view grid = text;
    size_t footerAt = text.find("FOOTER");
    if (footerAt != std::string_view::npos) {
        grid = text.substr(0, footerAt);
        // The footer starts right after the word's last letter; the rest of that line is its first line.
        // File line of the word, for messages: one more than the line ends before it.
        int lineEnds = 0;
        for (size_t i = 0; i < footerAt; ++i) {
            if (text[i] == '\n' || (text[i] == '\r' && text[i + 1] != '\n')) ++lineEnds;
        }
        std::string_view footer = text.substr(footerAt + 6);
        if (!footer.empty()) result.commands = ParseFooter(footer, source, lineEnds + 1);
    }
    for (std::string_view line : SplitLines(grid)) {
        result.lines.emplace_back(line);
        if (static_cast<int>(line.size()) > result.cols) result.cols = static_cast<int>(line.size());
    }
    result.rows = static_cast<int>(result.lines.size());
    // Valid keys run from 0 to cells - 1, so 3 rows of 4 columns take 0 to 11. Commands outside
    // that range are reported but stay in the map.
    const long long cells = static_cast<long long>(result.rows) * result.cols;
    for (const auto& [key, commands] : result.commands)
        if (key < 0 || key >= cells)
            engine::Log::Warning(
                "{}: footer key {} names no cell of the {} by {} grid; its {} command(s) are "
                "not used.",
                Source(source), key, result.cols, result.rows, commands.size());
    return result;
}

}  // namespace game
