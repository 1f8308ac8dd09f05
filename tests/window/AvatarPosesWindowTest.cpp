// The avatars' poses in a real window under a private Xvfb: a hero ducking behind cover shows a figure
// markedly lower than the standing one, and a ghost gunman killed falls as a ragdoll that lies on the
// floor in his colours while the avatar is gone, and is itself gone six seconds after the launch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "avatars/Player.h"
#include "avatars/Ragdoll.h"
#include "characters/CharacterStateControl.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

// The pixel counts and row distances demanded below are tied to this size, so changing it means
// weighing them anew.
constexpr int kWidth = 320, kHeight = 320;

// Places one figure before a plain backdrop, runs the world for a set number of frames and
// measures the figure in screenshots, by its highest row or by the pixels it covers. The
// backdrop's colour is taken from a corner of each picture, so the camera must keep that corner
// free. Times are given in frames, 64 to the second.
class AvatarPosesWindowTest : public testing_support::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so it has to be asked for here
        // before going on.
        if (IsSkipped()) return;
        Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    }
    // Sums the channel differences, so small variations up to 24 in total still pass as backdrop.
    static bool Differs(Color32 c, Color32 back) {
        return std::abs(c.r - back.r) + std::abs(c.g - back.g) + std::abs(c.b - back.b) > 24;
    }
    // The highest screen row (0 at the top) with a pixel that differs from the backdrop; -1 for none.
    static int TopRow(const Texture& shot) {
        const Color32 back = shot.GetPixel32(1, 1);
        // Rows are stored from the bottom up, so the scan starts at the last one and the result is
        // turned round: a first hit at y = 300 in a picture 320 high gives row 19.
        for (int y = shot.height() - 1; y >= 0; --y)
            for (int x = 0; x < shot.width(); ++x)
                if (Differs(shot.GetPixel32(x, y), back)) return shot.height() - 1 - y;
        return -1;
    }
    // Anything drawn that is not the backdrop counts, so the scenes hold nothing visible besides
    // the figure.
    static int Covered(const Texture& shot) {
        const Color32 back = shot.GetPixel32(1, 1);
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) n += Differs(shot.GetPixel32(x, y), back);
        return n;
    }
    static void Keep(Texture& shot, const char* name) {
        if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT"))
            shot.WritePNG(std::string(keep) + "-" + name + ".png");
    }
};

TEST_F(AvatarPosesWindowTest, AHeroDuckingBehindCoverStandsMarkedlyLower) {
    auto backend = testing_support::OpenWindow(kWidth, kHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    SceneObject* camera = testing_support::AddMainCamera();
    camera->transform().SetPosition({0, 0.7f, 2.6f});
    camera->transform().SetRotation(Quat::LookRotation({0, -0.1f, -1}));
    SceneObject* sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform().SetRotation(Quat::Euler(40, 150, 0));

    SceneObject* tpl = TemplateLoader::Load("Prefabs/Avatars/RoseAvatar");
    ASSERT_TRUE(tpl);
    SceneObject* figure = Instantiate(tpl);
    figure->transform().SetRotation(Quat::Euler(0, 150, 0));
    auto* hero = figure->GetComponent<game::Player>();
    ASSERT_TRUE(hero);
    world.Run(8);
    auto standing = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(standing);
    Keep(*standing, "standing");

    hero->Duck(1.5f, 0.2f);
    // Half a second, after which the cover value must be exactly 1, so the picture shows the
    // finished crouch and not the way down.
    world.Run(32);
    EXPECT_EQ(hero->CoverValue(), 1.0f);
    auto crouched = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(crouched);
    Keep(*crouched, "crouched");
    const int top = TopRow(*standing), low = TopRow(*crouched);
    // Rejects -1, where nothing was drawn, and also 0, where the head touches the upper edge and
    // its true height is unknown.
    ASSERT_GT(top, 0);
    // Rows count downwards from the top, so a larger number is lower. 320 / 12 is 26 in whole
    // numbers: with the standing head at row 100, the crouched one must be at 127 or below.
    EXPECT_GT(low, top + kHeight / 12) << "the crouched head is well below the standing one";
    EXPECT_GT(Covered(*crouched), 600) << "the crouched figure still shows";
}

TEST_F(AvatarPosesWindowTest, AGunmanFallsAsARagdollThatLiesInHisColoursAndGoesAfterSixSeconds) {
    auto backend = testing_support::OpenWindow(kWidth, kHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    SceneObject* camera = testing_support::AddMainCamera();
    SceneObject* sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform().SetRotation(Quat::Euler(40, 150, 0));
    SceneObject* floor = SceneObject::Create("Floor");
    // The box is 1 high and centred at -0.5, which puts its upper face at height 0. It is given a
    // collider and nothing to draw, so it catches the body without adding to the covered pixels.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {60, 1, 60};

    auto* logic = Instantiate(TemplateLoader::Load("Prefabs/EnemyControl/EnemyGhostThugControl"))
                      ->GetComponent<game::CharacterStateControl>();
    ASSERT_TRUE(logic);
    logic->CreateCharacter();
    auto* avatar = dynamic_cast<game::Character*>(logic->characterModelRef.get());
    ASSERT_TRUE(avatar && avatar->ragDoll);
    // Taken before the kill, as the avatar is switched off by it. The reference turns false once
    // the ragdoll is destroyed, which the last part of the test relies on.
    Ref<game::Ragdoll> ragdoll = avatar->ragDoll;
    world.Run(4);
    avatar->Killed({0, 0, -1}, game::SpecialDeathType::None);
    // Checked before another frame runs: the avatar has to give way to the ragdoll within the
    // Killed call itself.
    EXPECT_FALSE(avatar->gameObject()->activeSelf());

    world.Run(2 * 64);
    ASSERT_TRUE(ragdoll);
    // The camera goes to where the body came to lie.
    Vec3 at = ragdoll->transform().position();
    camera->transform().SetPosition(at + Vec3{0, 1.6f, 2.4f});
    camera->transform().SetRotation(
        Quat::LookRotation(at + Vec3{0, 0.5f, 0} - camera->transform().position()));
    // Lets frames be drawn from the new camera position before the picture is taken.
    world.Run(2);
    auto lying = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(lying);
    Keep(*lying, "ragdoll");
    EXPECT_GT(Covered(*lying), 400) << "the ragdoll shows where it landed";
    // Blue must be present and lead red by more than 12: (20, 30, 50) passes, a grey such as (45,
    // 45, 50) does not.
    auto ghostBlue = [](Color32 c) { return c.b > 35 && c.b > c.r + 12; };
    EXPECT_GT(testing_support::CountPixels(*lying, Rect{0, 0, float(kWidth), float(kHeight)}, ghostBlue), 60);

    // Together with the 128 and 2 frames run since the kill, this makes 402, a little past the 384
    // frames of six seconds.
    world.Run(4 * 64 + 16);
    EXPECT_FALSE(ragdoll) << "gone six seconds after the launch";
    auto after = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(after);
    // The camera still looks at the place where the body lay, so an almost empty picture means
    // that it has gone from there; up to 19 stray pixels are allowed.
    EXPECT_LT(Covered(*after), 20);
}

}  // namespace
