// The sewer nest's figures in a real window under a private Xvfb: every gobbler variant, the leech, the
// four zombies, the pot plant and the beater, each shown alone before the same camera, covers a shape of
// its own in its own colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

// The pixel limits in the test below (800, 40 and 150) are counts out of 320 x 320 = 102400, so a
// change of size here means setting them anew.
constexpr int kShotWidth = 320, kShotHeight = 320;

class SewerKindsWindowTest : public testing_support::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base's SetUp returns only from that function, so it has to be asked about
        // here before going on.
        if (IsSkipped()) return;
        Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    }
};

// Which pixels differ from the backdrop.
std::vector<bool> Silhouette(const Texture& shot) {
    // The corner pixel stands for the whole backdrop. A figure that reached it would turn the mask
    // inside out.
    const Color32 back = shot.GetPixel32(1, 1);
    std::vector<bool> mask(static_cast<size_t>(shot.width() * shot.height()));
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const Color32 c = shot.GetPixel32(x, y);
            // The three channel differences are summed: 8 + 8 + 8 = 24 still counts as backdrop, 9
            // + 8 + 8 = 25 does not. Rows follow one another, so masks of equally large shots can
            // be compared index by index.
            mask[static_cast<size_t>(y * shot.width() + x)] =
                std::abs(c.r - back.r) + std::abs(c.g - back.g) + std::abs(c.b - back.b) > 24;
        }
    return mask;
}

TEST_F(SewerKindsWindowTest, EveryKindOfTheSewerHasAShapeOfItsOwnInItsOwnColours) {
    auto backend = testing_support::OpenWindow(kShotWidth, kShotHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    SceneObject* camera = testing_support::AddMainCamera();
    camera->transform().SetPosition({0, 0.7f, 2.0f});
    // From z = 2 the view falls 0.1 for each unit forward, so it crosses z = 0 at height 0.7 - 0.2
    // = 0.5.
    camera->transform().SetRotation(Quat::LookRotation({0, -0.1f, -1}));
    SceneObject* sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform().SetRotation(Quat::Euler(40, 150, 0));

    struct Kind {
        const char* name;
        std::function<bool(Color32)> colour;
    };
    // These tests mostly weigh the channels against each other. Plum accepts (70, 40, 60), as 60 >
    // 40 + 12 and 70 > 40 + 8. They overlap: (100, 160, 60) is both toxic and pale green, so a
    // colour match alone doesn't tell two kinds apart, and the shapes are compared separately.
    auto plum = [](Color32 c) { return c.b > 45 && c.b > c.g + 12 && c.r > c.g + 8; };
    auto mustard = [](Color32 c) { return c.r > 80 && c.g > 75 && c.g > c.b + 40; };
    auto darkRed = [](Color32 c) { return c.r > 60 && c.r > c.g + 35 && c.r > c.b + 35; };
    auto toxicGreen = [](Color32 c) { return c.g > 120 && c.g > c.r + 40 && c.g > c.b + 60; };
    auto paleGreen = [](Color32 c) { return c.g > 110 && c.g > c.b + 25 && c.g >= c.r; };
    auto rotten = [](Color32 c) { return c.g > 50 && c.g >= c.r && c.g > c.b + 4 && c.g < c.b + 45; };
    auto throatYellow = [](Color32 c) { return c.r > 120 && c.g > 110 && c.b + 50 < c.g; };
    auto boilOrange = [](Color32 c) { return c.r > 180 && c.g > 60 && c.g < 170 && c.b < 90; };
    auto violet = [](Color32 c) { return c.b > 35 && c.r > c.g + 8 && c.b > c.g + 8; };
    auto clay = [](Color32 c) { return c.r > 60 && c.r > c.g + 25 && c.g > c.b + 5; };
    auto timber = [](Color32 c) { return c.r > 45 && c.r > c.g + 12 && c.g > c.b + 8; };
    const std::vector<Kind> kinds = {{"Gobbler", plum},
                                     {"GobblerSpitter", mustard},
                                     {"GobblerBiter", darkRed},
                                     {"GobblerToxic", toxicGreen},
                                     {"ZombieLeech", paleGreen},
                                     {"ZombieMelee", rotten},
                                     {"ZombieRanged", throatYellow},
                                     {"ZombieBomb", boilOrange},
                                     {"ZombieSlicer", violet},
                                     {"PotPlant", clay},
                                     {"Beater", timber}};
    std::vector<std::vector<bool>> shapes;
    for (const Kind& kind : kinds) {
        // "Gobbler" becomes "Prefabs/Avatars/GobblerAvatar". A template that fails to load ends
        // the whole test, while a missed pixel count lets the other kinds still be checked.
        SceneObject* tpl = TemplateLoader::Load(std::string("Prefabs/Avatars/") + kind.name + "Avatar");
        ASSERT_TRUE(tpl) << kind.name;
        SceneObject* figure = Instantiate(tpl);
        figure->transform().SetRotation(Quat::Euler(0, 30, 0));
        world.Run(4);
        auto shot = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(shot);
        // The variable's value is a file name prefix: "out/s" gives "out/s-Gobbler.png".
        if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT"))
            shot->WritePNG(std::string(keep) + "-" + kind.name + ".png");
        std::vector<bool> mask = Silhouette(*shot);
        int covered = 0;
        for (bool b : mask) covered += b;
        EXPECT_GT(covered, 800) << kind.name << " shows on screen";
        EXPECT_GT(testing_support::CountPixels(*shot, Rect{0, 0, float(kShotWidth), float(kShotHeight)}, kind.colour),
                  40)
            << kind.name << " shows its own colours";
        // One mask is kept per kind, in the order of kinds, so the index of a shape is also the
        // index of its name below.
        shapes.push_back(std::move(mask));
        // The figure goes, and a frame runs, before the next one is made. A leftover would add its
        // pixels to the next mask.
        Destroy(figure);
        world.Run(1);
    }
    // Starting b after a takes each pair once: 11 kinds make 55 pairs.
    for (size_t a = 0; a < shapes.size(); ++a)
        for (size_t b = a + 1; b < shapes.size(); ++b) {
            int differ = 0;
            // Counts the pixels that just one of the two figures covers. Colour plays no part, but
            // place does: the same outline moved sideways would count as different.
            for (size_t i = 0; i < shapes[a].size(); ++i) differ += shapes[a][i] != shapes[b][i];
            EXPECT_GT(differ, 150) << kinds[a].name << " and " << kinds[b].name << " have the same shape";
        }
}

}  // namespace
