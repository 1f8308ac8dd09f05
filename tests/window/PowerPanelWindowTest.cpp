// The power panel, the character card and the slot machine's reels, drawn in a real window under a
// private Xvfb. In the first level Rose's heal panel covers the board with its dark box, its activate
// button grey while the heal is short of charge and green once it is ready, and the tab pulls her card
// down over the left of the screen. In the panel gallery the four reels come up and each stops on a tile
// in the colour of its school.
#include <gtest/gtest.h>

#include <cstdlib>

#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "hud/ExpandedPlayerInfo.h"
#include "hud/HudGallery.h"
#include "hud/UISlotWheel.h"
#include "hud/UISlotWheelControl.h"
#include "hud/UITransitionPower.h"
#include "level/MasterControl.h"
#include "powers/SpecialHeal.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/PlayerWaits.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "window/GameTextsWindowTest.h"

using namespace engine;
using testing_support::Near;
using game::PlayerStateControl;
using testing_support::CountPixels;
using testing_support::ScreenRectOf;

namespace {

// Drives the game frame by frame and judges each widget by counting the pixels near an expected
// colour inside its screen rectangle, mostly against a share of that rectangle's area. The first
// test opens the power panel twice on the same heal, uncharged and then ready, and then the card,
// closing each before the next is opened so that their pictures stay apart. The second taps the
// slot machine once and compares the stopped tiles with the colours their own widgets hold.
int Area(Rect r) {
    return int(r.width * r.height);
}

// Writes a picture only when the variable names a directory. The result of the write is not looked
// at, so it has no say in whether the test passes.
void Save(const Texture& t, const char* name) {
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS")) t.WritePNG(std::string(dir) + "/" + name);
}

}  // namespace

class PowerPanelWindowTest : public testing_support::GameTextsWindowTest {
protected:
    // The World takes over the backend, so the returned pointer owns both. A null return means no
    // window was opened, and each test asserts on it before going on. The inner call needs its
    // namespace, since the plain name would find this method again.
    std::unique_ptr<World> OpenWindow() {
        auto backend = testing_support::OpenWindow();
        return backend ? std::make_unique<World>(std::move(backend)) : nullptr;
    }
};

TEST_F(PowerPanelWindowTest, ThePanelShowsItsBoxAndButtonAndTheCardPullsDown) {
    auto world = OpenWindow();
    ASSERT_TRUE(world);
    ASSERT_TRUE(world->LoadScene("Map"));
    testing_support::BootIntroDriver intro([&] { world->Run(1); });
    ASSERT_TRUE(intro.ClickThrough()) << "the intro never offered its message box";
    PlayerStateControl* rose = nullptr;
    // Gives up after 1920 frames, so a level that never reaches Rose's turn fails at the assertion
    // below instead of hanging.
    for (int frame = 0; frame < 64 * 30 && !rose; ++frame) {
        rose = testing_support::RoseWaiting();
        world->Run(1);
    }
    ASSERT_TRUE(rose) << "Rose never waited for input";
    world->Run(16);
    // The heal is looked up by its place in the list. If another kind of power stood there the
    // cast would give null and stop the test here. It must also start uncharged, or the grey half
    // of the test would have nothing to show.
    auto* heal = dynamic_cast<game::SpecialHeal*>(rose->specialPowers()[2].get());
    ASSERT_TRUE(heal && !heal->IsReady());
    auto* panel = game::UITransitionPower::instance();
    ASSERT_TRUE(panel);
    Canvas::ForceUpdateCanvases();
    // Both rectangles are measured once, before the panel opens, and serve for the pictures
    // before, short of charge and ready.
    const Rect box = ScreenRectOf(panel->gameObject()->FindChild("Panel/Box"), "the panel's box");
    const Rect button = ScreenRectOf(panel->uiActivateButton->gameObject(), "the activate button");
    auto before = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(before);

    const Color32 boxColour{20, 23, 36, 255};
    const Color32 green{77, 179, 89, 255};
    auto isBox = [&](Color32 c) { return Near(c, boxColour, 10); };
    auto isGreen = [&](Color32 c) { return Near(c, green, 30); };
    panel->Activate(heal);
    world->Run(40);
    auto shortOfCharge = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shortOfCharge);
    Save(*shortOfCharge, "PowerPanelShort.png");
    EXPECT_GT(CountPixels(*shortOfCharge, box, isBox), Area(box) / 3) << "the dark box";
    // The same limit is used the other way round on the earlier picture, which shows that the
    // scene's own dark pixels cannot pass for the box. A box of 300 by 200 would need more than
    // 20000 matching pixels once open and fewer than that before.
    EXPECT_LT(CountPixels(*before, box, isBox), Area(box) / 3) << "not before";
    EXPECT_LT(CountPixels(*shortOfCharge, button, isGreen), Area(button) / 10) << "the button is grey";
    panel->Close();
    world->Run(30);

    // The heal is charged while the panel is closed, so the second picture shows a panel activated
    // with a ready power.
    heal->SetReadyInstantly();
    panel->Activate(heal);
    world->Run(40);
    auto ready = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(ready);
    Save(*ready, "PowerPanelReady.png");
    EXPECT_GT(CountPixels(*ready, button, isGreen), Area(button) / 2) << "the ready button is green";
    panel->Close();
    world->Run(30);

    // The card: its dark background grows down from the tab over the left of the screen.
    auto* card = game::ExpandedPlayerInfo::instance();
    ASSERT_TRUE(card);
    // Taken before the tab is clicked, so the check relies on this object's rectangle having the
    // open card's size already.
    const Rect grown = ScreenRectOf(card->gameObject(), "the card");
    const Color32 cardColour{20, 23, 36, 255};
    auto isCard = [&](Color32 c) { return Near(c, cardColour, 14); };
    auto closed = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(closed);
    card->TabClicked();
    world->Run(40);
    auto open = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(open);
    Save(*open, "PlayerCard.png");
    EXPECT_TRUE(card->isExpanded);
    EXPECT_GT(CountPixels(*open, grown, isCard), Area(grown) / 2) << "the grown card";
    const Color32 light{255, 247, 235, 255};
    auto isText = [&](Color32 c) { return Near(c, light, 30); };
    // The level behind may hold light pixels of its own, so the closed picture sets the base: with
    // 200 there, the open card needs more than 800.
    EXPECT_GT(CountPixels(*open, grown, isText), CountPixels(*closed, grown, isText) + 600)
        << "the name and the statistics";
    card->Contract();
    world->Run(30);
}

TEST_F(PowerPanelWindowTest, TheReelsComeUpAndStopOnTilesOfTheirSchoolsColour) {
    auto world = OpenWindow();
    ASSERT_TRUE(world);
    ASSERT_TRUE(world->LoadScene("HudGallery"));
    world->Run(2);
    auto* gallery = World::Current().FindObjectOfType<game::HudGallery>();
    ASSERT_TRUE(gallery);
    game::UISlotWheelControl* slot = gallery->slotMachine.get();
    ASSERT_TRUE(slot && slot->slotWheels.size() == 4u);
    for (int frame = 0; frame < 128 && !slot->waitingForTap(); ++frame) world->Run(1);
    ASSERT_TRUE(slot->waitingForTap());
    world->Run(8);
    Canvas::ForceUpdateCanvases();
    auto up = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(up);
    Save(*up, "ReelsUp.png");
    const Color32 background{13, 15, 23, 255};
    for (const auto& wheel : slot->slotWheels) {
        const Rect reel = ScreenRectOf(wheel->gameObject(), "a reel");
        // Anything clearly off the background colour counts as reel, whatever is on it. A reel
        // that had not come up would leave its rectangle mostly background.
        EXPECT_GT(CountPixels(*up, reel, [&](Color32 c) { return !Near(c, background, 8); }), Area(reel) / 2)
            << wheel->gameObject()->name << " is drawn";
    }

    ScriptedInput::MouseDown(0, {640, 360});
    // One frame runs between press and release, so the game gets to see the button held down.
    world->Run(1);
    ScriptedInput::MouseUp(0, {640, 360});
    bool stopped = false;
    for (int frame = 0; frame < 64 * 4 && !stopped; ++frame) {
        world->Run(1);
        // Starts true on each frame and turns false if even one reel is still turning, so three
        // finished reels out of four keep the loop going, for 256 frames at most. An empty list
        // would pass at once, which the size check above rules out.
        stopped = true;
        for (const auto& wheel : slot->slotWheels) stopped = stopped && wheel->isComplete();
    }
    ASSERT_TRUE(stopped) << "the reels stopped";
    world->Run(4);
    auto done = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(done);
    Save(*done, "ReelsStopped.png");
    for (const auto& wheel : slot->slotWheels) {
        Image* tile = wheel->completeQuad.get();
        ASSERT_TRUE(tile);
        const Rect r = ScreenRectOf(tile->gameObject(), "a result tile");
        // The wanted colour is read from the tile itself, so this checks that the colour the
        // widget holds reaches the screen, whichever school the spin gave.
        const Color32 want = Color32::From(tile->color());
        EXPECT_GT(CountPixels(*done, r, [&](Color32 c) { return Near(c, want, 24); }), Area(r) / 2)
            << wheel->gameObject()->name << " shows its school's colour";
    }
}
