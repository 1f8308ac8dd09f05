// The renderer's scenery features in a real window under a private Xvfb, each compared with and without it on
// a walled yard in the first level's look: the height fog hazes the ground and not the wall tops, the board's
// lightmap brightens the walls by the baked lamps, the key light's shadow map only darkens, and the
// anti-aliasing pass changes pixels only along edges; a figure that moves over a still board takes its shadow
// along, as a map drawn anew from every caster shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Antialiasing.h"
#include "engine/render/Camera.h"
#include "engine/render/HeightFog.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "level/BoardLightmap.h"
#include "level/MasterControl.h"
#include "support/LevelHarness.h"
#include "window/CodeBuiltLevelWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

class RenderFeaturesWindowTest : public testing_support::CodeBuiltLevelWindowTest {
protected:
    void TearDown() override {
        QualitySettings::SetQualityLevel(3);
        CodeBuiltLevelWindowTest::TearDown();
    }

    // An 11 x 9 yard walled all round with Rose inside, in the first level's look, started until she waits,
    // then held still (the figures' idle motion would change the pictures between two captures).
    bool StartYard(World& world, testing_support::LevelHarness& harness) {
        std::string board = "###########\n";
        for (int row = 0; row < 7; ++row) board += "#.........#\n";
        board += "###########\n";
        game::MasterControl* master =
            harness.LoadPuzzle(board, {{"Prefabs/PlayerControl/RosePlayerControl", 4, 3}});
        if (!master) return false;
        harness.level->levelRenderResource = "Prefabs/LevelRender/Level0Yard";
        if (!StepUntilAPlayerWaits(world, master)) return false;
        world.Run(8);
        Time::SetTimeScale(0);
        world.Run(2);
        return true;
    }

    static std::shared_ptr<Texture> Capture(World& world) {
        world.Run(2);
        return ScreenCapture::CaptureScreenshotAsTexture();
    }

    // The screen point of a tile's top: the floor at 0, a wall's top at its height.
    static Vec3 TileTop(int col, int row) {
        game::GameField* board = game::GameField::instance();
        game::FieldElement* tile = board ? board->GetElement(col, row) : nullptr;
        EXPECT_TRUE(tile) << col << "," << row;
        if (!tile) return {};
        Vec3 p = tile->transform().position();
        if (tile->terrain == game::FieldElement::TerrainType::Wall) p.y += game::BoardLightmap::kWallHeight;
        return Camera::main()->WorldToScreenPoint(p);
    }

    // The screen box of the yard from its front corners to its back wall's tops, where the HUD's panels
    // (which move in real time) do not reach; the top-left portraits and tip are left out.
    static Rect YardBox() {
        const Vec3 a = TileTop(0, 0), b = TileTop(10, 0), c = TileTop(5, 7);
        return {std::min(a.x, b.x), a.y, std::abs(b.x - a.x), c.y - a.y};
    }
    static bool In(const Rect& r, int x, int y) { return x > r.x && x < r.xMax() && y > r.y && y < r.yMax(); }

    static int Sum(Color32 c) { return c.r + c.g + c.b; }
    static int Luma(Color32 c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }
};

TEST_F(RenderFeaturesWindowTest, HeightFogHazesTheGroundAndTheLightmapLightsTheWallsByItsLamps) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    testing_support::LevelHarness harness(temp.path());
    ASSERT_TRUE(StartYard(world, harness));
    auto* heightFog = Camera::main()->gameObject()->GetComponent<HeightFog>();
    ASSERT_TRUE(heightFog && HeightFog::ActiveOn(*Camera::main()))
        << "the yard's look turns the height fog on";
    const RenderSettings& settings = RenderSettings::Current();
    ASSERT_TRUE(settings.fog);

    // Height fog: the same frame with and without; the floor drifts towards the fog colour, the wall tops
    // stand above the fog's height and keep their colour.
    auto hazed = Capture(world);
    heightFog->SetEnabled(false);
    auto clear = Capture(world);
    ASSERT_TRUE(hazed && clear);
    if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT")) hazed->WritePNG(keep);
    const Color32 fog = Color32::From(settings.fogColor);
    auto towardsFog = [&](Color32 with, Color32 without) {
        auto d = [&](Color32 c) {
            return std::abs(c.r - fog.r) + std::abs(c.g - fog.g) + std::abs(c.b - fog.b);
        };
        return d(with) < d(without);
    };
    int floorsHazed = 0;
    for (int col = 2; col <= 8; col += 3)
        for (int row = 2; row <= 6; row += 2) {
            const Vec3 s = TileTop(col, row);
            const Color32 with = hazed->GetPixel32(int(s.x), int(s.y)),
                          without = clear->GetPixel32(int(s.x), int(s.y));
            if (Sum(with) != Sum(without) && towardsFog(with, without)) ++floorsHazed;
        }
    EXPECT_GE(floorsHazed, 8) << "of the nine floor points, the height fog hazes";
    for (auto [col, row] : {std::pair{0, 4}, std::pair{10, 4}, std::pair{5, 8}}) {
        const Vec3 s = TileTop(col, row);
        const Color32 with = hazed->GetPixel32(int(s.x), int(s.y)),
                      without = clear->GetPixel32(int(s.x), int(s.y));
        EXPECT_LE(std::abs(Sum(with) - Sum(without)), 3) << "the wall top at " << col << "," << row;
    }
    heightFog->SetEnabled(true);

    // Lightmap: the walls beside the west lamp are brighter with the board's map than drawn unbaked.
    const auto lightmaps = settings.lightmaps;
    ASSERT_FALSE(lightmaps.empty());
    ASSERT_TRUE(lightmaps.back().lightmapColor &&
                lightmaps.back().lightmapColor->name == game::BoardLightmap::kTextureName);
    auto baked = Capture(world);
    RenderSettings::Current().lightmaps.clear();
    auto unbaked = Capture(world);
    RenderSettings::Current().lightmaps = lightmaps;
    ASSERT_TRUE(baked && unbaked);
    // The lamp stands west of the yard, towards its back (rows 4 and 5 lie under the HUD's hero panel).
    int brighter = 0;
    for (int row : {6, 7, 8}) {
        const Vec3 s = TileTop(0, row);
        const int gain =
            Sum(baked->GetPixel32(int(s.x), int(s.y))) - Sum(unbaked->GetPixel32(int(s.x), int(s.y)));
        if (gain > 30) ++brighter;
    }
    EXPECT_EQ(brighter, 3) << "the west wall's tops by the lamp take its light";
}

TEST_F(RenderFeaturesWindowTest, TheShadowMapOnlyDarkensAndTheAntialiasingChangesOnlyEdges) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    testing_support::LevelHarness harness(temp.path());
    ASSERT_TRUE(StartYard(world, harness));
    ASSERT_EQ(QualitySettings::GetQualityLevel(), 3) << "the default quality";
    ASSERT_GT(QualitySettings::shadowResolution(), 0);

    // Shadows: the level below the default leaves the shadow map out (and keeps the anti-aliasing).
    auto shadowed = Capture(world);
    QualitySettings::SetQualityLevel(2);
    auto unshadowed = Capture(world);
    QualitySettings::SetQualityLevel(3);
    ASSERT_TRUE(shadowed && unshadowed);
    const Rect yard = YardBox();
    int darker = 0, lighter = 0;
    for (int y = 0; y < shadowed->height(); y += 2)
        for (int x = 0; x < shadowed->width(); x += 2) {
            if (!In(yard, x, y)) continue;
            const int d = Sum(shadowed->GetPixel32(x, y)) - Sum(unshadowed->GetPixel32(x, y));
            if (d < -24) ++darker;
            if (d > 24) ++lighter;
        }
    EXPECT_GT(darker, 400) << "the walls and Rose cast shadows";
    EXPECT_LT(lighter, darker / 50) << "a shadow takes light away and adds none (the edges' smoothing aside)";

    // Anti-aliasing: switched off on the camera, the picture differs only where it had an edge.
    auto* antialiasing = Camera::main()->gameObject()->GetComponent<Antialiasing>();
    ASSERT_TRUE(antialiasing && antialiasing->isActiveAndEnabled()) << "the stored setting Good turns it on";
    EXPECT_EQ(antialiasing->mode, AntialiasingMode::EdgeSearch);
    auto smoothed = Capture(world);
    antialiasing->SetEnabled(false);
    auto stepped = Capture(world);
    ASSERT_TRUE(smoothed && stepped);
    int changed = 0, changedOnEdges = 0;
    for (int y = 1; y + 1 < stepped->height(); ++y)
        for (int x = 1; x + 1 < stepped->width(); ++x) {
            if (!In(yard, x, y)) continue;
            if (std::abs(Sum(smoothed->GetPixel32(x, y)) - Sum(stepped->GetPixel32(x, y))) <= 6) continue;
            ++changed;
            int lo = 255, hi = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int l = Luma(stepped->GetPixel32(x + dx, y + dy));
                    lo = std::min(lo, l), hi = std::max(hi, l);
                }
            if (hi - lo >= 10) ++changedOnEdges;
        }
    EXPECT_GT(changed, 500) << "the edges are smoothed";
    EXPECT_GE(changedOnEdges, changed * 98 / 100) << "and nothing away from them changes";
}

TEST_F(RenderFeaturesWindowTest, AFigureThatMovesOverAStillBoardTakesItsShadowAlong) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    testing_support::LevelHarness harness(temp.path());
    ASSERT_TRUE(StartYard(world, harness));
    world.Run(40);  // long enough for the still board to count as still
    game::PlayerStateControl* rose = testing_support::LevelZeroDriver::WaitingPlayer();
    ASSERT_TRUE(rose && rose->characterModelRef);
    engine::Transform& figure = rose->characterModelRef->transform();
    // She walks a step a frame, so she counts as moving while the board stands still.
    auto walk = [&](Vec3 by, int frames) {
        for (int i = 0; i < frames; ++i) {
            figure.SetPosition(figure.position() + by * (1.0f / float(frames)));
            world.Run(1);
        }
    };
    walk({0.2f, 0, 0}, 4);
    auto before = Capture(world);
    walk({2, 0, 1}, 4);
    auto moved = Capture(world);
    // Another map size and back: the map is made again and drawn whole from every caster.
    QualitySettings::SetQualityLevel(4);
    world.Run(1);
    QualitySettings::SetQualityLevel(3);
    auto fresh = Capture(world);
    ASSERT_TRUE(before && moved && fresh);
    const Rect yard = YardBox();
    int changedByTheMove = 0, unlikeTheWholeMap = 0;
    for (int y = 0; y < moved->height(); ++y)
        for (int x = 0; x < moved->width(); ++x) {
            if (!In(yard, x, y)) continue;
            if (Sum(before->GetPixel32(x, y)) != Sum(moved->GetPixel32(x, y))) ++changedByTheMove;
            if (std::abs(Sum(moved->GetPixel32(x, y)) - Sum(fresh->GetPixel32(x, y))) > 24) ++unlikeTheWholeMap;
        }
    EXPECT_GT(changedByTheMove, 400) << "Rose and her shadow moved";
    // A map made anew fits the light's view to the board afresh, which moves shadow edges by a part of a
    // texel; a shadow left behind or missing would darken or lighten hundreds of pixels.
    EXPECT_LT(unlikeTheWholeMap, 40) << "no shadow stays behind where she stood, and hers falls where she stands";
}

}  // namespace
