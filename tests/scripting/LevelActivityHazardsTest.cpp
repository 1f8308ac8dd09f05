// Hazards: the oxygen progression by round, life support hurting every organic by its regulators, who the
// zeridid in the air spares, and who the cold spares.
#include "scripting/LevelActivityHazards.h"

#include <gtest/gtest.h>

#include "board/FieldElement.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "board/triggers/TargetVisibility.h"
#include "enemies/ZeroBossControl.h"
#include "engine/core/SceneObject.h"
#include "powers/SpecialSelfBuffs.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

// An iron shirt the test can arm.
class ArmedIronShirt : public SpecialIronShirt {
public:
    // Sets the flag directly, so the test can put the shirt in use without casting the power or
    // paying for it.
    void Arm() { isActive = true; }
};

// Every test starts with a fresh session and an empty cast. The activities are never handed the
// session, so what they do to the characters shows that they find it, and its characterTurnList,
// by themselves.
class LevelActivityHazardsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
    }
    // Makes a spawned character at full health and appends it to the session's turn list, so list
    // order is call order. The template type picks the control class, while race and type are set
    // by hand, because the hazards may judge by any of the three.
    template <typename T>
    T* OnTurnList(CharacterRace race, int health = 50, CharacterType type = CharacterType::Zozezi) {
        T* c = SceneObject::Create("C")->AddComponent<T>();
        c->characterRace = race;
        c->characterType = type;
        c->currHealth = c->maxHealth = health;
        c->isSpawned = true;
        session->characterTurnList.emplace_back(c);
        return c;
    }
    // Drives one pass of an activity to its end, giving it at most 1280 steps. A failed ASSERT
    // leaves only this helper, not the calling test, so after a timeout the checks that follow
    // still run and may fail as well.
    void Run(LevelActivity* activity) {
        engine::RoutineHandle run = activity->StartRoutine(activity->StartActivity());
        ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }, 64 * 20));
    }
    testing_support::ObjectiveSession* session = nullptr;
};

TEST_F(LevelActivityHazardsTest, NoOxygenFollowsItsOwnProgressionByRound) {
    auto* air = SceneObject::Create("Air")->AddComponent<LevelActivityNoOxygen>();
    // A value that would stand out if it were used: no entry in the expected list below is 1, so
    // the damage does not come from what is set here.
    air->damageProgression = {1};
    air->Init();
    std::vector<int> byRound;
    for (int round = 0; round <= 10; ++round) {
        session->roundCount = round;
        byRound.push_back(air->DamageNow());
    }
    // Indexed by round from 0: rounds 0 to 3 give 5, rounds 4 to 6 give 10, rounds 7 and 8 give
    // 15, and rounds 9 and 10 give 20.
    EXPECT_EQ(byRound, (std::vector<int>{5, 5, 5, 5, 10, 10, 10, 15, 15, 20, 20}));
}

TEST_F(LevelActivityHazardsTest, LifeSupportHurtsEveryLivingOrganicByItsLivingRegulators) {
    auto* hero = OnTurnList<PlayerStateControl>(CharacterRace::ORGANIC, 50, CharacterType::Player_Char);
    auto* machine = OnTurnList<EnemyStateControl>(CharacterRace::CYBER);
    auto* raider = OnTurnList<EnemyStateControl>(CharacterRace::ORGANIC);
    // Two working regulators. They sit on the same turn list as the victims, which is where the
    // pass can count them.
    for (int i = 0; i < 2; ++i)
        OnTurnList<DestructibleLifeSupportControl>(CharacterRace::OBSTACLE, 10,
                                                   CharacterType::DestructibleLifeSupport);
    auto* broken = OnTurnList<DestructibleLifeSupportControl>(CharacterRace::OBSTACLE, 10,
                                                              CharacterType::DestructibleLifeSupport);
    // The third regulator stays spawned and on the list, so only its health tells it apart from
    // the working ones.
    broken->currHealth = 0;
    auto* pass = SceneObject::Create("Air")->AddComponent<LevelActivityLifeSupportDamage>();
    Run(pass);
    // 50 - 30 = 20 damage, which is 10 for each of the two living regulators. Had the broken one
    // counted too, the same rate would leave 20 health.
    EXPECT_EQ(hero->currHealth, 30);
    EXPECT_EQ(raider->currHealth, 30);
    // Same class, type and health as the raider, so race alone spares it.
    EXPECT_EQ(machine->currHealth, 50);
}

TEST_F(LevelActivityHazardsTest, ZerididInTheAirHurtsAllButMachinesBarriersAndZeroOnceHeIsDosed) {
    auto* hero = OnTurnList<PlayerStateControl>(CharacterRace::ORGANIC, 50, CharacterType::Player_Char);
    auto* machine = OnTurnList<EnemyStateControl>(CharacterRace::CYBER);
    auto* crate = OnTurnList<DestructibleBarrierStateControl>(CharacterRace::OBSTACLE, 10,
                                                              CharacterType::ZerididBox);
    // Zero is organic and not yet immune, so the first pass with the cloud on must hurt him like
    // the hero.
    auto* zero = OnTurnList<ZeroBossControl>(CharacterRace::ORGANIC, 50, CharacterType::ZeroBoss);
    auto* toxic = SceneObject::Create("Air")->AddComponent<LevelActivityToxicZeridid>();
    // No cloud in the air yet: the pass hurts nobody. Like the hall's haze, the cloud stays until switched off.
    SceneObject* cloud = SceneObject::Create("Cloud");
    SceneObject* haze = SceneObject::Create("Haze");
    haze->transform().SetParent(cloud);
    haze->AddComponent<TargetVisibility>();
    // The session's render trigger stands for the cloud. It is assigned but not yet activated, so
    // the first run has a trigger to look at and must still do nothing.
    session->renderTrigger = cloud->AddComponent<TriggerStandard>();
    Run(toxic);
    EXPECT_EQ(hero->currHealth, 50);
    // Activated once for both remaining passes; nothing switches it on again before the last run.
    session->renderTrigger->Activate();
    Run(toxic);
    // One pass costs 5, so the hero goes from 50 to 45 here and to 40 after the last run.
    EXPECT_EQ(hero->currHealth, 45);
    EXPECT_EQ(zero->currHealth, 45);
    EXPECT_EQ(machine->currHealth, 50);
    EXPECT_EQ(crate->currHealth, 10);
    // Set between two passes, so the same character shows both results: he loses 5 before the dose
    // and stays at 45 after it, while the hero still pays.
    zero->immuneToToxicEnvironment = true;
    Run(toxic);

    EXPECT_EQ(hero->currHealth, 40);
    EXPECT_EQ(zero->currHealth, 45);
}

TEST_F(LevelActivityHazardsTest, TheColdSparesMachinesTheIronShirtAndTheWarm) {
    auto* hero = OnTurnList<PlayerStateControl>(CharacterRace::ORGANIC, 50, CharacterType::Player_Char);
    // The baseline for the checks below: an organic hero without an armed shirt is vulnerable.
    EXPECT_TRUE(LevelActivityFreezingCold::IsVulnerableCold(hero));
    for (CharacterRace race : {CharacterRace::CYBER, CharacterRace::OUTSIDER, CharacterRace::OBSTACLE})
        EXPECT_FALSE(LevelActivityFreezingCold::IsVulnerableCold(OnTurnList<EnemyStateControl>(race)));

    auto* shirt = SceneObject::Create("Shirt")->AddComponent<ArmedIronShirt>();
    // Only carrying the shirt must not protect, so it is put among the hero's powers before it is
    // armed.
    hero->specialPowers()[0] = shirt;
    EXPECT_TRUE(LevelActivityFreezingCold::IsVulnerableCold(hero)) << "an iron shirt not in use";
    shirt->Arm();
    EXPECT_FALSE(LevelActivityFreezingCold::IsVulnerableCold(hero));

    auto* tile = SceneObject::Create("Tile")->AddComponent<FieldElement>();
    hero->characterFieldElement = tile;
    // Standing on a tile is not enough; the hero is near warmth only once that tile carries the
    // "warm" tag.
    EXPECT_FALSE(LevelActivityFreezingCold::IsNearWarmth(hero));
    tile->tags.push_back("warm");
    EXPECT_TRUE(LevelActivityFreezingCold::IsNearWarmth(hero));
}

TEST_F(LevelActivityHazardsTest, TheColdHurtsTheExposedAndTellsOfTheWarm) {
    // This hero is never given a tile, so the pass also has to cope with a character without a
    // warm place to look up.
    auto* exposed = OnTurnList<PlayerStateControl>(CharacterRace::ORGANIC, 50, CharacterType::Player_Char);
    auto* warm = OnTurnList<PlayerStateControl>(CharacterRace::ORGANIC, 50, CharacterType::Player_Char);
    auto* warmTile = SceneObject::Create("Tile")->AddComponent<FieldElement>();
    warmTile->tags.push_back("warm");
    warm->characterFieldElement = warmTile;
    // Organic like the heroes, so the raider's race does not spare it and its untouched health
    // rests on playersOnly.
    auto* raider = OnTurnList<EnemyStateControl>(CharacterRace::ORGANIC);
    auto* cold = SceneObject::Create("Cold")->AddComponent<LevelActivityFreezingCold>();
    cold->damage = 7;
    cold->playersOnly = true;
    Run(cold);
    EXPECT_EQ(exposed->currHealth, 43);
    EXPECT_EQ(warm->currHealth, 50);
    EXPECT_EQ(raider->currHealth, 50) << "players only";
    // The counter goes up for each character hurt, not for each one looked at: three are on the
    // list and one was hurt.
    EXPECT_EQ(cold->numTimesDoneDamage, 1);
}

TEST_F(LevelActivityHazardsTest, TheColdConversationFollowsTheThirdColdDamageWhoeverTookIt) {
    session->conversationPlayer = true;
    std::vector<PlayerStateControl*> heroes;
    for (int i = 0; i < 2; ++i)
        heroes.push_back(
            OnTurnList<PlayerStateControl>(CharacterRace::ORGANIC, 50, CharacterType::Player_Char));
    auto* cold = SceneObject::Create("Cold")->AddComponent<LevelActivityFreezingCold>();
    // With two exposed heroes each full pass adds 2 to the damage count. The first pass ends at 2,
    // the second reaches 3 with its first hero and 4 with its second, so the conversation falls in
    // the middle of a pass.
    cold->damage = 1;
    cold->onColdConversation = "Comic/Escape01/ColdBites";
    cold->playConvoOnDamageNum = 3;
    Run(cold);
    EXPECT_TRUE(session->journal.empty()) << "two cold damages so far";
    // Started by hand instead of through Run, because this pass halts at the conversation and
    // cannot finish until the test ends it.
    engine::RoutineHandle second = cold->StartRoutine(cold->StartActivity());
    ASSERT_TRUE(StepUntil([&] { return !session->journal.empty(); }, 64 * 5));
    EXPECT_EQ(cold->numTimesDoneDamage, 3) << "it follows the third damage, before the fourth";
    // Lets the waiting pass go on to the second hero, which takes the count from 3 to 4.
    session->EndConversation();
    ASSERT_TRUE(StepUntil([&] { return !second.IsRunning(); }, 64 * 10));
    EXPECT_EQ(cold->numTimesDoneDamage, 4);
    Run(cold);
    // The third pass hurts both heroes again, but the count is already past 3 and the journal
    // keeps its single entry.
    EXPECT_EQ(session->journal.size(), 1u) << "once per level";
}

}  // namespace
