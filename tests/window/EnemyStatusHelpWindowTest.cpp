// The enemy-status panel's help line in a real window under a private Xvfb: once the power lesson lets the
// heroes go, the line's box with its light text stands at the bottom beside the player's panel, off the board's
// rows; taken down, the box is gone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "board/triggers/TriggerStandard.h"
#include "dialogue/DialogueController2.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/ScreenCapture.h"
#include "hud/UIEnemyStatus.h"
#include "hud/UITutorial.h"
#include "save/SaveControl.h"
#include "support/LevelLaunch.h"
#include "window/LevelZeroPointerWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

// Pixels of the help line's light text colour in its box at the bottom (a 450 x 58 box 310 px from the left
// and 8 px up at the reference size of 1280 x 720, which the window has; rows count from the bottom).
int TextPixels(const Texture& t) {
    int n = 0;
    for (int y = 8; y < 8 + 58; ++y)
        for (int x = 310; x < 310 + 450; ++x) {
            if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) continue;
            const Color32 c = t.GetPixel32(x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) ++n;
        }
    return n;
}

}  // namespace

class EnemyStatusHelpWindowTest : public testing_support::LevelZeroPointerWindowTest {};

TEST_F(EnemyStatusHelpWindowTest, TheHelpLineStandsAtTheBottomBesideThePlayersPanelAfterThePowerLesson) {
    auto backend = testing_support::OpenWindow(kWidth, kHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Tutorial03"));
    auto taught = [] {
        game::SaveControl* save = game::SaveControl::instance();
        return save && save->GetBool("PowerTutorialComplete");
    };
    for (int frame = 0; frame < 64 * 90 && !taught(); ++frame) {
        testing_support::LetTheStartCardCloseItself();
        if (auto* dialogue = game::DialogueController2::instance(); dialogue && dialogue->dialoguePlaying)
            dialogue->Skip();
        if (auto* boxes = game::UITutorial::instance(); boxes && boxes->waitingForClick())
            ClickAt(world, {kWidth * 0.5f, kHeight * 0.5f});
        world.Run(1);
    }
    ASSERT_TRUE(taught()) << "the power lesson never ended";
    world.Run(32);
    game::UIEnemyStatus* status = game::UIEnemyStatus::instance();
    ASSERT_TRUE(status && status->tutorialGroup);
    ASSERT_TRUE(status->tutorialShowing());
    auto shown = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shown);

    status->tutorialGroup->Deactivate();
    world.Run(8);
    auto gone = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(gone);
    if (const char* dump = std::getenv("VQZ_DUMP_TUTORIAL_SHOTS")) {
        shown->WritePNG(std::string(dump) + "/help-shown.png");
        gone->WritePNG(std::string(dump) + "/help-gone.png");
    }
    const int lit = TextPixels(*shown);
    EXPECT_GT(lit, 200) << "the help line's text";
    EXPECT_GT(lit, 3 * TextPixels(*gone)) << "only while the line is up";
}
