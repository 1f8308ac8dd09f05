// Collectibles in a whole level: the first fill ripples out from the middle of the board in the level's grid
// mesh, each drawn cell lies on its tile, collected tiles are refilled after a turn, and the animated hide
// leaves every cell hidden.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "items/Collectible.h"
#include "items/CollectibleControl.h"
#include "items/CollectibleStaticMeshControl.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::Vec3;

namespace {

// Runs whole levels and compares what the grid mesh draws with what the board's tiles hold. Start
// loads a puzzle with one scripted player, steps once and then picks up the mesh and the board.
// CellCentre and Shown read the mesh's vertices, so the checks concern the drawn picture and not
// just the game state. Tests wait with StepUntil for the first fill to reach a tile before they go
// on.
constexpr const char* kYard =
    "#########\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n";
// Vertices per cell. Cells lie one after another in the mesh, so cell (p, q) starts at vertex (p *
// rowLength + q) * 9.
constexpr int kV = 9;

class CollectibleLevelTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
        player = testing_support::RegisterScriptedPlayer("Picker", 10);
    }
    void TearDown() override {
        // The world goes first, so its objects are destroyed while the harness still exists.
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }

    MasterControl* Start(const std::string& text = kYard, int col = 4, int row = 3) {
        MasterControl* m = harness->LoadPuzzle(text, {{player, col, row}});
        // No display time for the opening screen, so the tests do not spend their steps waiting
        // for it.
        m->uiTransitionGameBegins->displaySeconds = 0;
        // Has to be set between loading the puzzle and the first step; the mesh is fetched from
        // the environment only after that step.
        harness->level->levelRenderResource = "Prefabs/LevelRender/Level0Yard";
        Step();
        mesh = EnvironmentControl::instance()->collectibleStaticMesh.get();
        board = GameField::instance();
        return m;
    }
    // World position of a cell's centre as drawn now.
    Vec3 CellCentre(int p, int q) {
        // The centre is the mean of the cell's nine vertices, moved into world space. With a
        // rowLength of 12, say, cell (6, 0) would start at vertex 72 * 9 = 648.
        const auto& v = mesh->staticGrid()->vertices();
        Vec3 sum;
        for (int i = 0; i < kV; ++i) sum = sum + v[static_cast<size_t>((p * mesh->rowLength + q) * kV + i)];
        return mesh->transform().TransformPoint(sum * (1.0f / kV));
    }
    // Takes column and row, while CellCentre wants the row first, hence the swap. Hidden cells are
    // parked far down, so height alone tells the two states apart.
    bool Shown(int col, int row) { return CellCentre(row, col).y > -100.0f; }

    std::unique_ptr<testing_support::LevelHarness> harness;
    std::string player;
    CollectibleStaticMeshControl* mesh = nullptr;
    GameField* board = nullptr;
};

TEST_F(CollectibleLevelTest, TheFirstFillRipplesFromTheMiddleAndEachCellLiesOnItsTile) {
    MasterControl* m = Start();
    ASSERT_NE(mesh, nullptr);
    ASSERT_TRUE(mesh->prepared());
    // The character stands on the middle tile (4, 3), which stays empty, so the tile beside it is
    // watched instead. Holding a collectible and being drawn are separate: the first is awaited
    // here, the second below.
    ASSERT_TRUE(StepUntil([&] { return board->GetElement(4, 4)->GetCollectible() != nullptr; }, 200));
    // The tile next to the middle appears within a few frames; the far corner only near the end of the
    // second.
    ASSERT_TRUE(StepUntil([&] { return Shown(4, 4); }, 20));
    EXPECT_FALSE(Shown(8, 5));
    ASSERT_TRUE(StepUntil([&] { return Shown(8, 5) && Shown(0, 0); }, 80));

    for (int r = 0; r < board->GameFieldRows(); ++r) {
        for (int c = 0; c < board->GameFieldCols(); ++c) {
            FieldElement* tile = board->GetElement(c, r);
            Collectible* collectible = tile->GetCollectible();
            if (!collectible) continue;
            SCOPED_TRACE(testing::Message() << "tile " << c << "," << r);
            // The collectible's two fields are crossed against the board: col holds the tile's row
            // and row its column. That is the order of the mesh's p and q, so straightening only
            // one side would move the pictures to the wrong tiles.
            EXPECT_EQ(collectible->col, r);
            EXPECT_EQ(collectible->row, c);
            Vec3 drawn = CellCentre(r, c);
            Vec3 at = tile->transform().position();
            EXPECT_NEAR(drawn.x, at.x, 1e-3f);
            EXPECT_NEAR(drawn.z, at.z, 1e-3f);
            EXPECT_GT(drawn.y, at.y) << "drawn above the floor";
        }
    }
    EXPECT_EQ(board->GetElement(0, 6)->GetCollectible(), nullptr) << "walls carry none";
    EXPECT_FALSE(Shown(0, 6));
    EXPECT_NE(board->GetElement(4, 3)->GetObject(), nullptr);
    EXPECT_EQ(board->GetElement(4, 3)->GetCollectible(), nullptr) << "the character's tile carries none";
    EXPECT_TRUE(m->turnLoopRunning());
}

// The grid mesh is authored once for every board, and boards are centred on their object: whatever the
// board's size, each picture must lie on its own tile.
class CollectibleBoardSizeTest : public CollectibleLevelTest,
                                 public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CollectibleBoardSizeTest, EveryPictureLiesOnItsTile) {
    const auto [cols, rows] = GetParam();
    std::string text;
    for (int r = 0; r < rows; ++r) text += std::string(static_cast<size_t>(cols), '.') + "\n";
    // The player stands on (1, 1), which lies inside each of the boards and leaves free the two
    // corners awaited below.
    Start(text, 1, 1);
    ASSERT_TRUE(mesh && mesh->prepared());
    ASSERT_EQ(board->GameFieldCols(), cols);
    ASSERT_EQ(board->GameFieldRows(), rows);
    ASSERT_TRUE(StepUntil([&] { return Shown(0, 0) && Shown(cols - 1, rows - 1); }, 200));
    // A corner counts as shown as soon as it leaves its hiding place, so the cells get more time
    // to settle before they are measured.
    Step(40);
    int checked = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            FieldElement* tile = board->GetElement(c, r);
            if (!tile->GetCollectible()) continue;
            SCOPED_TRACE(testing::Message() << cols << " x " << rows << ", tile " << c << "," << r);
            Vec3 drawn = CellCentre(r, c);
            Vec3 at = tile->transform().position();
            EXPECT_NEAR(drawn.x, at.x, 1e-3f);
            EXPECT_NEAR(drawn.z, at.z, 1e-3f);
            ++checked;
        }
    }
    // Guards against a loop that skips everything: the 11 x 9 board must give 99 - 1 = 98 checks.
    EXPECT_EQ(checked, cols * rows - 1) << "every tile but the character's carries a picture";
}

// Covers odd and even counts on both axes, alone and together. On an even side the middle of the
// board falls between two tiles, so a mistake in centring there would put pictures half a tile
// off.
INSTANTIATE_TEST_SUITE_P(OddAndEvenBoards, CollectibleBoardSizeTest,
                         testing::Values(std::pair{11, 9}, std::pair{9, 7}, std::pair{8, 6}, std::pair{10, 7},
                                         std::pair{7, 8}));

TEST_F(CollectibleLevelTest, ACollectedTileIsHiddenAndRefilledAfterTheTurn) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return Shown(0, 0); }, 200));
    FieldElement* tile = board->GetElement(2, 2);
    Collectible* collectible = tile->GetCollectible();
    ASSERT_NE(collectible, nullptr);
    tile->RemoveObject();
    collectible->PickedUp();
    // No step in between: picking up hides the cell at once, not at the next frame.
    EXPECT_FALSE(Shown(2, 2));
    ASSERT_TRUE(StepUntil([&] { return tile->GetCollectible() != nullptr; }, 200)) << "the turn's refill";
    // The refill brings back the same object, since each board position keeps its own.
    EXPECT_EQ(tile->GetCollectible(), collectible);
    ASSERT_TRUE(StepUntil([&] { return Shown(2, 2); }, 5));
}

// A hidden cell lies far below the board, and draws nothing: a steep camera looks that far down too.
TEST_F(CollectibleLevelTest, HiddenCellsHaveNoSize) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return Shown(0, 0); }, 200));
    const auto& v = mesh->staticGrid()->vertices();
    for (auto [p, q] : {std::pair{11, 11}, std::pair{6, 0}}) {  // off the board, and a wall
        SCOPED_TRACE(testing::Message() << "cell " << p << "," << q);
        EXPECT_LT(CellCentre(p, q).y, -100.0f);
        const size_t first = static_cast<size_t>((p * mesh->rowLength + q) * kV);
        // All nine vertices lie on one point, so the cell's triangles have no area and nothing is
        // drawn even when the point is in view.
        for (int i = 1; i < kV; ++i) EXPECT_EQ(v[first + static_cast<size_t>(i)], v[first]);
    }
    // Cell (0, 1) is a shown one; its first two vertices must differ, or the check above would
    // also pass on a mesh that had collapsed entirely.
    EXPECT_NE(v[static_cast<size_t>((0 * mesh->rowLength + 1) * kV)],
              v[static_cast<size_t>((0 * mesh->rowLength + 1) * kV + 1)])
        << "a shown cell keeps its shape";
}

TEST_F(CollectibleLevelTest, TheAnimatedHideLeavesEveryCellHidden) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return Shown(0, 0); }, 200));
    CollectibleControl* control = CollectibleControl::instance();
    // The hide is a routine that runs over many frames, so it is started on the control and then
    // stepped through.
    control->StartRoutine(control->TurnOffGridInSequence());
    Step(16);
    EXPECT_TRUE(Shown(1, 1)) << "still shrinking";
    Step(20);
    // Goes over the mesh's full size, which is larger than the board, so cells that never had a
    // tile are checked too. By now 16 + 20 = 36 steps have passed.
    for (int p = 0; p < mesh->colLength; ++p)
        for (int q = 0; q < mesh->rowLength; ++q) EXPECT_LT(CellCentre(p, q).y, -100.0f);
}

}  // namespace
