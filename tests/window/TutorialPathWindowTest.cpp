// The first lesson's guided path in a real window under a private Xvfb: once the lesson lights its first
// path the board around it is dimmed while the path's tiles shine with their markers; when the path is
// taken away the board is bright again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "dialogue/DialogueController2.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "hud/UITutorial.h"
#include "level/MasterControl.h"
#include "scripting/TutorialControl.h"
#include "support/LevelLaunch.h"
#include "window/LevelZeroPointerWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;
using game::FieldElement;
using game::TutorialControl;

namespace {

// The mean brightness (0 to 255) of a small square around a screen point.
double Brightness(const Texture& t, Vec2 at, int half = 6) {
    double sum = 0;
    int n = 0;
    for (int y = int(at.y) - half; y <= int(at.y) + half; ++y)
        for (int x = int(at.x) - half; x <= int(at.x) + half; ++x) {
            if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) continue;
            const Color32 c = t.GetPixel32(x, y);
            sum += (c.r + c.g + c.b) / 3.0;
            ++n;
        }
    return n ? sum / n : 0;
}

// Pixels of the guided-path marker's light yellow in the square around a tile's middle.
int MarkerPixels(const Texture& t, Vec2 at, int half = 40) {
    int n = 0;
    for (int y = int(at.y) - half; y <= int(at.y) + half; ++y)
        for (int x = int(at.x) - half; x <= int(at.x) + half; ++x) {
            if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) continue;
            const Color32 c = t.GetPixel32(x, y);
            if (c.r > 235 && c.g > 210 && c.b > 100 && c.b < 200) ++n;
        }
    return n;
}

}  // namespace

class TutorialPathWindowTest : public testing_support::LevelZeroPointerWindowTest {};

TEST_F(TutorialPathWindowTest, TheLitPathShinesOnADimmedBoard) {
    auto backend = testing_support::OpenWindow(kWidth, kHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Tutorial01"));
    TutorialControl* tutorial = nullptr;
    auto waiting = [&] {
        tutorial = TutorialControl::instance();
        return tutorial && tutorial->currentState == TutorialControl::TutorialState::AWAITING_PATH;
    };
    for (int frame = 0; frame < 64 * 90 && !waiting(); ++frame) {
        testing_support::LetTheStartCardCloseItself();
        if (auto* dialogue = game::DialogueController2::instance(); dialogue && dialogue->dialoguePlaying)
            dialogue->Skip();
        if (auto* boxes = game::UITutorial::instance(); boxes && boxes->waitingForClick())
            ClickAt(world, {kWidth * 0.5f, kHeight * 0.5f});
        world.Run(1);
    }
    ASSERT_TRUE(waiting()) << "the lesson never lit its first path";
    ASSERT_EQ(tutorial->currentTutorialPath, "Tutorial1");
    const auto* path = tutorial->GetTutorialPath("Tutorial1");
    ASSERT_TRUE(path && path->size() == 3);
    // The markers come up one after another, the last 0.6 s after the path is lit; the dimming takes 0.3 s.
    world.Run(64);
    auto dimmed = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(dimmed);

    tutorial->DeactivateCurrentPath();
    world.Run(64);
    auto bright = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(bright);
    if (const char* dump = std::getenv("VQZ_DUMP_TUTORIAL_SHOTS")) {
        dimmed->WritePNG(std::string(dump) + "/dimmed.png");
        bright->WritePNG(std::string(dump) + "/bright.png");
    }

    game::GameField* board = game::GameField::instance();
    ASSERT_TRUE(board);
    // A plain tile far from the path: darker while the path is lit.
    FieldElement* away = board->GetElement(7, 4);
    ASSERT_TRUE(away);
    const Vec2 awayAt = testing_support::LevelZeroDriver::ScreenPointOf(away);
    EXPECT_LT(Brightness(*dimmed, awayAt), Brightness(*bright, awayAt) - 10) << "the board is dimmed";
    // The path's own tiles past the hero's: their markers' light colour rims the collectibles, and only while
    // the path is lit.
    for (size_t k = 1; k < path->size(); ++k) {
        const Vec2 at = testing_support::LevelZeroDriver::ScreenPointOf((*path)[k].get());
        const int lit = MarkerPixels(*dimmed, at);
        EXPECT_GT(lit, 150) << "path tile " << k;
        // Afterwards only the collectible's own light strokes are left.
        EXPECT_GT(lit, 3 * MarkerPixels(*bright, at)) << "path tile " << k << " after the path went";
    }
    EXPECT_LT(MarkerPixels(*dimmed, awayAt), 20) << "no marker away from the path";
}
