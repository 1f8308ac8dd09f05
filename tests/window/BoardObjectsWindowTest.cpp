// Board objects in a real window under a private Xvfb: an explosive barrel, a psychic ward and a pot plant
// that the terrain of their tiles creates are drawn in their colours where their tiles are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "board/GameField.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/MasterControl.h"
#include "support/LevelHarness.h"
#include "support/WorldFixture.h"
#include "window/CodeBuiltLevelWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;
using testing_support::CountAround;

namespace {

using BoardObjectsWindowTest = testing_support::CodeBuiltLevelWindowTest;

// A puzzle of four text lines is loaded with Rose at column 0, row 0, and the frames run until a
// player waits. One screenshot is then checked at three spots, each found by projecting a tile's
// world position through the main camera. Text lines count down while board rows count up: the
// second line of four is row 2, and 'B', 'W' and 'p' stand at its indexes 1, 4 and 6, which gives
// the tiles (1,2), (4,2) and (6,2).
TEST_F(BoardObjectsWindowTest, ABarrelAWardAndAPlantStandOnTheirTilesInTheirColours) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    testing_support::LevelHarness harness(temp.path());
    game::MasterControl* master = harness.LoadPuzzle("........\n.B..W.p.\n........\n........\n",
                                                     {{"Prefabs/PlayerControl/RosePlayerControl", 0, 0}});
    ASSERT_TRUE(master);
    ASSERT_TRUE(StepUntilAPlayerWaits(world, master));
    auto* board = world.FindObjectOfType<game::GameField>();
    ASSERT_TRUE(board);
    // Half a second at 64 frames a second passes before the shot.
    world.Run(32);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT")) shot->WritePNG(keep);
    // The height lifts the aim from the tile's own position to the body of the object standing on
    // it, so the barrel is sampled lower (0.35) than the ward's crystal (0.6).
    auto at = [board](int col, int row, float height) {
        Vec3 s = Camera::main()->WorldToScreenPoint(board->GetElement(col, row)->transform().position() +
                                                    Vec3{0, height, 0});
        return Vec2{s.x, s.y};
    };
    // Each test compares channels with one another as well as with a floor, so grey of any
    // brightness fails. For example (160, 80, 60) is barrel red, as 160 exceeds both 80 + 50 and
    // 60 + 50, while (160, 120, 60) is not.
    auto barrelRed = [](Color32 c) { return c.r > 100 && c.r > c.g + 50 && c.r > c.b + 50; };
    auto wardPurple = [](Color32 c) { return c.b > 120 && c.r > 70 && c.g < c.b - 40; };
    auto leafGreen = [](Color32 c) { return c.g > 70 && c.g > c.r + 25 && c.g > c.b + 25; };
    EXPECT_GT(CountAround(*shot, at(1, 2, 0.35f), 25, barrelRed), 30) << "the barrel on its tile";
    EXPECT_GT(CountAround(*shot, at(4, 2, 0.6f), 25, wardPurple), 30) << "the ward's crystal on its tile";
    EXPECT_GT(CountAround(*shot, at(6, 2, 0.45f), 25, leafGreen), 30) << "the plant's leaves on its tile";
    // The counter-check: the ward's purple must be nearly absent at the plant, which shows that
    // the colour belongs to the ward's tile and is not spread over the board.
    EXPECT_LT(CountAround(*shot, at(6, 2, 0.45f), 25, wardPurple), 10);
}

}  // namespace
