// The UI in a real window under a private Xvfb: a sample panel (nine-sliced frame, image, text with a
// colour tag, toggle, slider) is drawn by the GL renderer's overlay pass, and its pixels are where the
// headless layout puts the elements.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/TestDataDir.h"
#include "support/WorldFixture.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

using testing_support::CountPixels;

Rect ScreenRectOf(World& world, const char* path) {
    return testing_support::ScreenRectOf(world.Find(path), path);
}

bool Near(Color32 c, int r, int g, int b, int tolerance = 30) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

}  // namespace

class UiWindowTest : public testing_support::WindowTest {};

TEST_F(UiWindowTest, TheSamplePanelIsDrawnWhereItsLayoutPutsIt) {
    auto backend = testing_support::OpenWindow(640, 360);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    Assets::SetContentRoot(VQZ_TEST_DATA_DIR);
    ASSERT_TRUE(world.LoadScene("UiSample"));
    world.Run(10);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 640);
    ASSERT_EQ(shot->height(), 360);
    if (const char* keep = std::getenv("VQZ_UI_SCREENSHOT")) shot->WritePNG(keep);

    Canvas::ForceUpdateCanvases();
    const Texture& img = *shot;
    // The frame is centred; the 3-pixel white edge of its sprite's 6-pixel border stays 3 pixels wide on the
    // 440 x 300 panel (a stretched sprite would make it 80 pixels wide).
    Rect frame = ScreenRectOf(world, "Canvas/Frame");
    EXPECT_NEAR(frame.x, 100, 0.5f);
    EXPECT_NEAR(frame.y, 30, 0.5f);
    const int midY = int(frame.center().y);
    EXPECT_TRUE(Near(img.GetPixel32(int(frame.x) + 1, midY), 255, 255, 255)) << "left border";
    EXPECT_TRUE(Near(img.GetPixel32(int(frame.xMax()) - 2, midY), 255, 255, 255)) << "right border";
    EXPECT_TRUE(Near(img.GetPixel32(int(frame.x) + 8, midY), 40, 80, 200)) << "inside the border";
    EXPECT_TRUE(Near(img.GetPixel32(int(frame.center().x), midY), 40, 80, 200)) << "centre";
    EXPECT_TRUE(Near(img.GetPixel32(int(frame.x) - 3, midY), 13, 13, 38, 4)) << "background outside";

    Rect swatch = ScreenRectOf(world, "Canvas/Frame/Swatch");
    EXPECT_TRUE(Near(img.GetPixel32(int(swatch.center().x), int(swatch.center().y)), 230, 26, 26));

    // The title is white with a yellow run from its colour tag.
    Rect title = ScreenRectOf(world, "Canvas/Frame/Title");
    int white = CountPixels(img, title, [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    int yellow = CountPixels(img, title, [](Color32 c) { return c.r > 200 && c.g > 200 && c.b < 80; });
    EXPECT_GT(white, 40);
    EXPECT_GT(yellow, 40);
    // The yellow word comes after the white one.
    Rect leftHalf{title.x, title.y, title.width * 0.3f, title.height};
    EXPECT_EQ(CountPixels(img, leftHalf, [](Color32 c) { return c.r > 200 && c.g > 200 && c.b < 80; }), 0);

    Rect check = ScreenRectOf(world, "Canvas/Frame/Toggle/Checkmark");
    EXPECT_TRUE(Near(img.GetPixel32(int(check.center().x), int(check.center().y)), 26, 230, 26))
        << "check mark";
    Rect toggle = ScreenRectOf(world, "Canvas/Frame/Toggle");
    EXPECT_TRUE(Near(img.GetPixel32(int(toggle.x) + 2, int(toggle.y) + 2), 128, 128, 128)) << "toggle box";

    // The slider at 0.5: filled on the left, its track on the right, the handle in the middle.
    Rect slider = ScreenRectOf(world, "Canvas/Frame/Slider");
    const int sy = int(slider.center().y);
    EXPECT_TRUE(Near(img.GetPixel32(int(slider.x + slider.width * 0.25f), sy), 0, 204, 255)) << "fill";
    EXPECT_TRUE(Near(img.GetPixel32(int(slider.x + slider.width * 0.75f), sy), 51, 51, 51)) << "track";
    EXPECT_TRUE(Near(img.GetPixel32(int(slider.center().x), sy), 255, 255, 255)) << "handle";

    // The caption (accents, ß, and a sign the font may lack) draws light glyphs with dark outlines.
    Rect caption = ScreenRectOf(world, "Canvas/Frame/Caption");
    EXPECT_GT(CountPixels(img, caption, [](Color32 c) { return c.r > 180 && c.g > 180 && c.b > 180; }), 100);
    EXPECT_GT(CountPixels(img, caption, [](Color32 c) { return c.r < 20 && c.g < 20 && c.b < 20; }), 100);
}
