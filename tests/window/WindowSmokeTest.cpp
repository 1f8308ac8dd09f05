// The game in a real window under a private Xvfb: vqz draws the smoke-test scene (lit mesh, line,
// particles, text) into a screenshot, and the windowed and headless runs reach the same state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextMesh.h"
#include "support/TestDataDir.h"
#include "support/WorldFixture.h"
#include "window/WindowTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives the command's exit code, or -1 when the shell was ended by a signal or could not be
// started, so a caller comparing with 0 sees each of these as a failure.
int RunCommand(const std::string& command) {
    int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Where the scene's objects land on a screen of the given size, from a headless run of the same scene.
struct Expected {
    Vec2 cube, line, sparks;
    Rect text;
};
// The resolution is set before the world exists and has to equal that of the picture being
// checked, since WorldToScreenPoint answers in pixels of the current screen.
Expected Layout(int w, int h) {
    Screen::SetResolution(w, h, false);
    World world;
    Assets::SetContentRoot(VQZ_TEST_DATA_DIR);
    EXPECT_TRUE(world.LoadScene("WindowSmoke"));
    world.Step();
    Camera* cam = Camera::main();
    auto at = [&](Vec3 p) {
        Vec3 s = cam->WorldToScreenPoint(p);
        return Vec2{s.x, s.y};
    };
    Expected e;
    e.cube = at(world.Find("RedCube")->transform().position());
    e.line = at({2.75f, -2.5f, 0});
    // This is the place of the object that carries the particles, not of any one particle, so
    // callers search a box around it.
    e.sparks = at(world.Find("Sparks")->transform().position());
    // The label's box becomes a screen rectangle from two opposite corners. This needs `hi` right
    // of and above `lo`; with a negative size CountPixels would visit nothing and return 0.
    Bounds b = world.Find("Label")->GetComponent<TextMesh>()->bounds();
    Vec2 lo = at(b.min()), hi = at(b.max());
    e.text = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return e;
}

// Both edges are included, unlike testing_support::CountPixels, and nothing is clipped, so the
// rectangle has to lie within the texture. Around(p, 3) at (10, 10) covers 7 to 13 each way, 49
// pixels.
int CountPixels(const Texture& t, Rect r, bool (*match)(Color32)) {
    int n = 0;
    for (int y = int(r.y); y <= int(r.yMax()); ++y)
        for (int x = int(r.x); x <= int(r.xMax()); ++x)
            if (match(t.GetPixel32(x, y))) ++n;
    return n;
}
Rect Around(Vec2 p, float r) {
    return {p.x - r, p.y - r, 2 * r, 2 * r};
}

// Comparing channels by ratio accepts bright and shaded faces alike: (60, 20, 20) passes because
// 60 > 40, while (60, 30, 30) does not. The floor of 50 keeps out near-black pixels.
bool Red(Color32 c) {
    return c.r > 50 && c.r > 2 * c.g && c.r > 2 * c.b;
}
bool Green(Color32 c) {
    return c.g > 150 && c.g > 2 * c.r && c.g > 2 * c.b;
}
// Yellow sparks blend additively: where many pile up (a slow machine runs more game time in its 90 frames)
// they saturate to white, so a lit spark pixel is yellow or white.
bool Spark(Color32 c) {
    // Blue is not tested, which lets both (255, 220, 40) and (255, 255, 255) match.
    return c.r > 150 && c.g > 120;
}
bool White(Color32 c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}

}  // namespace

class WindowSmokeTest : public testing_support::WindowTest {
protected:
    testing_support::TempFolder temp;
};

// vqz runs as a separate process and finds the private display through the DISPLAY variable that
// SetUp put in the environment it inherits.
TEST_F(WindowSmokeTest, VqzDrawsMeshLineParticlesAndTextIntoItsScreenshot) {
    fs::path exe = testing_support::VqzExecutable();
    ASSERT_FALSE(exe.empty()) << "vqz was not built next to the tests";
    fs::path shot = temp.path() / "smoke.png", log = temp.path() / "vqz.log";
    // The quotes keep a path with spaces as one argument, and both output streams go to the log.
    std::string cmd = "'" + exe.string() + "' --scene WindowSmoke --data '" + std::string(VQZ_TEST_DATA_DIR) +
                      "' --frames 90 --resolution 640x360 --screenshot '" + shot.string() + "' > '" +
                      log.string() + "' 2>&1";
    // The log is opened only if the assertion fails, to put vqz's own output into the message.
    ASSERT_EQ(RunCommand(cmd), 0) << std::ifstream(log).rdbuf();
    auto img = Texture::LoadFile(shot);
    ASSERT_TRUE(img) << "no screenshot at " << shot;
    ASSERT_EQ(img->width(), 640);
    ASSERT_EQ(img->height(), 360);
    Expected e = Layout(640, 360);
    EXPECT_EQ(img->GetPixel32(4, 4), Color32(13, 13, 38, 255));  // the camera's background
    EXPECT_TRUE(Red(img->GetPixel32(int(e.cube.x), int(e.cube.y)))) << "lit cube";
    EXPECT_GT(CountPixels(*img, Around(e.line, 3), Green), 10) << "line";
    EXPECT_GT(CountPixels(*img, Around(e.sparks, 12), Spark), 20) << "particles";
    EXPECT_GT(CountPixels(*img, e.text, White), 30) << "text";
    // The cube is lit: its faces differ in brightness.
    int lo = 255, hi = 0;
    Rect r = Around(e.cube, 40);
    for (int y = int(r.y); y <= int(r.yMax()); ++y)
        for (int x = int(r.x); x <= int(r.xMax()); ++x)
            if (Color32 c = img->GetPixel32(x, y); Red(c)) {
                // Only red pixels count, otherwise the background inside the box would pass for a
                // dark face.
                lo = std::min(lo, int(c.r));
                hi = std::max(hi, int(c.r));
            }
    // If no pixel was red, `lo` and `hi` keep 255 and 0, and the difference of -255 fails as well.
    EXPECT_GT(hi - lo, 30) << "faces from " << lo << " to " << hi;
}

TEST_F(WindowSmokeTest, WindowedAndHeadlessRunsReachTheSameState) {
    // Holds plain values rather than pointers into the scene, because each run's World is gone by
    // the time the two states are compared.
    struct State {
        Vec3 cube;
        int particles = 0;
        Vec3 firstParticle;
        Vec2 text;
        bool cubeVisible = false, sparksVisible = false;
        int drawItems = 0;
        int64_t frames = 0;
    };
    // A null backend makes the run headless, and a null `shot` means no picture is wanted. The
    // world ends with the call, so the two runs never overlap.
    auto run = [](std::unique_ptr<Backend> backend, std::shared_ptr<Texture>* shot) {
        World world(std::move(backend));
        Assets::SetContentRoot(VQZ_TEST_DATA_DIR);
        EXPECT_TRUE(world.LoadScene("WindowSmoke"));
        world.Run(60);
        State s;
        s.cube = world.Find("RedCube")->transform().position();
        auto* p = world.Find("Sparks")->GetComponent<ParticleSystem>();
        s.particles = p->particleCount();
        // An empty system gives a zero vector, which would compare equal in two empty runs; the
        // check that `particles` is above 0 rules that out.
        s.firstParticle = p->GetParticles().empty() ? Vec3{} : p->GetParticles()[0].position;
        s.text = world.Find("Label")->GetComponent<TextMesh>()->size();
        s.cubeVisible = world.Find("RedCube")->GetComponent<MeshRenderer>()->isVisible;
        s.sparksVisible = p->isVisible;
        s.drawItems = RenderSystem::Of(world).lastFrameStats.drawItems;
        s.frames = world.frameCount;
        if (shot) *shot = ScreenCapture::CaptureScreenshotAsTexture();
        return s;
    };
    auto backend = testing_support::OpenWindow(320, 180);
    ASSERT_TRUE(backend);
    std::shared_ptr<Texture> shot;
    State windowed = run(std::move(backend), &shot);
    // The headless run has no window to take its size from, so it is given the same one;
    // visibility and draw items are then judged for the same view.
    Screen::SetResolution(320, 180, false);
    State headless = run(nullptr, nullptr);
    EXPECT_EQ(windowed.frames, headless.frames);
    // Compared exactly, without a tolerance, so both runs must advance by the same time per frame.
    // OpenWindow fixes it at 1/64 s, which makes 60 frames 0.9375 s.
    EXPECT_EQ(windowed.cube, headless.cube);
    EXPECT_GT(windowed.particles, 0);
    EXPECT_EQ(windowed.particles, headless.particles);
    EXPECT_EQ(windowed.firstParticle, headless.firstParticle);
    EXPECT_EQ(windowed.text, headless.text);
    // Without this, two runs that both failed to show the cube would still agree.
    EXPECT_TRUE(windowed.cubeVisible);
    EXPECT_EQ(windowed.cubeVisible, headless.cubeVisible);
    EXPECT_EQ(windowed.sparksVisible, headless.sparksVisible);
    EXPECT_EQ(windowed.drawItems, headless.drawItems);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 320);
    // With the edges included, 0 to 319 and 0 to 179 take in the whole 320 x 180 picture.
    EXPECT_GT(CountPixels(*shot, {0, 0, 319, 179}, Red), 100);
}

// A plain TEST without the WindowTest fixture, so it runs even where no X server can be started.
TEST(WindowlessRun, HeadlessVqzRunsTheSceneAndWritesItsCapture) {
    fs::path exe = testing_support::VqzExecutable();
    ASSERT_FALSE(exe.empty()) << "vqz was not built next to the tests";
    testing_support::TempFolder temp;
    fs::path shot = temp.path() / "headless.png";
    std::string cmd = "'" + exe.string() + "' --headless --scene WindowSmoke --data '" +
                      std::string(VQZ_TEST_DATA_DIR) + "' --frames 30 --resolution 320x180 --screenshot '" +
                      shot.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(RunCommand(cmd), 0);
    auto img = Texture::LoadFile(shot);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width(), 320);
    EXPECT_EQ(img->GetPixel32(100, 100), Color32(13, 13, 38, 255));
}
