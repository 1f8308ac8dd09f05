// The gamepad's target picker in the first level, drawn in a real window under a private Xvfb: the pad's
// Home opens it over the characters, and its gold indicator with the dark centre is drawn over the current
// player's tile; B takes it away again.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/FieldElement.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "level/MasterControl.h"
#include "support/FreshSave.h"
#include "support/PlayerWaits.h"
#include "support/WorldFixture.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/UIGamePadCharacterPicker.h"
#include "window/GameTextsWindowTest.h"

using namespace engine;
using testing_support::Near;
using game::PlayerStateControl;

namespace {

// Plays the first level as far as a player waiting for input, then compares three screenshots
// taken around the tile that player stands on: before the picker opens, while it is open and after
// it closes. The tile's place on the screen is worked out once and used for all three, so the
// comparison relies on the view staying where it is. The gold counted in the middle shot is also
// the yardstick for the other two. Each pad press goes through PadTap, which runs frames itself.
class GamepadPickerWindowTest : public testing_support::GameTextsWindowTest {
protected:
    void PadTap(World& world, PadButton button) {
        // The button is down for one whole frame and up for two, so the press and the release fall
        // in different frames and the next tap starts from a released button.
        ScriptedInput::PadDown(button);
        world.Run(1);
        ScriptedInput::PadUp(button);
        world.Run(2);
    }
};

}  // namespace

TEST_F(GamepadPickerWindowTest, TheIndicatorIsDrawnOverTheCurrentPlayersTile) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    ASSERT_TRUE(world.LoadScene("Map"));
    testing_support::BootIntroDriver intro([&] { world.Run(1); });
    ASSERT_TRUE(intro.ClickThrough()) << "the intro never offered its message box";
    auto waiting = testing_support::PlayerWaiting;
    for (int frame = 0; frame < 64 * 30 && !waiting(); ++frame) world.Run(1);
    // No frame runs between the loop's last look and this one, so a player found there is still
    // the one returned here. After 1920 frames without one this is the last try.
    PlayerStateControl* player = waiting();
    ASSERT_TRUE(player) << "no player ever waited for input";
    world.Run(8);

    // The pad's first press puts the board in gamepad mode; Home opens the picker over the characters.
    PadTap(world, PadButton::Y);
    PadTap(world, PadButton::B);
    ASSERT_TRUE(game::GamepadInputManager::instance()->gamePadInputEnabled);
    world.Run(20);
    game::FieldElement* own = player->characterFieldElement.get();
    Transform* locator = own->GetLocator();
    // A tile without a locator is projected from its own transform instead.
    const Vec3 s =
        Camera::main()->WorldToScreenPoint(locator ? locator->position() : own->transform().position());
    const Vec2 tile{s.x, s.y};
    const Color32 gold{255, 214, 46, 255};
    auto isGold = [&](Color32 c) { return Near(c, gold, 50); };
    auto before = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(before);

    PadTap(world, PadButton::Back);
    auto* picker = game::UIGamePadCharacterPicker::instance();
    ASSERT_TRUE(picker && picker->isActivated());
    world.Run(30);
    auto during = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(during);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        during->WritePNG(std::string(dir) + "/Picker.png");
    Canvas::ForceUpdateCanvases();
    // This count sets the limit for the other two shots: with 400 gold pixels here, each of them
    // must have fewer than 100.
    const int near = testing_support::CountAround(*during, tile, 40, 40, 40, isGold);
    EXPECT_GT(near, 300) << "the indicator's gold over the tile";
    EXPECT_LT(testing_support::CountAround(*before, tile, 40, 40, 40, isGold), near / 4) << "not before";
    // The gold count alone would pass for a solid gold patch, so the pixel at the tile's projected
    // point is checked separately for the dark centre.
    const Color32 centre = during->GetPixel32(int(tile.x), int(tile.y));
    EXPECT_TRUE(Near(centre, Color32{140, 26, 13, 255}, 50))
        << "the dark centre on the tile: " << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);

    PadTap(world, PadButton::B);
    world.Run(30);
    auto after = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(after);
    EXPECT_FALSE(picker->isActivated());
    EXPECT_LT(testing_support::CountAround(*after, tile, 40, 40, 40, isGold), near / 4) << "B took it away";
}
