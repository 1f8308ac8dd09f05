// LevelText: a level's text grid and "FOOTER" of tile commands, cut into rows, columns and commands.
// Pure text work, so the board, the fuzz target and the benchmarks share one parser.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/GameFieldCommand.h"

namespace game {

class LevelText {
public:
    using CommandMap = std::map<int, std::vector<GameFieldCommand>>;

    // A board may hold at most this many tiles (rows × columns); a level text past it is refused.
    static constexpr long long maxTiles = 256 * 256;

    // Grid lines from the top, blank lines dropped; line j is board row rows - 1 - j.
    std::vector<std::string> lines;
    int rows = 0;
    // The longest line's length, trailing spaces included; footer keys use it for every line.
    int cols = 0;
    CommandMap commands;

    // `source` names the text in messages (a resource path). Malformed footer lines are logged and skipped.
    static LevelText Parse(std::string_view text, std::string_view source = {});
    // `firstLine` is the text line (from 1) on which the footer starts, for messages.
    static CommandMap ParseFooter(std::string_view footer, std::string_view source = {}, int firstLine = 1);
    // Cuts at every CR and LF and drops empty pieces; `lineNumbers` (when given) gets each piece's line
    // number counted from `firstLine`, with CR LF counted as one line end.
    static std::vector<std::string_view> SplitLines(std::string_view text,
                                                    std::vector<int>* lineNumbers = nullptr,
                                                    int firstLine = 1);

    // Wide, since a huge grid's keys can pass the 32-bit range that footer keys are written in.
    long long FooterKey(int line, int position) const {
        return static_cast<long long>(line) * cols + position;
    }
};

}  // namespace game
