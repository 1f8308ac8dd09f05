// The enemy kinds' avatars in a real window under a private Xvfb: each figure, shown alone before the same
// camera, covers a shape of its own (body, head gear and weapon, or a machine's or a mutant's primitive
// body), and its faction's or its own colours are in it.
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

// Photographs avatar figures one at a time before a fixed camera and checks that each is visible,
// shows its expected colours and has an outline unlike the others. Every test opens its own small
// window and world, lists its kinds with a colour test for each, and passes the list to ShootEach.
// The masks that come back go to ExpectShapesDiffer, which compares every pair. Masks and kinds
// are matched by index, so both must keep the same order and length.
constexpr int kWidth = 320, kHeight = 320;

class EnemyKindsWindowTest : public testing_support::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Without this check a skip raised in the base SetUp would not stop the rest of this
        // function.
        if (IsSkipped()) return;
        Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    }
};

// Which pixels differ from the backdrop.
std::vector<bool> Silhouette(const Texture& shot) {
    // The pixel near the corner stands for the whole backdrop, so a figure must not reach it and
    // the background has to be one even colour.
    const Color32 back = shot.GetPixel32(1, 1);
    std::vector<bool> mask(static_cast<size_t>(shot.width() * shot.height()));
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const Color32 c = shot.GetPixel32(x, y);
            // The three channel differences are added up and must exceed 24: 8 + 8 + 8 does not
            // count as figure, 9 + 8 + 8 does. This absorbs small variations in the backdrop. The
            // mask is stored row by row, y * width + x.
            mask[static_cast<size_t>(y * shot.width() + x)] =
                std::abs(c.r - back.r) + std::abs(c.g - back.g) + std::abs(c.b - back.b) > 24;
        }
    return mask;
}

struct Kind {
    // The part of the template's path that varies: "GhostThug" loads
    // Prefabs/Avatars/GhostThugAvatar. It also labels the failures.
    const char* name;
    std::function<bool(Color32)> colour;
};

// Each kind's figure alone before the camera, turned a little so that a weapon held forward shows beside the
// body: it covers the screen and wears its colours (on at least `colourPixels` pixels); the masks come back
// for the shape comparison.
std::vector<std::vector<bool>> ShootEach(World& world, const std::vector<Kind>& kinds, int colourPixels = 60) {
    SceneObject* camera = testing_support::AddMainCamera();
    // Two units in front of the origin and looking slightly down. The line of sight drops 0.1 per
    // unit, so it passes z = 0 at a height of 0.7 - 0.2 = 0.5. Camera and light stay the same for
    // all kinds, which makes the masks comparable.
    camera->transform().SetPosition({0, 0.7f, 2.0f});
    camera->transform().SetRotation(Quat::LookRotation({0, -0.1f, -1}));
    SceneObject* sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform().SetRotation(Quat::Euler(40, 150, 0));
    std::vector<std::vector<bool>> shapes;
    for (const Kind& kind : kinds) {
        SceneObject* tpl = TemplateLoader::Load(std::string("Prefabs/Avatars/") + kind.name + "Avatar");
        // The ASSERT macros need a function that returns void, so this one uses EXPECT and moves
        // on to the next kind. A skipped kind leaves the result shorter than the list, which
        // ExpectShapesDiffer reports.
        EXPECT_TRUE(tpl) << kind.name;
        if (!tpl) continue;
        SceneObject* figure = Instantiate(tpl);
        figure->transform().SetRotation(Quat::Euler(0, 30, 0));
        // A few steps let the new figure start up and be drawn before the picture is taken.
        world.Run(4);
        auto shot = ScreenCapture::CaptureScreenshotAsTexture();
        EXPECT_TRUE(shot);
        if (!shot) continue;
        if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT"))
            shot->WritePNG(std::string(keep) + "-" + kind.name + ".png");
        std::vector<bool> mask = Silhouette(*shot);
        int covered = 0;
        // Each true entry adds one, giving the area of the figure in pixels.
        for (bool b : mask) covered += b;
        EXPECT_GT(covered, 800) << kind.name << " shows on screen";
        // The rectangle spans the whole window, so it has to match the size given to OpenWindow.
        EXPECT_GT(testing_support::CountPixels(*shot, Rect{0, 0, float(kWidth), float(kHeight)}, kind.colour),
                  colourPixels)
            << kind.name << " wears its colours";
        // Moved, not copied, so the mask must not be read after this line.
        shapes.push_back(std::move(mask));
        // The figure is removed before the next one is made, because every mask has to show a
        // single figure.
        Destroy(figure);
        world.Run(1);
    }
    return shapes;
}

void ExpectShapesDiffer(const std::vector<Kind>& kinds, const std::vector<std::vector<bool>>& shapes) {
    // With unequal lengths the indices would pair masks with the wrong names, so the comparison
    // stops here.
    ASSERT_EQ(shapes.size(), kinds.size());
    // Starting b after a visits each pair once: 25 kinds make 25 * 24 / 2 = 300 comparisons.
    for (size_t a = 0; a < shapes.size(); ++a)
        for (size_t b = a + 1; b < shapes.size(); ++b) {
            int differ = 0;
            // Counts the pixels covered by exactly one of the two figures. All pictures come from
            // the same window, so the masks have equal length and one index means the same pixel
            // in both.
            for (size_t i = 0; i < shapes[a].size(); ++i) differ += shapes[a][i] != shapes[b][i];
            EXPECT_GT(differ, 150) << kinds[a].name << " and " << kinds[b].name << " have the same shape";
        }
}

// Kinds of one faction share a colour test, as the five ghosts do, so within a faction only the
// outlines tell them apart.
TEST_F(EnemyKindsWindowTest, EveryKindHasAShapeOfItsOwnInItsFactionsColours) {
    auto backend = testing_support::OpenWindow(kWidth, kHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    // The colour tests compare channels with each other more than with fixed values, so that they
    // hold on both lit and shaded sides. For ghosts (30, 40, 60) is enough, since 60 is above both
    // 35 and 42.
    auto ghostBlue = [](Color32 c) { return c.b > 35 && c.b > c.r + 12; };
    auto zealotWhite = [](Color32 c) { return c.r > 170 && c.g > 160 && c.b > 150; };
    auto jackalBrown = [](Color32 c) { return c.r > 60 && c.r > c.g + 15 && c.g > c.b + 10; };
    auto turretGrey = [](Color32 c) {
        return c.r > 50 && std::abs(c.r - c.b) < 30 && std::abs(c.r - c.g) < 30;
    };
    // Builds a test around one colour by the summed channel distance, capturing by value because
    // the result outlives the call. For the spark colour below, (230, 100, 60) is 25 + 23 + 34 =
    // 82 away and passes the limit of 90.
    auto hue = [](int r, int g, int b, int slack) {
        return [=](Color32 c) { return std::abs(c.r - r) + std::abs(c.g - g) + std::abs(c.b - b) < slack; };
    };
    // Red and green must both stand over 15 above blue and within 25 of each other, as in (90, 95,
    // 60).
    auto olive = [](Color32 c) {
        return c.g > 50 && c.r > c.b + 15 && c.g > c.b + 15 && std::abs(c.r - c.g) < 25;
    };
    auto steelBlue = [](Color32 c) { return c.b > 60 && c.b > c.r + 30; };
    auto windowRed = [](Color32 c) { return c.r > 150 && c.g < 90 && c.b < 90; };
    auto rust = [](Color32 c) { return c.r > 80 && c.r > c.g + 35 && c.r > c.b + 40; };
    auto sparkOrange = hue(255, 77, 26, 90);
    // Green has to exceed red here, so an even yellow such as (160, 160, 40) fails.
    auto gasGreen = [](Color32 c) { return c.g > 45 && c.g > c.b + 35 && c.g > c.r; };
    auto paleGreen = [](Color32 c) { return c.g > 110 && c.g > c.b + 25 && c.g >= c.r; };
    auto violet = [](Color32 c) { return c.b > 60 && c.b > c.g + 35 && c.r > c.g; };
    // Looser than violet above: (60, 45, 60) passes here, but violet would need a blue above 80
    // for that green.
    auto plum = [](Color32 c) { return c.b > 45 && c.b > c.g + 12 && c.r > c.g + 8; };
    const std::vector<Kind> kinds = {{"GhostThug", ghostBlue},
                                     {"GhostLieutenant", ghostBlue},
                                     {"GhostHammer", ghostBlue},
                                     {"GhostFlamer", ghostBlue},
                                     {"GhostSniper", ghostBlue},
                                     {"ZealotAngel", zealotWhite},
                                     {"ZealotFist", zealotWhite},
                                     {"ZealotBlade", zealotWhite},
                                     {"ZealotScythe", zealotWhite},
                                     {"JackalLieutenant", jackalBrown},
                                     {"JackalCollector", jackalBrown},
                                     {"JackalBomber", jackalBrown},
                                     {"JackalThug", jackalBrown},
                                     {"JackalEnforcer", jackalBrown},
                                     {"Turret", turretGrey},
                                     {"TurretFlamer", turretGrey},
                                     {"MortarBot", olive},
                                     {"MortarBotShielded", steelBlue},
                                     {"SpiderBot", windowRed},
                                     {"ClawBot", rust},
                                     {"BombBot", sparkOrange},
                                     {"BombBotDirty", gasGreen},
                                     {"FloatyFreak", paleGreen},
                                     {"Elevated", violet},
                                     {"Gobbler", plum}};
    ExpectShapesDiffer(kinds, ShootEach(world, kinds));
}

// The clinic's kinds: the orderly, the test dummy and the three zozezis each stand apart from the others.
TEST_F(EnemyKindsWindowTest, TheClinicsKindsEachHaveAShapeAndColoursOfTheirOwn) {
    auto backend = testing_support::OpenWindow(kWidth, kHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    // Here every kind has a colour test of its own, so colours as well as outlines separate them.
    const std::vector<Kind> kinds = {
        {"KurtzOrderly", [](Color32 c) { return c.g > 60 && c.g > c.r + 15 && c.g > c.b + 5; }},
        {"TestDummy", [](Color32 c) { return c.r > 90 && c.r > c.b + 45 && c.g > c.b + 25; }},
        {"ZozeziRanged", [](Color32 c) { return c.b > 50 && c.b > c.r + 18 && c.b > c.g + 10; }},
        {"ZozeziAdvanced", [](Color32 c) { return c.r > 50 && c.r > c.g + 30 && c.r > c.b + 30; }},
        {"ZozeziTox", [](Color32 c) { return c.g > 140 && c.g > c.r + 60 && c.g > c.b + 80; }}};
    ExpectShapesDiffer(kinds, ShootEach(world, kinds));
}

// The sewer nest's figures: every gobbler variant, the leech, the four zombies, the pot plant and the beater.
TEST_F(EnemyKindsWindowTest, EveryKindOfTheSewerHasAShapeOfItsOwnInItsOwnColours) {
    auto backend = testing_support::OpenWindow(kWidth, kHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    auto plum = [](Color32 c) { return c.b > 45 && c.b > c.g + 12 && c.r > c.g + 8; };
    auto mustard = [](Color32 c) { return c.r > 80 && c.g > 75 && c.g > c.b + 40; };
    auto darkRed = [](Color32 c) { return c.r > 60 && c.r > c.g + 35 && c.r > c.b + 35; };
    auto toxicGreen = [](Color32 c) { return c.g > 120 && c.g > c.r + 40 && c.g > c.b + 60; };
    auto paleGreen = [](Color32 c) { return c.g > 110 && c.g > c.b + 25 && c.g >= c.r; };
    // Green must lie between 4 and 45 above blue, which keeps the colour dull: (70, 90, 70)
    // passes, while a vivid (60, 180, 60) fails because 180 is not below 105.
    auto rotten = [](Color32 c) { return c.g > 50 && c.g >= c.r && c.g > c.b + 4 && c.g < c.b + 45; };
    auto throatYellow = [](Color32 c) { return c.r > 120 && c.g > 110 && c.b + 50 < c.g; };
    auto boilOrange = [](Color32 c) { return c.r > 180 && c.g > 60 && c.g < 170 && c.b < 90; };
    // Wider than the violet of the first test, with a darker floor and margins of only 8, so (50,
    // 35, 45) passes here.
    auto violet = [](Color32 c) { return c.b > 35 && c.r > c.g + 8 && c.b > c.g + 8; };
    auto clay = [](Color32 c) { return c.r > 60 && c.r > c.g + 25 && c.g > c.b + 5; };
    // Takes darker and greyer browns than clay does: (60, 45, 30) passes here but fails clay,
    // whose red must be above both 60 and 45 + 25 = 70.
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
    // The colour minimum is lowered from 60 to 40 pixels for this group. The outline checks keep
    // the same limits.
    ExpectShapesDiffer(kinds, ShootEach(world, kinds, 40));
}

}  // namespace
