// The avatar gallery in a real window under a private Xvfb: every figure draws in its own place, the engine
// avatar's arrival tints the floor and hides its model until the spawn, and Zero's beam shows between his
// hand and the pole while he charges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "avatars/AvatarGallery.h"
#include "avatars/EngineAvatar.h"
#include "avatars/Kurtz.h"
#include "avatars/Malady.h"
#include "avatars/MalwareSpike.h"
#include "avatars/Zero.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "window/GameTextsWindowTest.h"

using namespace engine;
using testing_support::CountAround;

namespace {

// Opens the gallery scene in a real window and judges the figures by comparing screenshots: one
// picture with the thing looked for, one without it, taken from the same view. World positions are
// turned into pixels, and the pixels around them are counted. Open must come first in each test,
// because it fills the gallery pointer, and the world it returns must stay alive as long as that
// pointer is used.
class AvatarGalleryWindowTest : public testing_support::GameTextsWindowTest {
protected:
    // Returns null when the window or the scene cannot be opened, and may leave the gallery null
    // when the scene holds none; the tests therefore assert both before going on.
    std::unique_ptr<World> Open() {
        auto backend = testing_support::OpenWindow();
        if (!backend) return nullptr;
        auto world = std::make_unique<World>(std::move(backend));
        if (!world->LoadScene("AvatarGallery")) return nullptr;
        world->Run(2);
        gallery = World::Current().FindObjectOfType<game::AvatarGallery>();
        return world;
    }
    static std::shared_ptr<Texture> Shot(const char* name) {
        auto shot = ScreenCapture::CaptureScreenshotAsTexture();
        // The variable is a path prefix, not a folder: with the value "out" the picture named
        // Tinted is written to out-Tinted.png. The test runs the same without it.
        if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT"); keep && shot)
            shot->WritePNG(std::string(keep) + "-" + name + ".png");
        return shot;
    }
    static Vec2 OnScreen(Vec3 world) {
        const Vec3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Counts the pixels that differ between two pictures in a box around a point: 2 * half + 1
    // columns, and rows from `below` under the point to `above` over it, as y grows upwards.
    static int Differ(const Texture& a, const Texture& b, Vec2 at, int half, int below, int above) {
        int n = 0;
        for (int y = int(at.y) - below; y <= int(at.y) + above; ++y)
            for (int x = int(at.x) - half; x <= int(at.x) + half; ++x) {
                // Parts of the box beyond the picture count as no difference and are never read.
                if (x < 0 || y < 0 || x >= a.width() || y >= a.height()) continue;
                const Color32 p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
                // The comparison yields 0 or 1, which is added to the count. The three channel
                // differences are summed first: 10, 10 and 10 make 30 and do not count, 31 does.
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
            }
        return n;
    }
    game::AvatarGallery* gallery = nullptr;
};

TEST_F(AvatarGalleryWindowTest, EveryFigureDrawsInItsOwnPlace) {
    auto world = Open();
    ASSERT_TRUE(world && gallery);
    // The gallery moves from step to step by itself, so its routines are stopped before a step is
    // chosen; otherwise the scene could change between the two pictures.
    gallery->StopAllRoutines();
    gallery->ShowStep(game::AvatarGallery::MadDogGrowl);
    world->Run(20);
    auto shown = Shot("Figures");
    ASSERT_TRUE(shown);
    std::vector<game::Character*> figures = {
        gallery->engineAvatar.get(), gallery->generator.get(), gallery->kurtz.get(),
        gallery->orderly.get(),      gallery->malady.get(),    gallery->malwareSpike.get(),
        gallery->zero.get(),         gallery->servitor.get(),  gallery->madDog.get()};
    for (game::Character* f : figures) ASSERT_TRUE(f);
    // With all figures off, the second picture is the bare scene, and what differs from the first
    // is what the figures drew.
    for (game::Character* f : figures) f->gameObject()->SetActive(false);
    world->Run(2);
    auto empty = Shot("Empty");
    ASSERT_TRUE(empty);
    for (game::Character* f : figures) {
        const Vec2 foot = OnScreen(f->transform().position());
        const Vec2 top = OnScreen(f->transform().position() + Vec3(0, 1.2f, 0));
        // The on-screen length of 1.2 world units above the feet, so the box follows the camera's
        // scale instead of a fixed pixel height.
        const int height = int(std::abs(top.y - foot.y));
        EXPECT_GT(Differ(*shown, *empty, foot, 30, 0, height), 600) << f->gameObject()->name << " draws";
        // Nothing of it spills into the middle between it and the next figure.
        const Vec2 gap = OnScreen(f->transform().position() + Vec3(0.55f, 0.15f, 0));
        // The box is 5 by 5 pixels, 25 in all, so the check fails when the whole of it is covered.
        EXPECT_LT(Differ(*shown, *empty, gap, 2, 0, 4), 25) << f->gameObject()->name << " keeps to its place";
    }
}

TEST_F(AvatarGalleryWindowTest, TheEngineArrivalTintsTheFloorAndTheBeamShowsWhileZeroCharges) {
    auto world = Open();
    ASSERT_TRUE(world && gallery);
    game::EngineAvatar* engineAvatar = gallery->engineAvatar.get();
    ASSERT_TRUE(engineAvatar);
    ASSERT_EQ(gallery->step(), game::AvatarGallery::EngineSpawn);
    world->Run(80);  // the tint has faded in; the model is still hidden
    ASSERT_FALSE(engineAvatar->renderState());
    auto tinted = Shot("Tinted");
    ASSERT_TRUE(tinted);
    const Vec2 floor = OnScreen(Vec3(-0.55f, 0.0f, -1.2f));
    const Vec2 engineAt = OnScreen(engineAvatar->transform().position() + Vec3(0, 0.55f, 0));
    // Waits for the gallery to leave the spawn step by itself, but for no more than 384 frames,
    // six seconds, so that a stuck sequence cannot hang the test.
    for (int frame = 0; frame < 64 * 6 && gallery->step() == game::AvatarGallery::EngineSpawn; ++frame)
        world->Run(1);
    world->Run(40);
    auto clear = Shot("Clear");
    ASSERT_TRUE(clear);
    // Averages red over 41 by 13 pixels around the floor point. It reads them without a bounds
    // check, so the point must lie at least 20 pixels from the sides and 6 from the top and
    // bottom.
    auto floorRed = [&](const Texture& t) {
        int sum = 0, n = 0;
        for (int y = int(floor.y) - 6; y <= int(floor.y) + 6; ++y)
            for (int x = int(floor.x) - 20; x <= int(floor.x) + 20; ++x) {
                sum += t.GetPixel32(x, y).r;
                ++n;
            }
        return float(sum) / float(n);
    };
    EXPECT_LT(floorRed(*tinted), floorRed(*clear) * 0.75f) << "the blue tint multiplies the floor's red away";
    EXPECT_GT(Differ(*clear, *tinted, engineAt, 20, 20, 20), 400) << "the model shows after its spawn";

    gallery->StopAllRoutines();
    gallery->ShowStep(game::AvatarGallery::ZeroBeam);
    world->Run(30);
    ASSERT_TRUE(gallery->zero->absorbEnergyLine->enabled());
    auto beam = Shot("Beam");
    ASSERT_TRUE(beam);
    // The ends are read while the beam is on, and the same midpoint then serves both pictures.
    const Vec3 from = gallery->zero->absorbEnergyFX->transform().position();
    const Vec3 to = gallery->reactorPole->transform().position();
    const Vec2 middle = OnScreen((from + to) * 0.5f);
    // Bright in red and green with blue not in the lead: (200, 180, 90) passes, while (100, 120,
    // 250) fails as red and green sum to only 220.
    auto beamColour = [](Color32 c) { return c.r + c.g > 260 && c.b < c.g + 60; };
    gallery->zero->SetAbsorbEnergyFalse(false);
    world->Run(2);
    auto after = Shot("BeamOff");
    ASSERT_TRUE(after);
    // The picture without the beam gives the base count, so scenery that happens to match the
    // colour cancels out; the beam must add at least 9 pixels.
    EXPECT_GT(CountAround(*beam, middle, 6, beamColour), CountAround(*after, middle, 6, beamColour) + 8)
        << "the beam halfway between hand and pole";
}

}  // namespace
