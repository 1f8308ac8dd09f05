// A shot in a real window under a private Xvfb: in the level scene, Wolf's bolt is seen halfway between his
// gun and the raider he fires at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/ProjectileObject.h"
#include "combat/WeaponRanged.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/MasterControl.h"
#include "support/LevelHarness.h"
#include "support/WorldFixture.h"
#include "window/CodeBuiltLevelWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

// The bolt's own warm yellow, lit by nothing.
bool BoltColour(Color32 c) {
    // The upper limit on green and the one on blue keep white out: (250, 200, 100) passes, (255,
    // 255, 255) does not.
    return c.r > 225 && c.g > 170 && c.g < 240 && c.b < 140;
}

using ShotInFlightWindowTest = testing_support::CodeBuiltLevelWindowTest;

// Two pictures are judged at one spot on the screen: the first, taken in mid-flight, must show the
// bolt's colour there, and the second, taken after landing, must not. The second shows that the
// colour came from the bolt and not from the scenery.
TEST_F(ShotInFlightWindowTest, WolfsBoltIsSeenInFlightBetweenHisGunAndTheRaider) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    {
        // The inner block makes the harness go before the world does.
        testing_support::LevelHarness harness(temp.path());
        // Wolf in column 1 and the raider in column 6 of the same row stand five tiles apart. The
        // tile size worked out below divides by that five.
        game::MasterControl* master = harness.LoadPuzzle("........\n........\n........\n",
                                                         {{"Prefabs/PlayerControl/WolfPlayerControl", 1, 1},
                                                          {"Prefabs/EnemyControl/EnemyZozeziControl", 6, 1}});
        ASSERT_TRUE(master);
        ASSERT_TRUE(StepUntilAPlayerWaits(world, master));
        // The turn list is expected in the order of the placements above, Wolf first. In another
        // order the casts give null and the next assertion stops the test.
        auto* wolf = dynamic_cast<game::PlayerStateControl*>(master->characterTurnList[0].get());
        auto* raider = dynamic_cast<game::EnemyStateControl*>(master->characterTurnList[1].get());
        ASSERT_TRUE(wolf && raider);
        auto* gun = dynamic_cast<game::WeaponRanged*>(wolf->weapon.get());
        ASSERT_TRUE(gun);
        // The test follows the gun's projectile template object itself through the flight, not a
        // copy of it.
        auto* bolt = dynamic_cast<game::ProjectileObject*>(gun->weaponProjectileTemplate.get());
        ASSERT_TRUE(bolt && bolt->activateFX);

        Camera* camera = Camera::main();
        ASSERT_TRUE(camera);
        auto screenOf = [camera](Vec3 p) {
            Vec3 s = camera->WorldToScreenPoint(p);
            return Vec2{s.x, s.y};
        };
        world.Step();
        gun->CharacterAttackInit(raider, 1, "");
        // The loop ends on activation or after 128 steps, so the assertion after it tells the two
        // apart.
        for (int frame = 0; frame < 64 * 2 && !bolt->activateFX->isActivated; ++frame) world.Step();
        ASSERT_TRUE(bolt->activateFX->isActivated) << "the bolt never left the gun";
        const Vec3 from = bolt->transform().position();
        const Vec3 to = raider->characterModelRef->preferredAttackTransform().position();
        // Stops at the first step that has covered at least half the way: 2.5 units if gun and
        // target are 5 apart.
        for (int frame = 0; frame < 64 && Vec3::Distance(bolt->transform().position(), from) <
                                              Vec3::Distance(from, to) * 0.5f;
             ++frame)
            world.Step();
        ASSERT_TRUE(bolt->isActive) << "still flying";
        // Read before one more step is run, so the bolt may be a little further on in the picture.
        // The box searched below leaves room for that.
        const Vec3 midway = bolt->transform().position();
        world.Step();
        auto during = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(during);
        if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT")) during->WritePNG(keep);
        for (int frame = 0; frame < 64 * 3 && bolt->isActive; ++frame) world.Step();
        world.Run(8);
        auto after = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(after);

        // The distance on screen over five tiles gives about one tile in pixels: 400 / 5 = 80,
        // hence a half size of 40. The half size never drops below 6, however small the board is
        // drawn.
        const float tile = std::abs(screenOf(to).x - screenOf(from).x) / 5.0f;
        const Vec2 at = screenOf(midway);
        const int half = std::max(6, int(tile * 0.5f));
        EXPECT_GT(testing_support::CountAround(*during, at, half, BoltColour), 3)
            << "the bolt is seen in flight";
        // One stray pixel is allowed here, while the flight needs at least four, so the two
        // results can't both be met by the same count.
        EXPECT_LE(testing_support::CountAround(*after, at, half, BoltColour), 1)
            << "and is gone once it has landed";
    }
}

}  // namespace
