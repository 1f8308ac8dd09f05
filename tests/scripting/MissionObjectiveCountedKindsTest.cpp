// Counted objectives: coin sizes, the schools in their fixed order, one big hit by a hero only, shields,
// and the heroes a party must include.
#include "scripting/MissionObjectiveCountedKinds.h"

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialSelfBuffs.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

class MissionObjectiveCountedKindsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
    }
    // A bare power with nothing but its school set, for objectives that judge a power by
    // powerType.
    SpecialPower* Power(SpecialType school) {
        auto* p = SceneObject::Create("Power")->AddComponent<SpecialPower>();
        p->powerType = school;
        return p;
    }
    testing_support::ObjectiveSession* session = nullptr;
};

TEST_F(MissionObjectiveCountedKindsTest, EveryCoinSizeCountsOnceForACoinObjectiveButNotTheOtherWay) {
    auto* coins = SceneObject::Create("A")->AddComponent<MissionObjectiveCollectItems>();
    // Three of the four pickups below are coins of some size, each worth 1 whatever its size, so
    // the target of 3 is met exactly and the gem adds nothing.
    coins->numberItems = 3;
    coins->typeofItem = PickupType::Coin;
    auto* large = SceneObject::Create("B")->AddComponent<MissionObjectiveCollectItems>();
    large->numberItems = 1;
    large->typeofItem = PickupType::Coin_Large;
    for (PickupType t :
         {PickupType::Coin_Large, PickupType::Coin, PickupType::Coin_Med, PickupType::EvilGem}) {
        coins->PickedUpItem(t);
        // The large-coin objective gets every pickup except the large coin, so its count must stay
        // short of 1.
        if (t != PickupType::Coin_Large) large->PickedUpItem(t);
    }
    EXPECT_EQ(coins->currentCount, 3);
    EXPECT_TRUE(coins->CheckIsCompleted());
    EXPECT_FALSE(large->CheckIsCompleted()) << "small coins are no large coin";
}

TEST_F(MissionObjectiveCountedKindsTest, SchoolsAreListedMeleeRangedHealthWillWhateverTheOrderOfUse) {
    auto* o = SceneObject::Create("O")->AddComponent<MissionObjectiveAllPowerColoursUsed>();
    // Used in a different order from the one expected on screen, with Justice mixed in, to show
    // that the list follows neither the order of use nor every school. The user is null
    // throughout, so the school alone decides.
    for (SpecialType school :
         {SpecialType::Will, SpecialType::Justice, SpecialType::Melee, SpecialType::Health})
        o->SpecialPowerCostPaid(Power(school), nullptr);
    // Ranged has not been used, so its text is left out and the others close up: Melee, Health,
    // Will.
    EXPECT_EQ(o->GetUIMissionProgress(),
              MissionObjectiveAllPowerColoursUsed::GetPowerString(SpecialType::Melee) +
                  MissionObjectiveAllPowerColoursUsed::GetPowerString(SpecialType::Health) +
                  MissionObjectiveAllPowerColoursUsed::GetPowerString(SpecialType::Will));
    EXPECT_FALSE(o->CheckIsCompleted()) << "justice is no school of this objective";
    // The last of the four schools, and the objective completes with this call.
    o->SpecialPowerCostPaid(Power(SpecialType::Ranged), nullptr);
    EXPECT_TRUE(o->CheckIsCompleted());
}

TEST_F(MissionObjectiveCountedKindsTest, AHerosBigHitOnAnEnemyCompletesTheDamageObjective) {
    auto* hero = SceneObject::Create("Hero")->AddComponent<PlayerStateControl>();
    auto* ally = SceneObject::Create("Ally")->AddComponent<PlayerStateControl>();
    auto* enemy = SceneObject::Create("Enemy")->AddComponent<EnemyStateControl>();
    auto* other = SceneObject::Create("Other")->AddComponent<EnemyStateControl>();
    // The source is a plain component pointer and may be null, as in the case where the damage
    // comes from nobody.
    struct Case {
        const char* what;
        int damage;
        CharacterStateControl* victim;
        engine::Component* source;
        bool completes;
    };
    // The last case completes, and each of the others breaks one of its conditions: enough damage,
    // an enemy as victim, a hero as source. The limit is inclusive, since with a target of 40 a
    // hit of 40 completes and 39 does not.
    for (Case c :
         {Case{"39 on an enemy", 39, enemy, hero, false}, Case{"on an ally", 40, ally, hero, false},
          Case{"from an enemy", 40, other, enemy, false}, Case{"no source", 40, enemy, nullptr, false},
          Case{"40 on an enemy", 40, enemy, hero, true}}) {
        SCOPED_TRACE(c.what);
        // A new objective for each case, so a completion cannot carry over into the next.
        auto* o = SceneObject::Create("O")->AddComponent<MissionObjectiveDealMoreThanXDamage>();
        o->targetDamage = 40;
        o->MadeAttack(c.damage, c.victim, c.source);
        EXPECT_EQ(o->CheckIsCompleted(), c.completes);
    }
}

TEST_F(MissionObjectiveCountedKindsTest, AShieldPowerFailsTheNoShieldObjective) {
    auto* hero = SceneObject::Create("Hero")->AddComponent<PlayerStateControl>();
    auto* o = SceneObject::Create("O")->AddComponent<MissionObjectiveNoShields>();
    o->SpecialPowerUsed(Power(SpecialType::Will), hero);
    // This objective counts as completed for as long as no shield has been used, even before the
    // level ends.
    EXPECT_TRUE(o->CheckIsCompleted());
    // The dodge is given no school here, so it is its class that marks it as a shield, whereas the
    // plain Will power above was harmless.
    o->SpecialPowerUsed(SceneObject::Create("Dodge")->AddComponent<SpecialDodge>(), hero);
    EXPECT_TRUE(o->CheckIsFailed());
}

TEST_F(MissionObjectiveCountedKindsTest, APartyJudgedAtTheFirstTurnIsNotSavedByALateHero) {
    auto* rose = SceneObject::Create("Rose")->AddComponent<PlayerStateControl>();
    rose->playerType = PlayerType::Rose;
    session->characterTurnList.emplace_back(rose);
    auto* o = SceneObject::Create("O")->AddComponent<MissionObjectiveSpecifiedPlayersUsed>();
    o->playersNeeded = {PlayerType::Rose, PlayerType::Doc};
    o->Init();
    // The first turn to begin settles the matter. Only Rose is on the turn list by then, so Doc is
    // missing.
    o->CharacterTurnBegins(rose);
    auto* doc = SceneObject::Create("Doc")->AddComponent<PlayerStateControl>();
    doc->playerType = PlayerType::Doc;
    session->characterTurnList.emplace_back(doc);
    // Doc is now listed and even takes a turn, but the verdict from Rose's turn stands and the
    // objective stays failed.
    o->CharacterTurnBegins(doc);
    EXPECT_TRUE(o->CheckIsFailed());
    EXPECT_FALSE(o->CheckIsCompleted());
}

}  // namespace
