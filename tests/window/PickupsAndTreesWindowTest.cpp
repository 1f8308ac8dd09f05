// Pickups and a talent tree in a real window under a private Xvfb: a coin, a heart and a gem lying on the
// board are drawn in their colours where their tiles are, and the gallery draws Rose's tree with its open,
// locked and selected nodes and the lines between them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "board/GameField.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "frontend/PerkTreeGallery.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "items/PerkControl.h"
#include "items/Pickup.h"
#include "items/PickupControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/LevelHarness.h"
#include "support/WorldFixture.h"
#include "window/CodeBuiltLevelWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;
using testing_support::CountAround;

namespace {

// Compares each channel by itself, with the tolerance included, and ignores alpha. Wanting 64 with
// a tolerance of 15 accepts 49 to 79. The channels are widened to int before the subtraction, so a
// darker pixel gives a negative difference and doesn't wrap.
bool Near(Color32 c, int r, int g, int b, int tolerance = 40) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

using PickupsAndTreesWindowTest = testing_support::CodeBuiltLevelWindowTest;

TEST_F(PickupsAndTreesWindowTest, ACoinAHeartAndAGemLieOnTheirTilesInTheirColours) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    testing_support::LevelHarness harness(temp.path());
    // The board has four rows of eight plain tiles. Rose stands at 0, 0, away from the pickups,
    // which go to row 2 in columns 2, 4 and 6 with an empty column between neighbours.
    game::MasterControl* master = harness.LoadPuzzle("........\n........\n........\n........\n",
                                                     {{"Prefabs/PlayerControl/RosePlayerControl", 0, 0}});
    ASSERT_TRUE(master);
    ASSERT_TRUE(StepUntilAPlayerWaits(world, master));
    // The code-built level brings no spawner of its own; the level data's is the same component.
    game::PickupControl* control = game::PickupControl::instance();
    if (!control) control = SceneObject::Create("Pickups")->AddComponent<game::PickupControl>();
    game::GameField* board = world.FindObjectOfType<game::GameField>();
    ASSERT_TRUE(board);
    // Creates a pickup and spawns it at its tile's position, then returns the tile so its place on
    // screen can be worked out later. Failures use EXPECT because GoogleTest's ASSERT macros can't
    // be used in a function that returns a value.
    auto lay = [&](game::PickupType type, int col, int row) {
        game::FieldElement* tile = board->GetElement(col, row);
        game::Pickup* p = control->CreatePickup(type, {}, false, nullptr);
        EXPECT_TRUE(p && tile);
        if (p && tile) p->Spawn(tile, tile->transform().position(), 0.0f, false);
        return tile;
    };
    game::FieldElement* coin = lay(game::PickupType::Coin, 2, 2);
    game::FieldElement* heart = lay(game::PickupType::HealthHeart, 4, 2);
    game::FieldElement* gem = lay(game::PickupType::EvilGem, 6, 2);
    world.Run(64);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    // The variable holds a whole file path here, not a folder. Both tests in this file write to
    // it, so running both leaves the later shot.
    if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT")) shot->WritePNG(keep);
    auto at = [](game::FieldElement* tile) {
        // Aims 0.3 units above the tile's position, at the pickup and not at the floor, before
        // projecting to screen coordinates.
        Vec3 s = Camera::main()->WorldToScreenPoint(tile->transform().position() + Vec3{0, 0.3f, 0});
        return Vec2{s.x, s.y};
    };
    auto gold = [](Color32 c) {
        // Differences between channels matter as well as levels, so a bright grey fails. For
        // instance 250, 204, 77 passes every condition, while 200, 200, 200 fails on its blue.
        return c.r > 110 && c.g > 85 && c.b < 90 && c.r > c.b + 50 && c.g > c.b + 30;
    };
    auto red = [](Color32 c) { return c.r > 110 && c.g < 60 && c.b < 70; };
    // The sum keeps out near-black pixels; after that, either blue or red must stand clear of
    // green. So 60, 20, 60 passes with a sum of 140 and blue 40 above green.
    auto gemLike = [](Color32 c) { return c.r + c.g + c.b > 90 && (c.b > c.g + 25 || c.r > c.g + 60); };
    EXPECT_GT(CountAround(*shot, at(coin), 30, gold), 40) << "the gold coin on its tile";
    // The counter-check for the coin: if bare tiles already looked gold, the heart's tile would
    // exceed this limit too.
    EXPECT_LT(CountAround(*shot, at(heart), 30, gold), 10);
    EXPECT_GT(CountAround(*shot, at(heart), 30, red), 40) << "the red heart on its tile";
    EXPECT_GT(CountAround(*shot, at(gem), 30, gemLike), 30) << "the gem on its tile";
}

TEST_F(PickupsAndTreesWindowTest, TheGalleryDrawsRosesTreeWithItsNodesAndLines) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    // The fresh save goes in before the gallery scene is loaded, so progress from elsewhere can't
    // decide which nodes are open. ForgetSave at the end is its counterpart.
    testing_support::UseFreshSave(temp.path());
    if (!Localization::HasTerm("Perk/Gallery/Title"))
        Localization::LoadFolder(Assets::ContentRoot() / "Localization");
    ASSERT_TRUE(world.LoadScene("PerkTreeGallery"));
    world.Run(10);
    auto* gallery = world.FindObjectOfType<game::PerkTreeGallery>();
    // The first of the four trees is used as Rose's below, so the checks depend on that order.
    ASSERT_TRUE(gallery && gallery->trees.size() == 4 && gallery->trees[0]);
    game::PerkControl* rose = gallery->trees[0].get();
    game::Perk* hp1 = rose->GetPerk(game::Perk::PerkType::HP, 1);
    game::Perk* hp2 = rose->GetPerk(game::Perk::PerkType::HP, 2);
    ASSERT_TRUE(hp1 && hp2);
    // The driver advances the world through this callback while it works the pointer. It holds a
    // reference to the world and must not outlive it.
    testing_support::BootIntroDriver pointer([&world] { world.Step(); });
    pointer.Click(testing_support::BootIntroDriver::CentreOf(hp1->gameObject()));
    world.Run(4);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT")) shot->WritePNG(keep);
    Canvas::ForceUpdateCanvases();

    // The centres are read after the canvas update and with no frame run since the shot, so they
    // match the picture.
    const Vec2 open = testing_support::BootIntroDriver::CentreOf(hp1->gameObject());
    const Vec2 locked = testing_support::BootIntroDriver::CentreOf(hp2->gameObject());
    const engine::Color hp = hp1->colorHP;
    auto available = [hp](Color32 c) {
        // Scaling by 127 in place of 255 expects the node at half its line's colour. A channel of
        // 0.8 gives 101, and 76 to 126 is accepted.
        return Near(c, int(hp.r * 127), int(hp.g * 127), int(hp.b * 127), 25);
    };
    auto lockedGrey = [](Color32 c) { return Near(c, 64, 64, 71, 15); };
    auto ring = [](Color32 c) { return c.r > 200 && c.g > 170 && c.b < 140; };
    // The squares' edges, around their icons.
    auto edge = [&shot](Vec2 at, const std::function<bool(Color32)>& match) {
        // Taking the inner count from the outer leaves the band between 20 and 28 pixels from the
        // centre, so the icon inside can't add matches.
        return CountAround(*shot, at, 28, match) - CountAround(*shot, at, 20, match);
    };
    EXPECT_GT(edge(open, available), 600) << "the open root in its line's dimmed colour";
    EXPECT_GT(edge(locked, lockedGrey), 600) << "the node below it still locked";
    // The selection ring shows around the clicked node, outside its square.
    EXPECT_GT(CountAround(*shot, open, 36, ring) - CountAround(*shot, open, 30, ring), 40);
    // The locked node wasn't clicked, so the same band around it must hold no ring pixel at all.
    EXPECT_EQ(CountAround(*shot, locked, 36, ring) - CountAround(*shot, locked, 30, ring), 0);
    // The line from the locked node up to the root runs through the gap between them.
    const Vec2 gap{(open.x + locked.x) / 2, (open.y + locked.y) / 2};
    const engine::Color line = rose->lineColorLocked;
    // Looks only 6 pixels around the midpoint, to stay in the gap between the squares. The line is
    // expected at its full colour, hence 255 here and not the 127 used for the open node.
    EXPECT_GT(CountAround(*shot, gap, 6,
                          [line](Color32 c) {
                              return Near(c, int(line.r * 255), int(line.g * 255), int(line.b * 255), 25);
                          }),
              6)
        << "the line between the two nodes";
    testing_support::ForgetSave();
}

}  // namespace
