// Tests of the board queries: positions, squares, radii, lines, random searches, tags and exits.
#include <gtest/gtest.h>

#include <algorithm>

#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "items/Collectible.h"
#include "support/BoardFixture.h"

using game::FieldElement;
using game::GameField;
using Dir = game::GameFieldDirections::ArrowDirection;

namespace {

// Builds small boards from text, using a test template that knows the tile codes A and B. The
// first text line becomes the highest row and the last becomes row 0, so expected cells have to be
// read from the bottom of the text upwards.
class GameFieldQueriesTest : public testing_support::BoardFixture {
protected:
    GameField* Board(const std::string& text) {
        return CreateBoard(text, RegisterBoardTemplate("Prefabs/Test/BoardAB", "AB"));
    }
    // Puts a collectible on a tile, as the collectible controller would.
    game::Collectible* AddCollectible(FieldElement* tile,
                                      game::CollectibleType type = game::CollectibleType::Melee) {
        auto* c = engine::SceneObject::Create("Collectible")->AddComponent<game::Collectible>();
        c->type = type;
        // PlaceObject is a routine and does nothing useful until it is started. The tests query
        // the board right after this helper without stepping the world, so they rely on the
        // placement being visible once StartRoutine returns.
        tile->StartRoutine(tile->PlaceObject(c, true, true));
        return c;
    }
    // Turns tiles into (column, row) pairs and keeps their order and repeats, so that a comparison
    // also checks the order of a result. It dereferences each pointer, so the list must hold no
    // null tile.
    static std::vector<std::pair<int, int>> Cells(const std::vector<FieldElement*>& tiles) {
        std::vector<std::pair<int, int>> out;
        for (FieldElement* t : tiles) out.emplace_back(t->FieldElementCol(), t->FieldElementRow());
        return out;
    }
};

}  // namespace

TEST_F(GameFieldQueriesTest, PositionsTakeTheirDocumentedArgumentOrder) {
    GameField* board = Board("AAAAAA\nAAAAAA\nAAAAAA\n");
    // GetElement takes the column first, GetFieldElementAt the row first. Both calls name column
    // 2, row 0 on this board of 6 columns and 3 rows.
    EXPECT_EQ(board->GetElement(2, 0), board->GetFieldElementAt(0, 2));
    EXPECT_EQ(board->GetElement(2, 0)->FieldElementCol(), 2);
    EXPECT_TRUE(board->ValidPositionForElement(2, 5));
    EXPECT_FALSE(board->ValidPositionForElement(5, 2));  // row first: there is no row 5
    EXPECT_FALSE(board->GetElement(-1, 0));
    // Column 6 is one past the last column, 5. Positions off the board give an empty result
    // instead of failing.
    EXPECT_FALSE(board->GetElement(6, 0));
    // Rows on x, columns on z, halves truncated.
    EXPECT_EQ(board->TopLeftPosition(), engine::Vec3(-1, 0, -3));
}

TEST_F(GameFieldQueriesTest, SquaresStayOnTheBoardWhicheverDimensionIsLarger) {
    GameField* board = Board("AAAAAA\nAAAAAA\nAAAAAA\n");
    auto around = Cells(board->GetCustomGridAsList(board->GetElement(4, 1), 1));
    EXPECT_EQ(around, (std::vector<std::pair<int, int>>{
                          {3, 0}, {4, 0}, {5, 0}, {3, 1}, {4, 1}, {5, 1}, {3, 2}, {4, 2}, {5, 2}}));
    // The full square would span columns 4 to 6 and rows 1 to 3. Column 6 and row 3 are cut off,
    // which leaves four tiles, listed row by row from the lowest row.
    auto corner = Cells(board->GetCustomGridAsList(board->GetElement(5, 2), 1));
    EXPECT_EQ(corner, (std::vector<std::pair<int, int>>{{4, 1}, {5, 1}, {4, 2}, {5, 2}}));

    std::vector<FieldElement*> reused = {board->GetElement(0, 0)};
    // A distance of 0 covers just the centre tile, which also passes the filter. It is already in
    // the list and is added again, so repeats are not removed either.
    board->GetCustomGridAsListNonAlloc(reused, board->GetElement(0, 0), 0,
                                       [](FieldElement* t) { return t->FieldElementCol() == 0; });
    EXPECT_EQ(reused.size(), 2u);  // appended, not cleared

    GameField* tall = Board("AA\nAA\nAA\nAA\nAA\nAA\n");
    // Columns -1 to 3 are cut to 0 and 1, rows 3 to 7 to 3, 4 and 5: 2 x 3 = 6 tiles. With more
    // rows than columns, this catches a limit taken from the wrong dimension.
    EXPECT_EQ(tall->GetCustomGridAsList(tall->GetElement(1, 5), 2).size(), 6u);
}

TEST_F(GameFieldQueriesTest, RadiusWalksTheFilledPixelCircle) {
    GameField* board = Board("AAAAA\nAAAAA\nAAAAA\nAAAAA\nAAAAA\n");
    std::vector<FieldElement*> radius1 = board->GetRadiusAsList(board->GetElement(2, 2), 1);
    EXPECT_EQ(radius1.size(), 24u);  // the circle's repeats are kept
    // std::unique removes only neighbouring repeats, so the pointers are sorted first. Nine
    // distinct tiles remain, the whole 3 x 3 block around the centre; callers that act once per
    // tile must remove the repeats themselves.
    std::sort(radius1.begin(), radius1.end());
    radius1.erase(std::unique(radius1.begin(), radius1.end()), radius1.end());
    EXPECT_EQ(radius1.size(), 9u);
    // The centre lies in the corner, so much of the circle falls off the board. The filter applies
    // to the centre as well, which is in row 0 and must not appear.
    std::vector<FieldElement*> edge = board->GetRadiusAsList(
        board->GetElement(0, 0), 2, [](FieldElement* t) { return t->FieldElementRow() > 0; });
    for (FieldElement* t : edge) EXPECT_GT(t->FieldElementRow(), 0);
}

TEST_F(GameFieldQueriesTest, LinesStopAtTheEdgeAndAtTheFirstHole) {
    // The board pointer is dropped because the line queries are static and find the board
    // themselves. The middle text line is row 2 and has holes at columns 0 and 2.
    Board("AAA\nAAA\n A \nAAA\nAAA\n");
    // After the direction come row and column. Column 2 is the last one, so nothing lies to its
    // right; the start tile itself is not part of the line.
    EXPECT_TRUE(GameField::GetFieldElementLine(Dir::Right, 0, 2).empty());
    EXPECT_EQ(Cells(GameField::GetFieldElementLine(Dir::Up, 0, 0)),
              (std::vector<std::pair<int, int>>{{0, 1}}));
    // The diagonal goes from (0,0) to (1,1) and would reach (2,2) next, which is a hole, so it
    // ends after one tile.
    EXPECT_EQ(Cells(GameField::GetFieldElementLine(Dir::UpRight, 0, 0)),
              (std::vector<std::pair<int, int>>{{1, 1}}));
    // This overload takes a row step and a column step before the start row and column. Stepping
    // one row up from (1,0) passes the single tile of row 2 and runs to the top.
    EXPECT_EQ(Cells(GameField::GetFieldElementLine(1, 0, 0, 1)),
              (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {1, 4}}));
    // The entire line includes the start tile, then the tiles ahead, then those behind, counted
    // outwards from the start. The result is therefore not sorted by position.
    EXPECT_EQ(Cells(GameField::GetFieldElementEntireLine(Dir::Right, 1, 1)),
              (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {0, 1}}));
    EXPECT_EQ(Cells(GameField::GetFieldElementEntireLine(Dir::Up, 3, 1)),
              (std::vector<std::pair<int, int>>{{1, 3}, {1, 4}, {1, 2}, {1, 1}, {1, 0}}));
    // An empty start cell gives no forward part; the backward part is still walked.
    EXPECT_EQ(Cells(GameField::GetFieldElementEntireLine(Dir::Down, 2, 0)),
              (std::vector<std::pair<int, int>>{{0, 3}, {0, 4}}));
}

TEST_F(GameFieldQueriesTest, LinesWithoutDirectionReturnNothingWithAWarning) {
    Board("AAA\n");
    engine::LogCapture log;
    // A step of 0 in both directions would never leave the start cell, so it has to be refused
    // before walking.
    EXPECT_TRUE(GameField::GetFieldElementLine(0, 0, 0, 1).empty());
    EXPECT_TRUE(GameField::GetFieldElementLine(Dir::Undefined, 0, 1).empty());
    EXPECT_TRUE(GameField::GetFieldElementEntireLine(Dir::Undefined, 0, 1).empty());
    // One warning per call: the entire line also warns once, although it looks both ways.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
}

TEST_F(GameFieldQueriesTest, RandomSearchDrawsOneUniformIndexOverRowMajorCandidates) {
    GameField* board = Board("BAB\nABA\n");
    // The last text line is row 0, so the B tiles are (1,0) in row 0 and (0,1) and (2,1) in row 1.
    auto test = [](FieldElement* t) { return t->TileCharacter == "B"; };
    // Candidates in row-major order: (1,0), (0,1), (2,1).
    const std::vector<std::pair<int, int>> candidates = {{1, 0}, {0, 1}, {2, 1}};
    for (uint32_t seed : {1u, 7u, 99u}) {
        engine::Random::Seed(seed);
        int k = engine::Random::Range(0, 3);
        // Seeding again makes the search draw the same number that k was taken from. Without this
        // it would get the next number of the sequence. An extra draw before the choice, or
        // another candidate order, would break the match.
        engine::Random::Seed(seed);
        FieldElement* found = board->FindFieldElement(test, false);
        ASSERT_TRUE(found);
        EXPECT_EQ(std::make_pair(found->FieldElementCol(), found->FieldElementRow()), candidates[k]) << seed;
    }
    EXPECT_FALSE(board->FindFieldElement([](FieldElement*) { return false; }, false));
}

TEST_F(GameFieldQueriesTest, EnemySpawnPrefersTilesWithoutRecentDeathsOrPickups) {
    GameField* board = Board("AAA\n");
    for (int c = 0; c < 3; ++c) board->GetElement(c, 0)->allowEnemySpawn = true;
    board->GetElement(0, 0)->roundsSinceDeathHere = 1;
    board->GetElement(1, 0)->roundsSinceDeathHere = 2;
    board->GetElement(2, 0)->roundsSinceDeathHere = 0;
    // The choice is random, so one hit could be luck. Twenty hits in a row show that the tiles
    // with 0 and 1 rounds since a death are left out while 2 rounds is enough.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(board->FindFieldElementForEnemy(game::CharacterType::JackalThug, ""),
                  board->GetElement(1, 0));
    board->GetElement(1, 0)->roundsSinceDeathHere = 0;
    // Now the counters are 1, 0 and 0, and no tile passes the strict test. The search then drops
    // that exclusion instead of returning nothing.
    EXPECT_TRUE(board->FindFieldElementForEnemy(game::CharacterType::JackalThug, ""));  // loose test

    // A kind list wins over the exclusions; player spawn tiles and tags rule tiles out.
    board->GetElement(0, 0)->allowedEnemySpawnsOnly = {game::CharacterType::Turret};
    board->GetElement(1, 0)->disallowedEnemySpawns = {game::CharacterType::JackalThug,
                                                      game::CharacterType::Turret};
    board->GetElement(2, 0)->allowPlayerSpawn = true;
    // Each tile fails for its own reason: the first allows only turrets, the second forbids this
    // kind, the third is a player spawn. The looser second pass does not lift these rules.
    EXPECT_FALSE(board->FindFieldElementForEnemy(game::CharacterType::JackalThug, ""));
    // The first tile still has a counter of 1, yet it is found because its list names this kind.
    EXPECT_EQ(board->FindFieldElementForEnemy(game::CharacterType::Turret, ""), board->GetElement(0, 0));
    // A tag that is asked for must be on the tile; there is no fallback to a tile without it.
    EXPECT_FALSE(board->FindFieldElementForEnemy(game::CharacterType::Turret, "Gate"));
    board->GetElement(0, 0)->tags.push_back("Gate");
    EXPECT_EQ(board->FindFieldElementForEnemy(game::CharacterType::Turret, "Gate"), board->GetElement(0, 0));
}

TEST_F(GameFieldQueriesTest, TagSearchSkipsCharactersButNotCollectibles) {
    GameField* board = Board("AA\n");
    FieldElement* withCharacter = board->GetElement(0, 0);
    FieldElement* withCollectible = board->GetElement(1, 0);
    withCharacter->tags = {"Door"};
    withCollectible->tags = {"Door"};
    auto* hero = CreateCharacter<game::PlayerStateControl, game::Player>("Hero");
    withCharacter->StartRoutine(withCharacter->PlaceObject(hero->characterModelRef.get(), true, true));
    AddCollectible(withCollectible);
    // True asks for a tile without a character. Repeating the random search shows that the first
    // tile is never picked, while the collectible does not rule out the second.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(board->FindFieldElementWithTag("Door", true), withCollectible);
    // Tags are compared with case. The flag is false here, so only the spelling can explain the
    // empty result.
    EXPECT_FALSE(board->FindFieldElementWithTag("door", false));
    EXPECT_EQ(board->GetAllFieldElementsWithTag("Door").size(), 2u);
    // The filter narrows the tagged tiles to the one with a character. Calling front relies on the
    // list not being empty.
    EXPECT_EQ(
        board->GetAllFieldElementsWithTag("Door", [](FieldElement* t) { return t->GetCharacter(); }).front(),
        withCharacter);
}

TEST_F(GameFieldQueriesTest, PickupAndDismissSearchesNeedACollectibleAndDistance) {
    GameField* board = Board("AAAA\n");
    for (int c = 0; c < 4; ++c) AddCollectible(board->GetElement(c, 0));
    EXPECT_TRUE(board->FindFieldElementForPickup());
    // Tiles are one unit apart: the tile exactly 3.0 away never qualifies.
    EXPECT_FALSE(board->FindFieldElementForDismiss(board->GetElement(0, 0)));
    board->FieldElementSize = 2;
    // The tile size must be set before loading, since it is used when tiles are placed. Loading
    // also replaces the tiles, so the collectibles have to be added again.
    board->LoadLevelFile(WriteLevel("Spread", "AAA\n"));
    for (int c = 0; c < 3; ++c) AddCollectible(board->GetElement(c, 0));
    // The tiles are now 0, 2 and 4 units away. Only the last lies beyond 3, which makes the random
    // search predictable.
    EXPECT_EQ(board->FindFieldElementForDismiss(board->GetElement(0, 0)), board->GetElement(2, 0));
    EXPECT_EQ(board->GetCustomGridAsListForPickups(board->GetElement(1, 0), 1).size(), 3u);
}

// "Empty" in the query's name does not mean a bare tile: a tile qualifies only when it holds a
// collectible.
TEST_F(GameFieldQueriesTest, RandomEmptyTileNeedsACollectible) {
    GameField* board = Board("AAA\nAAA\n");
    EXPECT_FALSE(board->GetRandomEmptyFieldElement());
    AddCollectible(board->GetElement(2, 1));
    EXPECT_EQ(board->GetRandomEmptyFieldElement(), board->GetElement(2, 1));
    // The only candidate is in row 1, so the filter leaves nothing to choose from.
    EXPECT_FALSE(
        board->GetRandomEmptyFieldElement([](FieldElement* t) { return t->FieldElementRow() == 0; }));
}

TEST_F(GameFieldQueriesTest, SpawnSearchesForPlayersAndCollectibles) {
    GameField* board = Board("AA\n");
    EXPECT_FALSE(board->FindFieldElementForPlayer());
    board->GetElement(0, 0)->allowPlayerSpawn = true;
    EXPECT_EQ(board->FindFieldElementForPlayer(), board->GetElement(0, 0));
    AddCollectible(board->GetElement(0, 0));
    // A collectible on a player spawn tile does not block the player.
    EXPECT_EQ(board->FindFieldElementForPlayer(), board->GetElement(0, 0));
    EXPECT_EQ(board->FindFieldElementForCollectible(), board->GetElement(1, 0));  // empty tiles only
}

TEST_F(GameFieldQueriesTest, ExitsAreFoundInColumnMajorOrder) {
    GameField* board = CreateBoard("..X\nX..\n");
    game::ExitPoint* first = board->GetFirstExitInLevel();
    ASSERT_TRUE(first);
    // The exits are at (2,1) and (0,0). Column 0 is searched first, so the exit from the second
    // text line comes before the one from the first.
    EXPECT_EQ(first, board->GetElement(0, 0)->GetObject());
    first->Show();
    board->HideExitPoints();
    EXPECT_FALSE(first->floorRenderer->enabled());
}

TEST_F(GameFieldQueriesTest, SelectionReachesEveryTile) {
    GameField* board = Board("AAA\n");
    // The list holds the whole new selection; tiles not in it end up unselected.
    board->UpdateSelectionChanged({board->GetElement(1, 0)});
    EXPECT_FALSE(board->GetElement(0, 0)->isSelected());
    EXPECT_TRUE(board->GetElement(1, 0)->isSelected());
    board->ShowAllFieldElementsSelected(false);
    EXPECT_FALSE(board->GetElement(1, 0)->isSelected());
}

TEST_F(GameFieldQueriesTest, WithoutABoardSearchesFindNothing) {
    GameField* board = CreateBoardObject();
    EXPECT_FALSE(board->ValidPositionForElement(0, 0));
    EXPECT_EQ(board->TopLeftPosition(), engine::Vec3(0, 0, 0));
    // The test function is empty here. With no tiles there is nothing to call it on, so the search
    // must return before using it.
    EXPECT_FALSE(board->FindFieldElement({}, false));
    EXPECT_FALSE(board->FindFieldElementForPlayer());
    EXPECT_FALSE(board->GetRandomEmptyFieldElement());
    EXPECT_FALSE(board->GetFirstExitInLevel());
    EXPECT_TRUE(board->GetAllFieldElementsWithTag("x").empty());
}
