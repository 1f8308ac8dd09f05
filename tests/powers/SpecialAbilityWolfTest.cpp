// SpecialAbilityWolf: the ricochet's chance by level, the choice among the other hostiles, and none with
// one hostile on the board; the ranged weapon registers the bounce and names the trick shot.
#include "powers/SpecialAbilityWolf.h"

#include <gtest/gtest.h>

#include "combat/Projectile.h"
#include "combat/ProjectileObject.h"
#include "combat/WeaponRanged.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/loc/Localization.h"
#include "powers/AbilityFixture.h"

namespace wolf_test {
// An ability that always names the same second target.
class BounceTo : public game::SpecialAbility {
public:
    // Set by the test after the ability has been given; while it is empty the ability names no
    // second target.
    engine::Ref<game::CharacterStateControl> next;
    // Ignores the level, the chance and the current target, so the weapon's side of the ricochet
    // can be tested without any luck.
    game::CharacterStateControl* GetRicochetTarget(game::CharacterStateControl*) override {
        return next.get();
    }
};
}  // namespace wolf_test
using wolf_test::BounceTo;
VQZ_COMPONENT(BounceTo, game::SpecialAbility) {}

using namespace game;

namespace {

// Starts with a single hostile on the board, the situation in which no ricochet is possible. Tests
// that want a bounce add a second one themselves.
class SpecialAbilityWolfTest : public testing_support::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        wolf = Stand<PlayerStateControl>("Wolf", 0, 0);
        first = Stand<EnemyStateControl>("First", 2, 0);
    }
    PlayerStateControl* wolf = nullptr;
    EnemyStateControl* first = nullptr;
};

TEST_F(SpecialAbilityWolfTest, TheChanceOfTheLevelDecidesAndTheOtherHostileIsChosen) {
    // A friend stands on the board as a wrong choice the ability could make. With the first enemy
    // as the current target, only the second is left, so the answer is known whichever way the
    // pick is drawn.
    Stand<PlayerStateControl>("Friend", 1, 1);
    EnemyStateControl* second = Stand<EnemyStateControl>("Second", 4, 2);
    auto* ability = Give<SpecialAbilityWolf>(wolf, 0);
    struct Case {
        int level;
        float chance;
    } cases[] = {{0, 0.0f}, {1, 0.1f}, {2, 0.2f}, {3, 0.3f}, {4, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ability->DebugSetAbilityLevel(c.level);
        int bounces = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            // The same seed is set twice so the test sees the chance draw in advance. The chance
            // must be the ability's first draw; picking the target may use later ones.
            engine::Random::Seed(seed);
            bool passes = engine::Random::Value() <= c.chance;
            engine::Random::Seed(seed);
            CharacterStateControl* bounce = ability->GetRicochetTarget(first);
            // The level test matters at level 0, where a draw of exactly 0 would otherwise count
            // as passing.
            EXPECT_EQ(bounce != nullptr, passes && c.level > 0) << seed;
            if (bounce) {
                EXPECT_EQ(bounce, second) << "never the current target, never a friend";
                ++bounces;
            }
        }
        if (c.level > 0) {
            // Makes sure the check on the chosen target has really run: at 0.1 about 40 of the 400
            // seeds should bounce.
            EXPECT_GT(bounces, 0);
        }
    }
}

TEST_F(SpecialAbilityWolfTest, WithOneHostileThereIsNoRicochet) {
    // At level 3 about 60 of the 200 seeds would pass the chance, so a null for every one of them
    // comes from having no other hostile.
    auto* ability = Give<SpecialAbilityWolf>(wolf, 3);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        EXPECT_EQ(ability->GetRicochetTarget(first), nullptr);
    }
}

TEST_F(SpecialAbilityWolfTest, TheRangedWeaponRegistersTheBounceAndNamesTheTrickShot) {
    EnemyStateControl* second = Stand<EnemyStateControl>("Second", 4, 2);
    Give<BounceTo>(wolf, 3)->next = second;
    auto* gun = engine::SceneObject::Create("Gun", wolf->gameObject())->AddComponent<WeaponRanged>();
    auto* shot = engine::SceneObject::Create("Shot", gun->gameObject())->AddComponent<ProjectileObject>();
    // The checks below read this very object, so the weapon must fire the projectile it was given
    // and not a copy.
    gun->weaponProjectileTemplate = shot;
    gun->weaponImpactDelay = 0.0f;
    gun->Init(wolf);
    wolf->weapon = gun;
    WatchBanners(wolf);
    gun->CharacterAttackInit(first, 7, "");
    // Target and banner are checked before any frame is stepped: the bounce has to be registered
    // when the shot is fired, not when it hits.
    EXPECT_EQ(shot->GetRicochetTarget(), second);
    EXPECT_EQ(banners, std::vector<std::string>{engine::Localization::Get("Combat/TrickShot")});
    // The shot goes inactive after its whole flight, bounce included. The two extra frames let the
    // remaining work finish before health is read: 100 - 7 = 93 for both enemies.
    ASSERT_TRUE(StepUntil([&] { return !shot->isActive; }, 60));
    Step(2);
    EXPECT_EQ(first->currHealth, 93);
    EXPECT_EQ(second->currHealth, 93) << "the bounce carries the same damage on";
}

}  // namespace
