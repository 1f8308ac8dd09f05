// Status effects in a real window under a private Xvfb: in the level scene, a burning hero is wrapped in
// rising flames and a shielded hero stands in its golden bubble, where the screenshot shows them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/core/Transform.h"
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
using testing_support::CountAround;

namespace {

// Orange and yellow: the flames over anything, but not the hero's own red coat.
bool Flame(Color32 c) {
    // For example (255, 160, 40) passes, while a red such as (200, 40, 30) fails on both red and
    // green. The last term matters for pale colours: (225, 130, 140) fails because 225 is not
    // above 230.
    return c.r > 220 && c.g > 120 && c.b < 150 && c.r > c.b + 90;
}
// Asks for blue clearly below green and red at least equal to it: (200, 170, 90) passes since 90
// is below 145, while a neutral grey fails because its blue equals its green.
bool Gold(Color32 c) {
    return c.r > 120 && c.g > 100 && c.b < c.g - 25 && c.r >= c.g;
}

using EffectKindsWindowTest = testing_support::CodeBuiltLevelWindowTest;

TEST_F(EffectKindsWindowTest, ABurningHeroStandsInFlamesAndAShieldedOneInItsBubble) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    {
        // The harness and the raw pointers taken from the level stay inside this block, so they
        // are gone before the world is.
        testing_support::LevelHarness harness(temp.path());
        // The heroes share a row and stand three tiles apart, at x = 1 and x = 4, which the
        // measuring below uses as its ruler.
        game::MasterControl* master = harness.LoadPuzzle("......\n......\n......\n......\n",
                                                         {{"Prefabs/PlayerControl/RosePlayerControl", 1, 1},
                                                          {"Prefabs/PlayerControl/WolfPlayerControl", 4, 1}});
        ASSERT_TRUE(master);
        ASSERT_TRUE(StepUntilAPlayerWaits(world, master));
        auto* burning = dynamic_cast<game::PlayerStateControl*>(master->characterTurnList[0].get());
        auto* shielded = dynamic_cast<game::PlayerStateControl*>(master->characterTurnList[1].get());
        // The cast yields null for an entry that is not a player, so this line also proves that
        // the first two in the turn order are the heroes.
        ASSERT_TRUE(burning && shielded);

        Camera* camera = Camera::main();
        ASSERT_TRUE(camera);
        // Projects a point 0.6 units above the model's origin, about the middle of the body, and
        // keeps only the screen x and y.
        auto bodyOf = [camera](game::CharacterStateControl* c) {
            Vec3 s =
                camera->WorldToScreenPoint(c->characterModelRef->transform().position() + Vec3{0, 0.6f, 0});
            return Vec2{s.x, s.y};
        };
        // Pictures the heroes without effects first, since the scenery may hold flame or gold
        // coloured pixels of its own. The later counts are compared with this baseline.
        world.Step();
        auto before = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(before);

        ASSERT_TRUE(burning->persistentStateControl->AddEffectToCharacter(game::PersistentEffectType::Fire, 3,
                                                                          false));
        ASSERT_TRUE(shielded->persistentStateControl->AddEffectToCharacter(
            game::PersistentEffectType::Invulnerable, 3, false));
        world.Run(64);  // the flames rise; the shield's bubble comes up after its half-second start
        auto after = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(after);
        if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT")) after->WritePNG(keep);

        const Vec2 fire = bodyOf(burning), shield = bodyOf(shielded);
        // The distance between the heroes divided by three gives the size of a tile on screen. At
        // 300 pixels apart a tile is 100, so the box reaches 60 to each side, 80 below and 120
        // above, where the flames rise. Half a box is well under half the distance, so the two
        // boxes never overlap.
        const float tile = std::abs(bodyOf(shielded).x - bodyOf(burning).x) / 3.0f;
        const int half = int(tile * 0.6f), below = int(tile * 0.8f), above = int(tile * 1.2f);
        int flamesBefore = CountAround(*before, fire, half, below, above, Flame);
        int flamesAfter = CountAround(*after, fire, half, below, above, Flame);
        EXPECT_GT(flamesAfter, flamesBefore + 40) << "flames around the burning hero";
        // The shielded hero's box may hold less than a quarter of the flame pixels counted around
        // the burning one, which catches flames drawn on the wrong hero.
        EXPECT_LT(CountAround(*after, shield, half, below, above, Flame), flamesAfter / 4)
            << "the flames follow their carrier only";
        int goldBefore = CountAround(*before, shield, half, below, above, Gold);
        int goldAfter = CountAround(*after, shield, half, below, above, Gold);
        EXPECT_GT(goldAfter, goldBefore + 150) << "the golden bubble around the shielded hero";
    }
}

}  // namespace
