// The power bar of the first level in a real window under a private Xvfb: every slot's name shows whole in
// its button, and a full justice button (a white fill) keeps its name readable: dark edges around light
// letters.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/PlayerStateControl.h"
#include "engine/core/World.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionGame.h"
#include "powers/SpecialPower.h"
#include "window/LevelZeroPointerWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;
using testing_support::CountPixels;
using testing_support::ScreenRectOf;

// Plays the first level until Rose waits for input, then checks the bar twice over. The first pass
// goes by layout and compares each filled slot's visible character count with the length of its
// string. The second makes the justice power ready and counts light and dark pixels in a picture
// of its name, using the slot that the first pass found.
class PowerBarWindowTest : public testing_support::LevelZeroPointerWindowTest {};

TEST_F(PowerBarWindowTest, EverySlotNamesItsPowerWholeAndAFullJusticeButtonKeepsItsNameReadable) {
    auto backend = testing_support::OpenWindow(kWidth, kHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    ASSERT_TRUE(PlayUntilRoseWaits(world)) << "Rose never waited for input";
    game::UITransitionGame* hud = game::UITransitionGame::instance();
    ASSERT_TRUE(hud);
    game::UISpecialPower* justice = nullptr;
    int named = 0;
    for (const auto& ref : hud->uiSpecialPowers) {
        game::UISpecialPower* slot = ref.get();
        // Slots with no power or no text are passed over and not counted in named.
        if (!slot || !slot->specialPower() || !slot->nameText) continue;
        Canvas::ForceUpdateCanvases();
        Text* name = slot->nameText.get();
        ++named;
        EXPECT_EQ(name->visibleCharacterCount(), static_cast<int>(name->text().size()))
            << "\"" << name->text() << "\" is cut in its button";
        if (slot->specialPower()->GetPowerType() == game::SpecialType::Justice) justice = slot;
    }
    // Without this floor a bar of empty slots would pass the loop with nothing checked.
    EXPECT_GE(named, 2);
    ASSERT_TRUE(justice) << "Rose's justice power has its slot";
    justice->specialPower()->SetReadyInstantly();
    world.Run(40);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const Rect label = ScreenRectOf(justice->nameText->gameObject(), "the justice name");
    // White fill and light letters both count here, so only the dark count below can tell the
    // outline from a blank white button. A pixel of 128, 128, 128 counts in neither.
    const int light = CountPixels(*shot, label, [](Color32 c) { return c.r > 225 && c.g > 220 && c.b > 210; });
    const int dark = CountPixels(*shot, label, [](Color32 c) { return c.r < 70 && c.g < 70 && c.b < 80; });
    EXPECT_GT(light, 40) << "the white fill and the letters";
    EXPECT_GT(dark, 25) << "the letters' dark edges stand out of the white fill";
}
