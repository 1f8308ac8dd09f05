// Tests of building a board from a level text: positions, footer keys, neighbours and reloading.
#include "board/GameField.h"

#include <gtest/gtest.h>

#include "board/FieldElement.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/BoardFixture.h"

using game::FieldElement;
using game::GameField;
using game::Position;

namespace {

// Builds boards whose template knows the tile codes A to F. The tests lean on two mappings: text
// lines run from the top row down to row 0, and a footer key is the text line times the board
// width plus the column, counted from the top left.
class GameFieldTest : public testing_support::BoardFixture {
protected:
    GameField* ExampleBoard(const std::string& text) {
        return CreateBoard(text, RegisterBoardTemplate("Prefabs/Test/BoardAtoF", "ABCDEF"));
    }
};

// Joins the tags in their stored order, so one string comparison checks their number, content and
// order. A tile without tags gives an empty string.
std::string TagsOf(const FieldElement* tile) {
    std::string out;
    for (const auto& t : tile->tags) out += (out.empty() ? "" : ",") + t;
    return out;
}

}  // namespace

TEST_F(GameFieldTest, WorkedExamplePlacesTilesAndFooterKeys) {
    // Keys 2, 4 and 5 name empty cells and are never used.
    GameField* board = ExampleBoard(
        "AB\nC\nDEF\nFOOTER\n0,TAG:k0\n1,TAG:k1\n3,TAG:k3\n6,TAG:k6\n7,TAG:k7\n8,TAG:k8\n2,TAG:x\n4,TAG:x\n5,"
        "TAG:x\n");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->GameFieldCols(), 3);
    EXPECT_EQ(board->GameFieldRows(), 3);
    // The Fast fields are separate copies of the sizes and must agree with the getters after a
    // load.
    EXPECT_EQ(board->gameFieldColsFast, 3);
    EXPECT_EQ(board->gameFieldRowsFast, 3);
    struct Expect {
        const char* code;
        int col, row;
        const char* tag;
        engine::Vec3 local;
    };
    const Expect cases[] = {{"A", 0, 2, "k0", {-1.5f, 0, 0.5f}},  {"B", 1, 2, "k1", {-0.5f, 0, 0.5f}},
                            {"C", 0, 1, "k3", {-1.5f, 0, -0.5f}}, {"D", 0, 0, "k6", {-1.5f, 0, -1.5f}},
                            {"E", 1, 0, "k7", {-0.5f, 0, -1.5f}}, {"F", 2, 0, "k8", {0.5f, 0, -1.5f}}};
    for (const Expect& e : cases) {
        FieldElement* tile = board->GetElement(e.col, e.row);
        // Stops the test here if a tile is missing, because the checks below dereference it.
        ASSERT_TRUE(tile) << e.code;
        EXPECT_EQ(tile->TileCharacter, e.code);
        EXPECT_EQ(tile->FieldElementCol(), e.col);
        EXPECT_EQ(tile->FieldElementRow(), e.row);
        EXPECT_EQ(TagsOf(tile), e.tag) << e.code;
        EXPECT_EQ(tile->transform().localPosition(), e.local) << e.code;
        EXPECT_EQ(board->fieldElements(e.col, e.row), tile);
    }
    // These three cells are the ones that keys 4, 5 and 2 point at. A footer command for a hole
    // must neither create a tile nor move to another one.
    EXPECT_FALSE(board->GetElement(1, 1));
    EXPECT_FALSE(board->GetElement(2, 1));
    EXPECT_FALSE(board->GetElement(2, 2));
}

TEST_F(GameFieldTest, OddWidthsUseExactHalvesAndTileSize) {
    GameField* board = ExampleBoard("AAAAA\n");
    // Half of five columns is 2.5, not a truncated 2, so column 0 lies at -2.5 and column 4 at
    // 1.5.
    EXPECT_EQ(board->GetElement(0, 0)->transform().localPosition().x, -2.5f);
    EXPECT_EQ(board->GetElement(4, 0)->transform().localPosition().x, 1.5f);

    board->FieldElementSize = 2;
    board->LoadLevelFile(WriteLevel("Wide", "AAA\nAAA\n"));
    // The offset is scaled together with the tile: x is (0 - 1.5) x 2 = -3 and z is (0 - 1) x 2 =
    // -2.
    EXPECT_EQ(board->GetElement(0, 0)->transform().localPosition(), engine::Vec3(-3, 0, -2));
    EXPECT_EQ(board->GetElement(2, 1)->transform().localPosition(), engine::Vec3(1, 0, 0));
}

TEST_F(GameFieldTest, BlankLinesAndLineEndsChangeNoRowOrKey) {
    GameField* lf = ExampleBoard("AB\nC\nDEF\nFOOTER\n7,TAG:here\n");
    GameField* odd = ExampleBoard("\r\nAB\r\n\r\nC\r\rDEF\rFOOTER\r7,TAG:here\r");
    for (GameField* board : {lf, odd}) {
        EXPECT_EQ(board->GameFieldRows(), 3);
        EXPECT_EQ(TagsOf(board->GetElement(1, 0)), "here");
    }
}

TEST_F(GameFieldTest, ShortLinesKeepTheLongestLinesWidthForKeys) {
    // The width is 4 from the longest line, so the last line, number 3, starts at key 3 x 4 = 12.
    // Taking each line's own length would shift these keys. The line of spaces is not an empty
    // line: it counts as a row.
    GameField* board = ExampleBoard("A\nABCD\n   \nBB\nFOOTER\n12,TAG:row0col0\n13,TAG:row0col1\n");
    EXPECT_EQ(board->GameFieldCols(), 4);
    EXPECT_EQ(board->GameFieldRows(), 4);
    EXPECT_EQ(TagsOf(board->GetElement(0, 0)), "row0col0");
    EXPECT_EQ(TagsOf(board->GetElement(1, 0)), "row0col1");
    for (int col = 0; col < 4; ++col) EXPECT_FALSE(board->GetElement(col, 1)) << col;
}

TEST_F(GameFieldTest, RepeatedKeysGiveTheTileBothCommandsInOrder) {
    GameField* board = ExampleBoard("AB\nFOOTER\n1,TAG:first\n0,TAG:other\n1,TAG:second\n");
    // Both commands survive in footer order, even with another key between them; a map that keeps
    // one value per key would lose one.
    EXPECT_EQ(TagsOf(board->GetElement(1, 0)), "first,second");
}

TEST_F(GameFieldTest, MissingTileTemplateLeavesAHoleAndLogs) {
    // Capturing starts before the board is built, since the message is written during the build.
    engine::LogCapture log;
    GameField* board = ExampleBoard("AZB\nAAA\n");
    EXPECT_TRUE(log.Contains("GameField.InstantiateFieldElement(): No prefab for tile character - Z"));
    EXPECT_FALSE(board->GetElement(1, 1));
    FieldElement* below = board->GetElement(1, 0);
    // A hole gets no entry in the direction map, not even a null one. Code using the map must look
    // a direction up before reading it.
    EXPECT_EQ(below->borderElementsByDirection.count(Position::TOP_CENTRE), 0u);
    // The tile at (1,0) has five cells around it on this board. One is the hole, which leaves four
    // neighbours.
    EXPECT_EQ(below->borderElements.size(), 4u);
}

TEST_F(GameFieldTest, NeighboursFollowScanOrderAndDirections) {
    GameField* board = ExampleBoard("ABC\nDEF\nABC\n");
    FieldElement* centre = board->GetElement(1, 1);
    // Neighbours are listed row by row from the lowest row, and by rising column within a row,
    // with the centre tile left out. The directions below use the same layout, with TOP meaning
    // the higher row number.
    std::vector<FieldElement*> expectedOrder = {
        board->GetElement(0, 0), board->GetElement(1, 0), board->GetElement(2, 0), board->GetElement(0, 1),
        board->GetElement(2, 1), board->GetElement(0, 2), board->GetElement(1, 2), board->GetElement(2, 2)};
    ASSERT_EQ(centre->borderElements.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(centre->borderElements[i].get(), expectedOrder[i]) << i;

    const std::pair<Position, std::pair<int, int>> directions[] = {
        {Position::TOP_LEFT, {0, 2}},      {Position::TOP_CENTRE, {1, 2}},   {Position::TOP_RIGHT, {2, 2}},
        {Position::CENTRE_LEFT, {0, 1}},   {Position::CENTRE_RIGHT, {2, 1}}, {Position::BOTTOM_LEFT, {0, 0}},
        {Position::BOTTOM_CENTRE, {1, 0}}, {Position::BOTTOM_RIGHT, {2, 0}}};
    for (const auto& [dir, cell] : directions)
        EXPECT_EQ(centre->borderElementsByDirection.at(dir).get(),
                  board->GetElement(cell.first, cell.second));
    EXPECT_EQ(centre->borderElementsByDirection.count(Position::CENTRE), 0u);

    // The tile below a tile in the text is its bottom neighbour; the one to its right its right neighbour.
    FieldElement* topLeft = board->GetElement(0, 2);
    EXPECT_EQ(topLeft->borderElementsByDirection.at(Position::BOTTOM_CENTRE)->TileCharacter, "D");
    EXPECT_EQ(topLeft->borderElementsByDirection.at(Position::CENTRE_RIGHT)->TileCharacter, "B");
    // A corner tile has three neighbours, and the edge tile beside it five; cells off the board
    // add nothing.
    EXPECT_EQ(topLeft->borderElements.size(), 3u);
    EXPECT_EQ(board->GetElement(1, 2)->borderElements.size(), 5u);
}

TEST_F(GameFieldTest, SingleTileHasNoNeighbours) {
    // The text has no line end, so the last line must count without one.
    GameField* board = ExampleBoard("A");
    FieldElement* tile = board->GetElement(0, 0);
    EXPECT_TRUE(tile->borderElements.empty());
    EXPECT_TRUE(tile->borderElementsByDirection.empty());
}

TEST_F(GameFieldTest, SecondLoadDestroysEveryTileOfTheFirst) {
    GameField* board = ExampleBoard("ABC\nDEF\n");
    // These references turn false when their object is destroyed, where raw pointers would dangle
    // and could not be tested.
    std::vector<engine::Ref<FieldElement>> first;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) first.emplace_back(board->GetElement(c, r));
    board->LoadLevelFile(WriteLevel("Second", "A\nB\nC\nD\n"));
    // No world step lies between the load and this check, so the old tiles must already count as
    // destroyed when LoadLevelFile returns.
    for (const auto& tile : first) EXPECT_FALSE(tile);
    EXPECT_EQ(board->GameFieldCols(), 1);
    EXPECT_EQ(board->GameFieldRows(), 4);
    EXPECT_EQ(board->gameFieldColsFast, 1);
    EXPECT_EQ(board->GetElement(0, 3)->TileCharacter, "A");
    // Counts tiles in the whole world, not just under the board, so a leftover from the first
    // level would show up here.
    EXPECT_EQ(world().FindObjectsOfType<FieldElement>().size(), 4u);
}

TEST_F(GameFieldTest, NoBoardBeforeTheFirstLoad) {
    GameField* board = CreateBoardObject();
    // Without a board the sizes are -1, not 0. The two calls after these checks only have to
    // return without any tiles to work on.
    EXPECT_EQ(board->GameFieldCols(), -1);
    EXPECT_EQ(board->GameFieldRows(), -1);
    board->ShowAllFieldElementsSelected(true);
    board->GameRoundComplete();
}

TEST_F(GameFieldTest, UnreadableLevelTextsAreLoggedAndLeaveNoBoard) {
    engine::LogCapture log;
    // A good board is loaded first, so the -1 below shows that a failed load also removes the
    // earlier level.
    GameField* board = ExampleBoard("AB\n");
    board->LoadLevelFile("Levels/Test/DoesNotExist");
    EXPECT_TRUE(
        log.Contains("GameField.LoadLevelFile(): could not load the level text 'Levels/Test/DoesNotExist'; "
                     "the board stays empty."));
    EXPECT_EQ(board->GameFieldCols(), -1);

    // The explicit length of 5 keeps the zero byte and the text behind it; without it the string
    // would end after "AB".
    board->LoadLevelFile(WriteLevel("Binary", std::string("AB\0CD", 5)));
    EXPECT_TRUE(
        log.Contains("GameField.LoadLevelFile(): 'Levels/Test/Binary' is not a text resource; the board "
                     "stays empty."));
    EXPECT_EQ(board->GameFieldRows(), -1);

    // A grid that builds no tile would start a level that waits for ever.
    for (const char* text : {"", "\n\r\n", "   \n \nFOOTER\n0,TAG:x\n", "ZZ\nZ\n"}) {
        SCOPED_TRACE(text);
        // Loads a working level before each bad text, so that there are tiles to remove and the
        // sizes of the last round do not matter.
        ASSERT_TRUE(board->LoadLevelFile(WriteLevel("Good", "AB\n")));
        // Clears earlier messages so that the one found below must come from this round's load.
        log.Clear();
        EXPECT_FALSE(board->LoadLevelFile(WriteLevel("NoTiles", text)));
        EXPECT_TRUE(log.ContainsSubstring("GameField.LoadLevelFile(): 'Levels/Test/NoTiles' builds no tile"));
        EXPECT_EQ(board->GetComponentsInChildren<FieldElement>().size(), 0u) << "the earlier board is gone";
    }
}

TEST_F(GameFieldTest, InstanceFindsTheBoardAgainAfterDisabling) {
    GameField* board = ExampleBoard("A");
    EXPECT_EQ(GameField::instance(), board);
    board->SetEnabled(false);
    // Reads the stored pointer directly: disabling the board must clear it, so that a disabled
    // board is not handed out.
    EXPECT_FALSE(GameField::storedInstance());
    board->SetEnabled(true);
    EXPECT_EQ(GameField::instance(), board);
}

TEST_F(GameFieldTest, GameLevelsBuildWithTheGamesTiles) {
    engine::LogCapture log(false);
    // Uses the plain board object, not the test template, so the levels are built from the game's
    // own tiles. One board loads all three levels in turn, and the log is checked once for all of
    // them.
    GameField* board = CreateBoardObject();
    for (const char* level : {"Levels/Board_Training", "Levels/Board_Courtyard", "Levels/Board_Alley"}) {
        board->LoadLevelFile(level);
        // A failed load leaves -1 columns, so a positive number shows that the level was built.
        EXPECT_GT(board->GameFieldCols(), 0) << level;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}
