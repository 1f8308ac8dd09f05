// The sevenfold strike: whom it strikes and in what order, the rising blows, the victims with nowhere to
// land, the short impact delay meanwhile, and the owner's tile that never changes.
#include "powers/SpecialSevenFoldStrike.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/Weapon.h"
#include "engine/core/Transform.h"
#include "powers/AbilityFixture.h"

namespace sevenfold_test {
// Keeps every blow and the impact delay it was dealt with.
class TallyWeapon : public game::Weapon {
public:
    // Target and damage of each blow, in the order they were dealt.
    std::vector<std::pair<game::CharacterStateControl*, int>> blows;
    // Runs parallel to blows: entry i is the delay in force at blow i.
    std::vector<float> delays;
    // Records the blow and deals nothing, so every foe keeps its health and the list alone tells
    // what happened. The delay has to be read here, since the strike puts the old value back when
    // it is done.
    void CharacterAttackInit(game::CharacterStateControl* target, int damage, const std::string&) override {
        blows.emplace_back(target, damage);
        delays.push_back(weaponImpactDelay);
    }
};
}  // namespace sevenfold_test
using sevenfold_test::TallyWeapon;
VQZ_COMPONENT(TallyWeapon, game::Weapon) {}

using namespace game;

namespace {

// Lets the strike run against four foes on a board of five by three tiles and reads the result
// from a weapon that only keeps a tally. The foes are created in an order that is not their order
// by distance, so the victims must really be sorted. Most tests call FillFreeTiles before Run,
// because the owner can land only on tiles that hold a collectible.
class SpecialSevenFoldStrikeTest : public testing_support::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        owner = Stand<PlayerStateControl>("Owner", 0, 0);
        weapon = owner->gameObject()->AddComponent<TallyWeapon>();
        // Differs from the 0.1 used during the strike, so both the change and the return to the
        // old value can be seen.
        weapon->weaponImpactDelay = 0.3f;
        owner->weapon = weapon;
        // Target far, the others nearer in order.
        target = Stand<EnemyStateControl>("Target", 4, 2);
        for (auto [col, row] : {std::pair{3, 2}, std::pair{1, 1}, std::pair{2, 0}})
            others.push_back(Stand<EnemyStateControl>("Foe" + std::to_string(col), col, row));
        strike = engine::SceneObject::Create("Strike", owner->gameObject())
                     ->AddComponent<SpecialSevenFoldStrike>();
        strike->powerRange = 10;
        strike->Init(owner);
        // The last blow deals this whole score; the earlier ones start from half of it.
        owner->SetAttackScore(10);
    }
    // Leaves tiles that already hold something alone, so it can run only after the characters are
    // placed.
    void FillFreeTiles() {
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 5; ++col)
                if (FieldElement* tile = board->GetElement(col, row); !tile->GetObject())
                    AddCollectible(tile);
    }
    // The target must be set before the action starts. A failed assertion leaves this helper but
    // not the calling test, which goes on to its own checks.
    void Run() {
        strike->SetTargetCharacter(target);
        engine::RoutineHandle action = owner->StartRoutine(strike->PowerAction());
        ASSERT_TRUE(StepUntil([&] { return !action.IsRunning(); }, 1200));
    }

    PlayerStateControl* owner = nullptr;
    TallyWeapon* weapon = nullptr;
    EnemyStateControl* target = nullptr;
    std::vector<EnemyStateControl*> others;
    SpecialSevenFoldStrike* strike = nullptr;
};

TEST_F(SpecialSevenFoldStrikeTest, TheBlowsRiseFromHalfTheAttackToAllOfIt) {
    // The values match an even climb from 5 to 10, rounded up: 5, 6.67, 8.33 and 10 become 5, 7, 9
    // and 10. A single blow skips the climb and deals the full score.
    EXPECT_EQ(SpecialSevenFoldStrike::BlowDamages(10, 4), (std::vector<int>{5, 7, 9, 10}));
    EXPECT_EQ(SpecialSevenFoldStrike::BlowDamages(10, 1), (std::vector<int>{10}));
    EXPECT_EQ(SpecialSevenFoldStrike::BlowDamages(7, 2), (std::vector<int>{4, 7}));
    EXPECT_EQ(SpecialSevenFoldStrike::BlowDamages(10, 3), (std::vector<int>{5, 8, 10}));
}

TEST_F(SpecialSevenFoldStrikeTest, FourVictimsNearestFirstTheTargetLastWithTheShortImpactDelay) {
    FillFreeTiles();
    FieldElement* home = owner->characterFieldElement.get();
    const engine::Vec3 homePosition = owner->characterModelRef->transform().position();
    Run();
    ASSERT_EQ(weapon->blows.size(), 4u);
    // By distance: (1, 1), (2, 0), (3, 2), and the chosen target at the end.
    const std::vector<CharacterStateControl*> order = {others[1], others[2], others[0], target};
    const std::vector<int> damages = {5, 7, 9, 10};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(weapon->blows[i].first, order[i]) << "blow " << i;
        EXPECT_EQ(weapon->blows[i].second, damages[i]) << "blow " << i;
        EXPECT_FLOAT_EQ(weapon->delays[i], 0.1f);
    }
    EXPECT_FLOAT_EQ(weapon->weaponImpactDelay, 0.3f) << "restored afterwards";
    // The owner's logic tile never changes, and its model has to be back in the same place, so
    // both are compared.
    EXPECT_EQ(owner->characterFieldElement.get(), home);
    EXPECT_LT((owner->characterModelRef->transform().position() - homePosition).sqrMagnitude(), 1e-6f);
}

TEST_F(SpecialSevenFoldStrikeTest, AVictimWithNowhereToLandIsSkippedAndTheOthersKeepTheirBlows) {
    FillFreeTiles();
    // The foe at (1, 1) has every neighbour without a collectible.
    for (int row = 0; row <= 2; ++row)
        for (int col = 0; col <= 2; ++col)
            if (FieldElement* tile = board->GetElement(col, row); tile->GetCollectible())
                tile->RemoveObject();
    Run();
    ASSERT_EQ(weapon->blows.size(), 3u);
    // The damages are dealt out over all four victims before any is skipped, so the opening blow
    // of 5 is lost and the rest keep 7, 9 and 10. The cast gives the pair the same type as the
    // recorded entries.
    EXPECT_EQ(weapon->blows[0], std::make_pair(static_cast<CharacterStateControl*>(others[2]), 7));
    EXPECT_EQ(weapon->blows[1], std::make_pair(static_cast<CharacterStateControl*>(others[0]), 9));
    EXPECT_EQ(weapon->blows[2], std::make_pair(static_cast<CharacterStateControl*>(target), 10));
}

TEST_F(SpecialSevenFoldStrikeTest, ASpelledFoeIsSparedUnlessItIsTheTargetAndNoFoeMeansNotReady) {
    // The flipped foe no longer counts as hostile and drops out of the list, until the second call
    // names it as the target and puts it last.
    others[1]->FlipHostileLogic(3);
    std::vector<CharacterStateControl*> victims =
        SpecialSevenFoldStrike::OrderVictims(owner, target, session->characterTurnList);
    EXPECT_EQ(victims, (std::vector<CharacterStateControl*>{others[2], others[0], target}));
    victims = SpecialSevenFoldStrike::OrderVictims(owner, others[1], session->characterTurnList);
    EXPECT_EQ(victims.back(), others[1]);

    strike->powerCost = 0;  // charged
    EXPECT_TRUE(strike->IsReady());
    // Foes without health remain on the board but are no victims any more, and with none left the
    // charge alone does not make the strike ready.
    for (EnemyStateControl* foe : others) foe->currHealth = 0;
    target->currHealth = 0;
    EXPECT_FALSE(strike->IsReady());
}

}  // namespace
