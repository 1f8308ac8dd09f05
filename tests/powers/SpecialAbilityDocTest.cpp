// SpecialAbilityDoc: the fatal blow's chance by level, never against a character immune to sudden death,
// and the damage it becomes: twice the victim's full maximum health.
#include "powers/SpecialAbilityDoc.h"

#include <gtest/gtest.h>

#include "combat/WeaponMelee.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "powers/AbilityFixture.h"

namespace doc_test {
// Doc at a level where every blow is fatal: the damage a fatal blow becomes, apart from its chance.
class SureDoc : public game::SpecialAbilityDoc {
public:
    // Leaves out the level and the random draw but keeps the immunity rule, so a blow on a target
    // that is not immune is fatal every time. A null target gives false.
    bool TestForInstantKill(game::CharacterStateControl* target) override {
        return target && !target->immuneToSuddenDeath;
    }
};
}  // namespace doc_test
using doc_test::SureDoc;
VQZ_COMPONENT(SureDoc, game::SpecialAbilityDoc) {}

using namespace game;

namespace {

class SpecialAbilityDocTest : public testing_support::AbilityFixture {};

TEST_F(SpecialAbilityDocTest, TheChanceOfTheLevelDecidesAndTheImmuneAreSpared) {
    auto* doc = Stand<PlayerStateControl>("Doc", 0, 0);
    auto* target = Stand<EnemyStateControl>("Target", 1, 0);
    auto* ability = Give<SpecialAbilityDoc>(doc, 0);
    struct Case {
        int level;
        // Level 6 expects the same 0.07 as level 3, which pins the chance for levels past the
        // third.
        float chance;
    } cases[] = {{0, 0.0f}, {1, 0.02f}, {2, 0.04f}, {3, 0.07f}, {6, 0.07f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ability->DebugSetAbilityLevel(c.level);
        int kills = 0;
        for (uint32_t seed = 1; seed <= 600; ++seed) {
            // Seeding twice with the same number lets the test draw the value the ability is about
            // to draw. This holds only while the chance is the first draw TestForInstantKill
            // makes.
            engine::Random::Seed(seed);
            bool passes = engine::Random::Value() <= c.chance;
            engine::Random::Seed(seed);
            bool killed = ability->TestForInstantKill(target);
            // The level is checked separately because a draw of exactly 0 would satisfy "<= 0.0"
            // at level 0.
            EXPECT_EQ(killed, passes && c.level > 0);
            kills += killed;
            target->immuneToSuddenDeath = true;
            EXPECT_FALSE(ability->TestForInstantKill(target));
            target->immuneToSuddenDeath = false;
        }
        if (c.level > 0) {
            // Without this the loop could pass with both sides false for every seed. At 0.02 about
            // 12 of the 600 seeds should kill.
            EXPECT_GT(kills, 0);
        }
    }
}

TEST_F(SpecialAbilityDocTest, AFatalBlowDealsTwiceTheFullMaximumHealth) {
    auto* doc = Stand<PlayerStateControl>("Doc", 0, 0);
    auto* target = Stand<EnemyStateControl>("Target", 1, 0, 40);
    // Both bonuses are set so the test can tell full maximum health from the base: 2 x (40 + 5 +
    // 3) = 96, where the base alone would give 80.
    target->maxHealthBonus = 5;
    target->maxHealthIncrementBonus = 3;
    Give<SureDoc>(doc, 3);
    auto* fists = engine::SceneObject::Create("Fists", doc->gameObject())->AddComponent<WeaponMelee>();
    fists->Init(doc);
    int dealt = 0;
    target->damageResolvedEvents.Add(
        [&](CharacterStateControl*, const DamageOutcome& o) { dealt = o.dealt; });
    // No frame is stepped before the checks, so the damage and the death must both be settled
    // before the routine first waits. The blow itself is only 3; the 96 comes from the fatal blow.
    target->StartRoutine(target->ReceiveDamage(fists, {}, 3));
    EXPECT_EQ(dealt, 2 * (40 + 5 + 3));
    EXPECT_EQ(target->state, CharacterStateControl::State::Killed);
}

}  // namespace
