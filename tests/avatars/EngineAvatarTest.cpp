// The engine avatar arrives under a screen tint in 4 s (with the banner) or 1 s (quick), with its model
// switched on at the spawn and facing the board's middle; it leaves the same way. The generator shows its
// light effect from 60 % of its health down and its heavy one from 30 % down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NamedAvatarSupport.h"
#include "avatars/EngineAvatar.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "scene/FlashFXControlHI.h"

namespace avatar_test {
namespace {

using engine::Vec3;
using game::EngineAvatar;
using game::FlashFXControl;
using game::Generator;
using game::TriggerStandard;

// Gives each test an engine avatar at (3, 0, 1) and a camera holding the flash control that the
// avatar tints through. Banner events are recorded as they are raised, so a test can spawn or
// despawn the avatar and then read the tint, the banner texts and the renderers from the fixture.
class EngineAvatarTest : public NamedAvatarFixture {
protected:
    void SetUp() override {
        NamedAvatarFixture::SetUp();
        engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
        flash = camera->AddComponent<game::FlashFXControlHI>();
        avatar = Figure<EngineAvatar>("Engine", Vec3(3, 0, 1));
        // A fatal failure in SetUp keeps the test body from running, so the tests use avatar
        // without checking it again.
        ASSERT_TRUE(avatar);
        // The listener captures the fixture. It keeps every text in order but only the last size
        // flag, so a test checks the number of banners before it relies on smallBanner.
        avatar->characterStateControl->bannerEvents.Add(
            [this](game::CharacterStateControl*, const std::string& text, bool small) {
                banners.push_back(text);
                smallBanner = small;
            });
    }

    // Seconds from the spawn's start to its callback, sampling what shows at every frame.
    float SpawnSeconds() {
        // A callback made inside Spawn itself counts as zero seconds, because the flag is already
        // set when the wait begins. The check of a second spawn relies on this.
        bool arrived = false;
        avatar->Spawn([&] { arrived = true; });
        return SecondsUntil([&] { return arrived; });
    }

    // One enabled renderer is enough, and null entries are skipped. An empty list also gives
    // false, which is why the full spawn test first asserts that renders is not empty.
    bool AnyRendererOn() const {
        for (const auto& r : avatar->renders)
            if (r && r->enabled()) return true;
        return false;
    }

    FlashFXControl* flash = nullptr;
    EngineAvatar* avatar = nullptr;
    std::vector<std::string> banners;
    // Starts as true so that the full-size check can pass only after a banner event has written
    // false.
    bool smallBanner = true;
};

TEST_F(EngineAvatarTest, AFullSpawnTintsShowsTheBannerAndTakesFourSeconds) {
    ASSERT_FALSE(avatar->renders.empty()) << "the model's renderers are found under the render root";
    bool arrived = false;
    avatar->Spawn([&] { arrived = true; });
    // Nothing has been stepped yet: hiding the model, locking the flash and raising the banner
    // must all happen within the Spawn call.
    EXPECT_FALSE(AnyRendererOn()) << "hidden from the start of the spawn";
    EXPECT_TRUE(flash->lockedByCustomFX) << "the tint locks out other screen effects";
    EXPECT_EQ(flash->colorBehaviour(), FlashFXControl::ColorBehaviour::Multiply);
    EXPECT_EQ(flash->renderBehaviour(), FlashFXControl::RenderBehaviour::LightmappedGeo);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0], engine::Localization::Get("Combat/AnomalyDetected"));
    EXPECT_NE(banners[0], "Combat/AnomalyDetected") << "the term has a text";
    EXPECT_FALSE(smallBanner) << "the banner shows at full size";

    // Each SecondsUntil counts from its own call, so the parts are added up: 1.5 s until the model
    // shows, 1 s more until the scan at 2.5 s, and 1.5 s more until the callback at 4 s.
    const float shownAt = SecondsUntil([&] { return AnyRendererOn(); });
    EXPECT_NEAR(shownAt, 1.5f, 0.05f);
    EXPECT_TRUE(avatar->spawnFX->isActivated);
    // The dot product of two unit vectors is the cosine of the angle between them, so a result
    // within 0.001 of 1 allows about 2.6 degrees of error.
    EXPECT_NEAR(Vec3::Dot(avatar->transform().forward(), Vec3(-1, 0, 0)), 1.0f, 1e-3f)
        << "from (3, 0, 1) the board's middle lies along -x";
    const float scannedAt = SecondsUntil([&] { return avatar->scanFX->isActivated; });
    EXPECT_NEAR(shownAt + scannedAt, 2.5f, 0.05f);
    const float total = shownAt + scannedAt + SecondsUntil([&] { return arrived; });
    EXPECT_NEAR(total, 4.0f, 0.05f);
    EXPECT_FALSE(flash->lockedByCustomFX) << "the fade back ends the lock-out";
    EXPECT_FALSE(avatar->playSpawnSFXOnly);
}

TEST_F(EngineAvatarTest, AQuickSpawnSkipsTheBannerAndTheLongWaitsAndASecondSpawnOnlyCallsBack) {
    avatar->SetQuickSpawn();
    EXPECT_NEAR(SpawnSeconds(), 1.0f, 0.05f);
    EXPECT_TRUE(banners.empty());
    EXPECT_TRUE(AnyRendererOn());
    EXPECT_TRUE(avatar->quickSpawn) << "nothing clears it";
    // The same avatar spawns again with its quick flag still set. The tolerance is far below one
    // frame, so the callback has to come before any frame is stepped.
    EXPECT_NEAR(SpawnSeconds(), 0.0f, 1e-6f) << "the spawn animations play once";
}

TEST_F(EngineAvatarTest, TheWeaponLevelPicksTheShotEffect) {
    // The levels sit at both ends of each band: 0 and 1 give small, 2 and 3 give medium, 4 and up
    // give large. Level 9 shows that the last band has no upper end at 4.
    struct Case {
        int level;
        TriggerStandard* expected;
    } const cases[] = {{0, avatar->weaponTriggerSmall.get()}, {1, avatar->weaponTriggerSmall.get()},
                       {2, avatar->weaponTriggerMed.get()},   {3, avatar->weaponTriggerMed.get()},
                       {4, avatar->weaponTriggerLarge.get()}, {9, avatar->weaponTriggerLarge.get()}};
    for (const Case& c : cases) {
        // A null expectation would also match a null result, so the trigger's presence is asserted
        // first.
        ASSERT_TRUE(c.expected);
        EXPECT_EQ(avatar->WeaponTriggerForLevel(c.level), c.expected) << "level " << c.level;
    }
    avatar->FireWeaponFX(4);
    EXPECT_TRUE(avatar->weaponTriggerLarge->isActivated);
    EXPECT_FALSE(avatar->weaponTriggerSmall->isActivated);
}

TEST_F(EngineAvatarTest, DamageSnapsTheFacingPlaysDamagedAndFiresTheDamageEffect) {
    // Starts the avatar facing +z, so the diagonal checked below can only come from the hit.
    avatar->SetRotationFromLookDirection(Vec3(0, 0, 1), true);
    bool done = false;
    // The coroutine takes the avatar and the flag as parameters, which are copied into its frame.
    // Captures would stay in the lambda object and be read from there after every resume.
    auto wait = [](EngineAvatar* a, bool* flag) -> engine::Routine {
        // Seen from (3, 0, 1) the point (5, 0, 3.2) lies along (2, 0, 2.2), about 42 degrees from
        // +z toward +x. The nearest of the eight directions is the 45 degree diagonal.
        co_await a->Damaged(Vec3(5, 0, 3.2f), true);
        *flag = true;
    };
    avatar->StartRoutine(wait(avatar, &done));
    EXPECT_NEAR(Vec3::Dot(avatar->transform().forward(), Vec3(0.70710677f, 0, 0.70710677f)), 1.0f, 1e-3f)
        << "snapped to the nearest of the eight directions at once";
    EXPECT_TRUE(avatar->damageFX->isActivated);
    Step(1);
    EXPECT_EQ(BaseState(avatar), "Damaged");
    // One frame was already spent on reaching the Damaged state, so it is taken off the 0.2 s.
    EXPECT_NEAR(SecondsUntil([&] { return done; }), 0.2f - kFrame, 0.03f);
}

TEST_F(EngineAvatarTest, ADespawnHidesTintsForOneAndAHalfSecondsThenCallsBackAndSwitchesOff) {
    avatar->SetQuickSpawn();
    // The model must be showing first, or the hidden check after the despawn would hold without
    // the despawn doing anything.
    SpawnSeconds();
    bool gone = false;
    avatar->StartRoutine(avatar->DeSpawnRoutine([&] { gone = true; }));
    EXPECT_FALSE(AnyRendererOn());
    EXPECT_TRUE(flash->lockedByCustomFX);
    const float seconds = SecondsUntil([&] { return gone; });
    EXPECT_NEAR(seconds, 1.5f, 0.05f);
    EXPECT_FALSE(flash->lockedByCustomFX);
    // The avatar is checked one frame after the callback, which leaves the routine time to switch
    // the object off.
    Step(1);
    EXPECT_FALSE(avatar->gameObject()->activeSelf());
}

TEST_F(EngineAvatarTest, MovingOnlyScans) {
    // Confirms that the scan is idle beforehand, so its activation below is the work of
    // MovementBegin.
    EXPECT_FALSE(avatar->scanFX->isActivated);
    avatar->StartRoutine(avatar->MovementBegin({}));
    EXPECT_TRUE(avatar->scanFX->isActivated);
}

// ---------------------------------------------------------------------------------------------------

class GeneratorTest : public NamedAvatarFixture {};

// One generator runs through all the cases, so their order matters. Of 10 health, 7 shows nothing,
// 6 is exactly 60 % and shows light, 3 is exactly 30 % and swaps light for heavy, and the final 10
// clears the heavy effect again.
TEST_F(GeneratorTest, TheDamageBandsSwitchAtExactlySixtyAndThirtyPercent) {
    Generator* generator = Figure<Generator>("Generator", {}, 10);
    ASSERT_TRUE(generator);
    TriggerStandard* light = generator->damageFXLight.get();
    TriggerStandard* heavy = generator->damageFXHeavy.get();
    ASSERT_TRUE(light && heavy);
    game::CharacterStateControl* logic = generator->characterStateControl.get();
    struct Case {
        int health;
        bool light, heavy;
    } const cases[] = {{7, false, false}, {6, true, false}, {4, true, false},
                       {3, false, true},  {1, false, true}, {10, false, false}};
    for (const Case& c : cases) {
        logic->currHealth = c.health;
        bool done = false;
        auto hit = [](Generator* g, bool* flag) -> engine::Routine {
            co_await g->Damaged(Vec3(), true);
            *flag = true;
        };
        generator->StartRoutine(hit(generator, &done));
        // Read before any frame is stepped, so Damaged has to run to its end inside StartRoutine.
        EXPECT_TRUE(done) << "finishes in the frame it starts";
        Step(3);  // a switched-off effect is idle once its targets are
        EXPECT_EQ(light->isActivated, c.light) << c.health << " of 10";
        EXPECT_EQ(heavy->isActivated, c.heavy) << c.health << " of 10";
    }
}

TEST_F(GeneratorTest, WithoutALightEffectTheHeavyOneStillShowsAndNoMaximumChangesNothing) {
    Generator* generator = Figure<Generator>("Generator", {}, 20);
    ASSERT_TRUE(generator);
    // Takes the light effect away, so Damaged has to cope with an empty reference.
    generator->damageFXLight.Reset();
    // 6 of 20 is exactly 30 %, the upper edge of the heavy band.
    generator->characterStateControl->currHealth = 6;
    generator->StartRoutine(generator->Damaged(Vec3(), false));
    EXPECT_TRUE(generator->damageFXHeavy->isActivated) << "6 of 20 is in the heavy band";

    // With a maximum of zero there is no ratio to place in a band.
    generator->characterStateControl->maxHealth = 0;
    generator->characterStateControl->currHealth = 20;
    generator->StartRoutine(generator->Damaged(Vec3(), false));
    EXPECT_TRUE(generator->damageFXHeavy->isActivated) << "no share of health to show";
}

}  // namespace
}  // namespace avatar_test
