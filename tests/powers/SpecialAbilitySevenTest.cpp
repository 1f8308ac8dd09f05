// SpecialAbilitySeven: the drain's chance, the whole damage coming back after the leech beam's 0.75 s, no
// drain from a destructible object, and the warning on an avatar without a leech beam.
#include "powers/SpecialAbilitySeven.h"

#include <gtest/gtest.h>

#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "powers/AbilityFixture.h"

namespace seven_test {
// A view with a leech beam that lasts its seconds.
class LeechView : public testing_support::NullCharacterView {
public:
    // Raised before the wait, so a beam counts as soon as it starts. Tests can therefore detect a
    // drain without stepping any frames.
    int beams = 0;
    bool HasLeechFX() const override { return true; }
    // Really waits out the given game time, which lets a test measure how long the healing is held
    // back.
    engine::Routine ShowLeechFX(game::CharacterView*, float seconds) override {
        ++beams;
        co_await engine::WaitSeconds{seconds};
    }
};
}  // namespace seven_test
using seven_test::LeechView;
VQZ_COMPONENT(LeechView, testing_support::NullCharacterView) {}

using namespace game;

namespace {

// Gives Seven a view that has a leech beam in place of the silent one from Stand, since the
// ability drains only through an avatar that reports such a beam.
class SpecialAbilitySevenTest : public testing_support::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        seven = Stand<PlayerStateControl>("Seven", 0, 0, 100);
        auto* view =
            engine::SceneObject::Create("LeechModel", seven->gameObject())->AddComponent<LeechView>();
        view->Init(seven);
        seven->characterModelRef = view;
        // Half health leaves room for the healing to show: 50 + 30 = 80 stays below the maximum of
        // 100.
        seven->currHealth = 50;
        target = Stand<EnemyStateControl>("Target", 1, 0);
    }
    // A seed whose first draw passes the chance.
    static uint32_t PassingSeed(float chance) {
        // The search has no upper limit, so the chance must be well above 0. It leaves the
        // generator one draw past the seed, which is why callers seed again with the result.
        for (uint32_t seed = 1;; ++seed) {
            engine::Random::Seed(seed);
            if (engine::Random::Value() <= chance) return seed;
        }
    }
    PlayerStateControl* seven = nullptr;
    EnemyStateControl* target = nullptr;
};

TEST_F(SpecialAbilitySevenTest, TheWholeDamageDrainsBackAfterTheBeam) {
    auto* ability = Give<SpecialAbilitySeven>(seven, 1);
    // Seeding again makes the passing value the next one drawn, so the drain is certain although
    // level 1 has a chance of only 0.1.
    engine::Random::Seed(PassingSeed(0.1f));
    double start = engine::Time::time();
    ability->CharacterInflictedDamage(target, 30);
    ASSERT_TRUE(StepUntil([&] { return seven->currHealth > 50; }, 200));
    // The small tolerance absorbs rounding in the summed frame times; health must not rise before
    // the beam's 0.75 s are over.
    EXPECT_GE(engine::Time::time() - start, 0.75 - 1e-6);
    EXPECT_EQ(seven->currHealth, 80) << "the full damage, not a share of it";
    EXPECT_EQ(static_cast<LeechView*>(seven->characterModelRef.get())->beams, 1);
}

TEST_F(SpecialAbilitySevenTest, TheChanceOfTheLevelDecidesAndObjectsAreNeverDrained) {
    auto* ability = Give<SpecialAbilitySeven>(seven, 0);
    auto* crate = Stand<DestructibleBarrierStateControl>("Crate", 2, 0);
    auto* view = static_cast<LeechView*>(seven->characterModelRef.get());
    struct Case {
        int level;
        // Level 7 expects the 0.3 of level 3, pinning the chance for higher levels.
        float chance;
    } cases[] = {{0, 0.0f}, {1, 0.1f}, {2, 0.2f}, {3, 0.3f}, {7, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ability->DebugSetAbilityLevel(c.level);
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            engine::Random::Seed(seed);
            bool passes = engine::Random::Value() <= c.chance;
            // The counter is never reset and earlier beams are still waiting, as no frame is
            // stepped here, so each seed is judged by the difference.
            int before = view->beams;
            engine::Random::Seed(seed);
            ability->CharacterInflictedDamage(target, 1);
            EXPECT_EQ(view->beams - before, passes && c.level > 0 ? 1 : 0);
            ability->CharacterInflictedDamage(crate, 1);
            // The crate's call uses whatever draw comes next, without a new seed. The difference
            // must stay what the target's call left, 1 or 0, whatever that draw is.
            EXPECT_EQ(view->beams - before, passes && c.level > 0 ? 1 : 0) << "a crate is never drained";
        }
    }
}

TEST_F(SpecialAbilitySevenTest, AnAvatarWithoutABeamIsWarnedAboutAndNothingDrains) {
    // This character keeps the silent view from Stand, which has no leech beam. At 40 of 100
    // health, a drain of 10 would be visible as 50.
    auto* other = Stand<PlayerStateControl>("NotSeven", 3, 0, 100);
    other->currHealth = 40;
    auto* ability = Give<SpecialAbilitySeven>(other, 3);
    engine::LogCapture log;
    // The chance has to succeed first; with a failing draw, the unchanged health would say nothing
    // about the absent beam.
    engine::Random::Seed(PassingSeed(0.3f));
    ability->CharacterInflictedDamage(target, 10);
    // Frames are stepped so that a drain started by mistake would have time to reach the health.
    Step(60);
    EXPECT_TRUE(log.Contains("This script expects the characterStateController reference to be Seven!"));
    EXPECT_EQ(other->currHealth, 40);
}

}  // namespace
