// Tests of the level text format: grid lines, dimensions, footer keys and footer commands.
#include "board/LevelText.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using game::GameFieldCommand;
using game::LevelText;
using game::TileCommandKey;

// Parses short level texts and compares the grid and footer commands that come out with values
// worked out by hand. Whole texts go through LevelText::Parse, which gives rows, cols, lines and a
// commands map from a cell key to that cell's list of commands, while footer-only texts go
// straight to ParseFooter. Keys are counted with the grid's width, so a change in how lines are
// measured also changes which cell a footer command reaches. Tests that look at messages open a
// LogCapture before parsing, because bad footer input is logged and parsing carries on.
TEST(LevelText, LineEndsOfEveryKindGiveTheSameGrid) {
    // The fourth text mixes the line ends, has empty lines at the start and between rows, and ends
    // without a line end. Empty lines must vanish and the last line must still count, or rows
    // would not be 3.
    const char* variants[] = {"AB\nC\nDEF\n", "AB\r\nC\r\nDEF\r\n", "AB\rC\rDEF\r", "\n\nAB\n\n\r\nC\r\rDEF"};
    for (const char* text : variants) {
        LevelText level = LevelText::Parse(text);
        EXPECT_EQ(level.rows, 3) << text;
        EXPECT_EQ(level.cols, 3) << text;
        EXPECT_EQ(level.lines, (std::vector<std::string>{"AB", "C", "DEF"})) << text;
    }
}

TEST(LevelText, LineOfSpacesIsARowAndTrailingSpacesCountInWidth) {
    // The longest line is "AB" plus two spaces, so cols is 4 and not 2. Row 2 then starts at key 2
    // * 4 = 8, although its own line holds one character.
    LevelText level = LevelText::Parse("AB  \n   \nC\n");
    EXPECT_EQ(level.rows, 3);
    EXPECT_EQ(level.cols, 4);
    EXPECT_EQ(level.lines[1], "   ");
    // Keys use the longest line's length for every line, also the short ones.
    EXPECT_EQ(level.FooterKey(2, 0), 8);
}

TEST(LevelText, FooterStartsOnTheWordsOwnLine) {
    // A command may follow the word FOOTER directly: key 1 comes from that same line and key 0
    // from the next. The footer line adds no row, so rows stays 1.
    LevelText level = LevelText::Parse("AB\nFOOTER 1,TAG:first\n0,TAG:second\n");
    EXPECT_EQ(level.rows, 1);
    ASSERT_EQ(level.commands.size(), 2u);
    EXPECT_EQ(level.commands.at(1), (std::vector<GameFieldCommand>{{TileCommandKey::TAG, "first"}}));
    EXPECT_EQ(level.commands.at(0), (std::vector<GameFieldCommand>{{TileCommandKey::TAG, "second"}}));
}

TEST(LevelText, TextWithoutFooterHasNoCommands) {
    // The footer word is matched with its case, so this lower-case line is an ordinary second grid
    // row and its text never becomes a command.
    LevelText level = LevelText::Parse("AB\nfooter 0,TAG:x\n");
    EXPECT_EQ(level.rows, 2);
    EXPECT_TRUE(level.commands.empty());
}

TEST(LevelText, FooterLinesNeedExactlyThreePieces) {
    engine::LogCapture log;
    // Commas and colons both separate, and empty pieces are dropped: "5,,TAG::kept" gives 5, TAG
    // and kept. "3,TAG:a:b" gives four pieces and "4,TAG" two, so neither becomes a command.
    auto commands = LevelText::ParseFooter(
        "\n3,TAG:a:b\n4,TAG\n5,,TAG::kept\n6:TAG,colon first\n 7 , TAG :  spaced value \nnote line\n");
    EXPECT_EQ(commands.count(3), 0u);
    EXPECT_EQ(commands.count(4), 0u);
    EXPECT_EQ(commands.at(5), (std::vector<GameFieldCommand>{{TileCommandKey::TAG, "kept"}}));
    EXPECT_EQ(commands.at(6), (std::vector<GameFieldCommand>{{TileCommandKey::TAG, "colon first"}}));
    // Key and command tolerate white space; the value is kept exactly as written.
    EXPECT_EQ(commands.at(7), (std::vector<GameFieldCommand>{{TileCommandKey::TAG, "  spaced value "}}));
    // Lines with another number of pieces are passed over without a message, which lets a footer
    // carry notes such as "note line".
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST(LevelText, RepeatedKeysKeepEveryCommandInFileOrder) {
    // Key 1 stands between the commands of key 2, so the list must be added to, not replaced, when
    // a key comes back. The 9 in the last line is the number of TAG.
    auto commands = LevelText::ParseFooter("2,TAG:one\n1,PATH:p-0\n2,TAG:two\n2,9:three\n");
    EXPECT_EQ(commands.at(2), (std::vector<GameFieldCommand>{{TileCommandKey::TAG, "one"},
                                                             {TileCommandKey::TAG, "two"},
                                                             {TileCommandKey::TAG, "three"}}));
}

TEST(LevelText, BadKeysAndCommandsAreReportedWithFileAndLine) {
    engine::LogCapture log;
    LevelText level = LevelText::Parse(
        "AB\nCD\nFOOTER\n0,TAG:ok\nx1,TAG:bad key\n1,tag:wrong case\n1,99:no such\n"
        "99999999999,TAG:too big\n",
        "Levels/Broken");
    // The refused lines for key 1 must not leave an empty list behind, so key 0 is the one entry
    // in the map.
    ASSERT_EQ(level.commands.size(), 1u);
    EXPECT_EQ(level.commands.at(0).size(), 1u);
    EXPECT_TRUE(
        log.Contains("Levels/Broken line 5: footer key 'x1' is not a whole number; the command is skipped."));
    EXPECT_TRUE(
        log.Contains("Levels/Broken line 6: footer command 'tag' names no TileCommandKey; the command is "
                     "skipped."));
    EXPECT_TRUE(
        log.Contains("Levels/Broken line 7: footer command '99' names no TileCommandKey; the command is "
                     "skipped."));
    // Eleven nines do not fit a 32-bit int; such a key is reported rather than wrapped round to
    // some other cell.
    EXPECT_TRUE(log.ContainsSubstring("Levels/Broken line 8: footer key '99999999999'"));
}

TEST(LevelText, CommandNumbersNameTheirKeys) {
    // A command may be given by number in place of its name: 13 is GEM_SINGLE and 4 is INIT_STATE,
    // with spaces around the number ignored.
    auto commands = LevelText::ParseFooter("0,13:Red\n0, 4 :Health\n");
    EXPECT_EQ(commands.at(0), (std::vector<GameFieldCommand>{{TileCommandKey::GEM_SINGLE, "Red"},
                                                             {TileCommandKey::INIT_STATE, "Health"}}));
}

TEST(LevelText, ValuesTheirCommandCannotUseAndKeysOutsideTheGridAreReported) {
    engine::LogCapture log;
    LevelText level = LevelText::Parse(
        "AB\nCD\nFOOTER\n0,FACING:sideways\n0,FACING:north\n1,HEALTH:abc\n1,HEALTH:40\n2,STATIC:yes\n"
        "2,INIT_STATE:Purple\n2,INIT_STATE:Locked\n3,ITEM:Gold\n3,GEM_SINGLE:Teal\n3,GEM_COL:Red\n"
        "0,PATH:a-1|b-x\n-5,TAG:before\n4,TAG:after\n",
        "Levels/Odd");
    const struct {
        int line;
        const char* text;
    } refused[] = {
        {4, "footer key 0: FACING value 'sideways' is none of NORTH, SOUTH, EAST and WEST"},
        {6, "footer key 1: HEALTH value 'abc' is not a whole number"},
        {8, "footer key 2: STATIC value 'yes' is neither true nor false"},
        {9, "footer key 2: INIT_STATE value 'Purple' names no CollectibleType and is not LOCKED"},
        {11, "footer key 3: ITEM value 'Gold' names no PickupType"},
        {12, "footer key 3: GEM_SINGLE value 'Teal' names no GemColour"},
    };
    for (const auto& r : refused)
        EXPECT_TRUE(log.Contains("Levels/Odd line " + std::to_string(r.line) + ": " + r.text +
                                 "; the command is skipped."))
            << r.text;
    // FACING accepts lower case and stores the text as written, so a reader of the command must
    // not expect "NORTH".
    EXPECT_EQ(level.commands.at(0), (std::vector<GameFieldCommand>{{TileCommandKey::FACING, "north"},
                                                                   {TileCommandKey::PATH, "a-1|b-x"}}))
        << "a PATH keeps its good pieces";
    EXPECT_TRUE(
        log.Contains("Levels/Odd line 14: footer key 0: PATH piece 'b-x' has an index that is not a "
                     "whole number; that piece is skipped."));
    EXPECT_EQ(level.commands.at(1), (std::vector<GameFieldCommand>{{TileCommandKey::HEALTH, "40"}}));
    EXPECT_EQ(level.commands.at(2), (std::vector<GameFieldCommand>{{TileCommandKey::INIT_STATE, "Locked"}}));
    EXPECT_EQ(level.commands.at(3), (std::vector<GameFieldCommand>{{TileCommandKey::GEM_COL, "Red"}}));
    // Cells of a 2 by 2 grid have keys 0 to 3, so -5 and 4 both fall outside. This message is
    // given per key with a count of its commands, and so carries no line number.
    EXPECT_TRUE(
        log.Contains("Levels/Odd: footer key -5 names no cell of the 2 by 2 grid; its 1 command(s) are "
                     "not used."));
    EXPECT_TRUE(log.ContainsSubstring("Levels/Odd: footer key 4 names no cell"));
    // Six refused values, one PATH piece and two keys outside the grid make 9; an extra warning
    // for a good line would show here.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 9);
}
