// Tests of the heroes' own avatars: Seven's head of flames through attacks, damage, a brutal victory and
// death; Wolf's pad; the doctor's slower turning.
#include <gtest/gtest.h>

#include "avatars/PlayerDoc.h"
#include "avatars/PlayerSeven.h"
#include "avatars/PlayerWolf.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponRanged.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/BoardFixture.h"

using engine::Vec3;
using game::PlayerSeven;
using Head = game::PlayerSeven::HeadState;

namespace {

class PlayerVariantsTest : public testing_support::BoardFixture {
protected:
    // The hair, particles and weapon are all attached before Init. The helper never sets
    // headMaterial0 and headMaterial1, which Fire and Alpha read; they come from the avatar's own
    // code.
    PlayerSeven* Seven() {
        auto* logic = CreateCharacter<game::PlayerStateControl, PlayerSeven>("Seven", true, 30);
        auto* seven = static_cast<PlayerSeven*>(logic->characterModelRef.get());
        auto* weapon = logic->gameObject()->AddComponent<game::WeaponRanged>();
        // This delay is what the first test measures between the start of the attack and the first
        // sign of fire.
        weapon->weaponImpactDelay = 0.2f;
        logic->weapon = weapon;
        auto* hair =
            engine::SceneObject::Create("Flame", seven->gameObject())->AddComponent<engine::MeshRenderer>();
        hair->materials = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()};
        // The flames start fully visible, so that damage has something to fade out and the return
        // to 1 can be timed.
        for (auto& m : hair->materials) m->SetFloat("_AlphaBlend", 1.0f);
        seven->hairMesh = hair;
        auto emitter = [&](const char* name) {
            auto* ps = engine::SceneObject::Create(name, seven->gameObject())
                           ->AddComponent<engine::ParticleSystem>();
            // With automatic start off, isPlaying() is true only when the avatar has started the
            // emitter.
            ps->playOnAwake = false;
            return ps;
        };
        seven->headParticles0 = emitter("Embers0");
        seven->headParticles1 = emitter("Embers1");
        seven->headFlameBurst = emitter("Burst");
        seven->Init(logic);
        return seven;
    }
    static float Fire(PlayerSeven* s) { return s->headMaterial0->GetFloat("_FireBlend"); }
    static float Alpha(PlayerSeven* s) { return s->headMaterial1->GetFloat("_AlphaBlend"); }
    // Seconds until the predicate holds.
    float Until(const std::function<bool()>& pred, float most = 6.0f) {
        // The predicate is tested before each step, so a condition that already holds gives 0. One
        // that never holds gives the limit, 6 s by default, which then fails the caller's timing
        // check instead of hanging.
        int frames = 0;
        while (!pred() && frames < most * 64) {
            Step(1);
            ++frames;
        }
        return frames * kFrame;
    }
};

TEST_F(PlayerVariantsTest, SevensHeadFlaresAsTheBlowLandsAndCalmsToBlueByItself) {
    PlayerSeven* seven = Seven();
    seven->AttackInit(nullptr);
    EXPECT_EQ(seven->headState, Head::Orange);
    // Every Until starts where the one before stopped, so the numbers are stretches and not times
    // since the attack: 0.2 s to the blow, 0.2 s to full fire, 1.5 s held and 1 s fading.
    float start = Until([&] { return Fire(seven) > 0.0f; });
    EXPECT_NEAR(start, 0.2f, 2 * kFrame) << "at the weapon's impact delay";
    EXPECT_TRUE(seven->headFlameBurst->isPlaying());
    float full = Until([&] { return Fire(seven) >= 1.0f; });
    EXPECT_NEAR(full, 0.2f, 2 * kFrame);
    Step(1);
    // headState names the look the head is heading for, so it is Blue while the fire is still at
    // its full value and will stay there for 1.5 s.
    EXPECT_EQ(seven->headState, Head::Blue) << "the way back is chosen as the flare ends";

    float back = Until([&] { return Fire(seven) < 1.0f; });
    EXPECT_NEAR(back, 1.5f, 2 * kFrame);
    float calm = Until([&] { return Fire(seven) <= 0.0f; });
    EXPECT_NEAR(calm, 1.0f, 2 * kFrame);
}

TEST_F(PlayerVariantsTest, DamageStopsAFlareAndPutsTheFlamesOutForThreeQuartersOfASecond) {
    PlayerSeven* seven = Seven();
    seven->AttackInit(nullptr);
    // 19 frames are about 0.3 s, so the flare that began at 0.2 s is roughly half way up when the
    // damage comes.
    Step(static_cast<int>(0.3f * 64));
    float fireWhenHit = Fire(seven);
    ASSERT_GT(fireWhenHit, 0.0f);
    seven->characterStateControl->StartRoutine(seven->Damaged({2, 0, 0}, false));
    EXPECT_EQ(seven->headState, Head::Clear);
    float out = Until([&] { return Alpha(seven) <= 0.0f; });
    EXPECT_NEAR(out, 0.2f, 2 * kFrame);
    // If the flare had kept running beside the fade it would have reached 1 by now; the blow has
    // to stop it, not just cover it.
    EXPECT_LE(Fire(seven), fireWhenHit) << "the flare did not go on";
    // The wait is counted from the moment the flames are fully out, and the second of relighting
    // comes after it.
    float back = Until([&] { return Alpha(seven) > 0.0f; });
    EXPECT_NEAR(back, 0.75f, 3 * kFrame);
    float lit = Until([&] { return Alpha(seven) >= 1.0f; });
    EXPECT_NEAR(lit, 1.0f, 2 * kFrame);
}

TEST_F(PlayerVariantsTest, ABrutalVictoryReplaysTheFlareASecondLaterEvenWhileBurning) {
    PlayerSeven* seven = Seven();
    seven->AttackInit(nullptr);
    // Half a second after the attack starts the fire is full, which it reaches at 0.4 s, and it
    // does not begin to fade until about 1.9 s.
    Step(static_cast<int>(0.5f * 64));
    ASSERT_EQ(Fire(seven), 1.0f);
    // The burst of the first flare is ended by hand, so that a playing burst further down can only
    // come from the victory.
    seven->headFlameBurst->Stop(true, true);
    ASSERT_FALSE(seven->headFlameBurst->isPlaying());
    seven->StartRoutine(seven->Victory(true, nullptr));
    // The head was Orange already, so the state alone does not show a replay; the new burst one
    // second later does.
    EXPECT_EQ(seven->headState, Head::Orange);
    float burst = Until([&] { return seven->headFlameBurst->isPlaying(); });
    EXPECT_NEAR(burst, 1.0f, 2 * kFrame);
}

TEST_F(PlayerVariantsTest, AfterDeathTheHeadStaysOut) {
    PlayerSeven* seven = Seven();
    seven->characterStateControl->currHealth = 0;
    seven->Killed({3, 0, 0}, game::SpecialDeathType::NoRemoveFromGrid);
    EXPECT_EQ(seven->headState, Head::Clear);
    // After ordinary damage the head is fully lit again in about 2 s (0.2 out, 0.75 dark, 1 back),
    // so 4 s would reveal a relight.
    Step(64 * 4);
    EXPECT_EQ(seven->headState, Head::Clear);
    EXPECT_FALSE(seven->headParticles0->isPlaying());
}

TEST_F(PlayerVariantsTest, WolfsPadGrowsAndShrinksInAFifthOfASecond) {
    auto* logic = CreateCharacter<game::PlayerStateControl, game::PlayerWolf>("Wolf");
    auto* wolf = static_cast<game::PlayerWolf*>(logic->characterModelRef.get());
    engine::SceneObject* pad = engine::SceneObject::Create("Pad", wolf->gameObject());
    // The size set before Init is the one the pad must grow back to, so the test waits for x to
    // reach 0.2 and not 1.
    pad->transform().SetLocalScale({0.2f, 0.02f, 0.3f});
    wolf->wolfPad = pad;
    wolf->Init(logic);
    // Init puts the pad away, so the first activation has to switch the object on as well as grow
    // it.
    EXPECT_FALSE(pad->activeSelf());
    wolf->WolfPadDeactivate();
    EXPECT_FALSE(wolf->wolfPadActive) << "nothing to put away";

    wolf->WolfPadActivate();
    EXPECT_TRUE(pad->activeSelf());
    float grown = Until([&] { return pad->transform().localScale().x >= 0.2f; });
    EXPECT_NEAR(grown, 0.2f, 2 * kFrame);
    wolf->WolfPadDeactivate();
    // Six frames are 0.094 s, about half of the shrink, so the pad is called out again while it is
    // still visible.
    Step(6);
    wolf->WolfPadActivate();  // out again before it has gone
    // 20 frames are about 0.31 s, longer than a whole shrink. Had the interrupted one run on, it
    // would have switched the pad off by now.
    Step(20);
    EXPECT_TRUE(pad->activeSelf());
    wolf->WolfPadDeactivate();
    float gone = Until([&] { return !pad->activeSelf(); });
    EXPECT_NEAR(gone, 0.2f, 2 * kFrame);
}

TEST_F(PlayerVariantsTest, TheDoctorTurnsMoreSlowlyThanTheOtherHeroes) {
    auto* doc = static_cast<game::PlayerDoc*>(
        CreateCharacter<game::PlayerStateControl, game::PlayerDoc>("Doc")->characterModelRef.get());
    auto* rose = static_cast<game::Player*>(
        CreateCharacter<game::PlayerStateControl, game::Player>("Rose")->characterModelRef.get());
    // Only the limits are compared and no turn is played: the doctor's upper limit of 7 is less
    // than half of the 15 that a plain Player has.
    EXPECT_EQ(doc->ROTATION_SPEED_MIN(), 4);
    EXPECT_EQ(doc->ROTATION_SPEED_MAX(), 7);
    EXPECT_EQ(rose->ROTATION_SPEED_MAX(), 15);
}

}  // namespace
