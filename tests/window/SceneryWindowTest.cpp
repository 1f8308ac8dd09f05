// The market's scenery in a real window under a private Xvfb: its awning lamps (an environment effect)
// glow where they stand, its distance fog tints the picture (switching the fog off changes it, away from
// the fog colour), and its own light is on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControl.h"
#include "level/LevelRender.h"
#include "level/MasterControl.h"
#include "support/LevelHarness.h"
#include "window/CodeBuiltLevelWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;
using testing_support::CountAround;

namespace {

using SceneryWindowTest = testing_support::CodeBuiltLevelWindowTest;

// Sums the absolute differences of red, green and blue and leaves alpha out, so the result runs
// from 0 to 765. The byte channels are widened to int before the subtraction, so a negative
// difference survives until abs. For example (200, 100, 50) against (190, 104, 50) gives 10 + 4 +
// 0 = 14.
int Distance(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(SceneryWindowTest, TheMarketsLampsFogAndLightShowInTheWindow) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    testing_support::LevelHarness harness(temp.path());
    // A board of the market's size, so the camera frames it as in the market.
    ASSERT_TRUE(StartSceneryLevel(world, harness, 11, 9, "Prefabs/LevelRender/Market01Stalls"));
    world.Run(64);

    game::EnvironmentControl* environment = game::EnvironmentControl::instance();
    ASSERT_TRUE(environment && environment->levelRender);
    game::LevelRender* scenery = environment->levelRender.get();
    // The count is asserted, not just expected, because entry 0 is indexed below to find the
    // lamps.
    ASSERT_EQ(scenery->instantiatedObjects.size(), 2u) << "the lamps and the embers";
    ASSERT_TRUE(scenery->realtimeLight);
    EXPECT_TRUE(scenery->realtimeLight->isActiveAndEnabled());
    const RenderSettings& settings = RenderSettings::Current();
    // With the fog already off, both captures would be alike and the comparison below would mean
    // nothing.
    ASSERT_TRUE(settings.fog);

    auto fogged = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(fogged);
    if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT")) fogged->WritePNG(keep);

    // A lamp's orange: (220, 140, 60) passes, while (160, 100, 90) fails because red must exceed
    // blue by more than 80, and a pale (255, 220, 100) fails on its green.
    auto warm = [](Color32 c) { return c.r > 150 && c.g > 50 && c.g < 200 && c.b < 120 && c.r > c.b + 80; };
    for (const char* name : {"LampWest", "LampEast"}) {
        SceneObject* lamp = scenery->instantiatedObjects[0]->FindChild(name);
        ASSERT_TRUE(lamp) << name;
        Vec3 s = Camera::main()->WorldToScreenPoint(lamp->transform().position());
        // A point behind the camera can still project to coordinates inside the window, so the
        // depth is checked along with the bounds.
        ASSERT_TRUE(s.z > 0 && s.x > 0 && s.y > 0 && s.x < 1280 && s.y < 720) << name << " is in view";
        EXPECT_GT(CountAround(*fogged, {s.x, s.y}, 8, warm), 20) << "the " << name << " glows";
    }

    const Color fog = settings.fogColor;
    // The casts drop the fraction, so 0.5 becomes 127; the loss is under one step a channel.
    const Color32 fog32{uint8_t(fog.r * 255), uint8_t(fog.g * 255), uint8_t(fog.b * 255), 255};
    RenderSettings::Current().fog = false;
    world.Run(2);
    auto clear = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(clear);
    int changed = 0, towardsFog = 0;
    // Every fourth pixel each way is enough: a 1280 x 720 picture gives 320 x 180 = 57600 samples.
    for (int y = 0; y < clear->height(); y += 4)
        for (int x = 0; x < clear->width(); x += 4) {
            Color32 a = fogged->GetPixel32(x, y), b = clear->GetPixel32(x, y);
            // Small differences are not counted as a change, so they weigh on neither total.
            if (Distance(a, b) < 12) continue;
            ++changed;
            if (Distance(a, fog32) < Distance(b, fog32)) ++towardsFog;
        }
    EXPECT_GT(changed, 500) << "the fog shows on the board and its surroundings";
    // A sample counts when its fogged colour is nearer the fog's than its clear one. With 1000
    // changed samples more than 900 must agree, which leaves room for a few that change for
    // another reason.
    EXPECT_GT(towardsFog, changed * 9 / 10) << "and draws them towards its colour";
}

}  // namespace
