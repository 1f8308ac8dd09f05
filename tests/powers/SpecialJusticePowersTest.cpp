// The justice powers: damage by difficulty, nothing paid without a target, the wormhole's swallow rule, its
// two first-use conversations and the flag after the second, its kills credited, and surge's charging.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/loc/Localization.h"
#include "powers/BoardPowerHud.h"
#include "powers/SpecialJusticePowers.h"
#include "powers/SpecialLinePowers.h"
#include "powers/SpecialPowerControl.h"
#include "save/SaveControl.h"

using namespace game;

namespace {

// A level that plays conversations at once and notes the kills reported to it.
class JusticeSession : public LevelSession {
public:
    std::vector<std::string> played;
    std::vector<CharacterStateControl*> kills;
    bool PlayConversation(const std::string& file, float, std::function<void()> onEnd) override {
        played.push_back(file);
        // The callback runs before the call returns, so a power that waits for the end of a
        // conversation is not held up. An empty std::function would throw when called, hence the
        // test.
        if (onEnd) onEnd();
        return true;
    }
    void PlayerKilledCharacter(PlayerStateControl*, CharacterStateControl* victim) override {
        kills.push_back(victim);
    }
};

// The base fixture's session is replaced by one that records conversations and kills. The
// difficulty and the wormhole flag live in the shared SaveControl, so they are set again before
// each test; otherwise a test that changes them could alter the next one's damage, power name or
// conversations.
class SpecialJusticePowersTest : public testing_support::PowerBoardFixture {
protected:
    void SetUp() override {
        PowerBoardFixture::SetUp();
        MakeBoard(7, 7);
        // The swap comes before the hero is placed, so the hero and everyone after him are set up
        // with the new session.
        engine::Destroy(session->gameObject());
        justiceSession = engine::SceneObject::Create("JusticeSession")->AddComponent<JusticeSession>();
        session = justiceSession;
        save = SaveControl::instance();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use save
        // without a check.
        ASSERT_NE(save, nullptr);
        save->SetDifficulty(SaveControl::Difficulty::Normal);
        save->SetHasUsedWormhole(false);
        hero = Place<PlayerStateControl>("Hero", 0, 0, 100);
    }

    // Gives the hero a power and marks it as a justice power. The mark matters to surge, which
    // leaves powers of that type uncharged.
    template <typename Power>
    Power* Justice() {
        auto* p = Give<Power>(hero, 4);
        p->powerType = SpecialType::Justice;
        return p;
    }

    JusticeSession* justiceSession = nullptr;
    SaveControl* save = nullptr;
    PlayerStateControl* hero = nullptr;
};

TEST_F(SpecialJusticePowersTest, BladesStrikeFiftyOnNormalAndAHundredOnEasyAndNothingIsPaidWithoutATarget) {
    auto* blades = Justice<SpecialBladesOfJustice>();
    // The hero is alone on the board here. The raider is placed only afterwards, so the same power
    // is first activated without a target and then with one.
    Run(blades->CharacterPowerActivated(), hero);
    EXPECT_EQ(blades->powerCollected(), 1) << "no target: the charge is kept";

    auto* raider = Place<EnemyStateControl>("Raider", 4, 4, 500);
    Run(blades->CharacterPowerActivated(), hero, 2000);
    Step(5);
    EXPECT_EQ(raider->currHealth, 500 - 50);
    // This time there was somebody to strike, so the charge has gone from 1 to 0.
    EXPECT_EQ(blades->powerCollected(), 0);

    save->SetDifficulty(SaveControl::Difficulty::Easy);
    EXPECT_EQ(blades->GetDamage(), 100);
    auto* orbital = Give<SpecialOrbitalStrike>(hero, 3);
    EXPECT_EQ(orbital->GetDamage(), 100);
    auto* wormhole = Give<SpecialWormHole>(hero, 2);
    EXPECT_EQ(wormhole->GetDamage(), 150);
    // The wormhole made under Easy answers 100 instead of 150 straight away: the difficulty is
    // read at each call and not stored when the power is made.
    save->SetDifficulty(SaveControl::Difficulty::Normal);
    EXPECT_EQ(wormhole->GetDamage(), 100);
}

// Marks the edge of the rule for a blow of 100: a health of 100 is swallowed, 101 is not. The boss
// has only 50, but its minimum health of 1 would keep it alive, so it is not swallowed either.
TEST_F(SpecialJusticePowersTest, TheWormholeSwallowsOnlyWhatTheBlowWouldKillWithoutAFloor) {
    auto* weak = Place<EnemyStateControl>("Weak", 3, 3, 100);
    auto* strong = Place<EnemyStateControl>("Strong", 5, 5, 101);
    auto* boss = Place<EnemyStateControl>("Boss", 5, 1, 50);
    boss->minimumHealth = 1;
    EXPECT_TRUE(SpecialWormHole::Swallows(weak, 100));
    EXPECT_FALSE(SpecialWormHole::Swallows(strong, 100));
    EXPECT_FALSE(SpecialWormHole::Swallows(boss, 100)) << "a health floor lifts it instead";
}

TEST_F(SpecialJusticePowersTest, TheFirstWormholePlaysBothConversationsSetsTheFlagAndCreditsItsKills) {
    auto* wormhole = Justice<SpecialWormHole>();
    wormhole->wormholeFirstTimeConvo = "Comic/Powers/WormholeFirst";
    wormhole->wormholeFirstTimeConvo2 = "Comic/Powers/WormholeSecond";
    // The name depends on the saved flag, so it has to be read before the activation; the same
    // call near the end gives the ordinary name.
    EXPECT_EQ(wormhole->GetPowerName(), engine::Localization::Get("Power/Name/Wormhole_FirstTime"));
    // On Normal the blow is 100. That covers the 60 here, so this enemy is swallowed, while the
    // strong one keeps 200 of its 300.
    auto* weak = Place<EnemyStateControl>("Weak", 3, 3, 60);
    auto* strong = Place<EnemyStateControl>("Strong", 5, 5, 300);
    Run(wormhole->CharacterPowerActivated(), hero, 3000);
    Step(5);
    EXPECT_EQ(justiceSession->played,
              (std::vector<std::string>{"Comic/Powers/WormholeFirst", "Comic/Powers/WormholeSecond"}));
    EXPECT_TRUE(save->GetHasUsedWormhole());
    EXPECT_FALSE(weak->IsAlive()) << "swallowed";
    // The whole list is compared, so the kill must be reported exactly once and the survivor not
    // at all.
    EXPECT_EQ(justiceSession->kills, (std::vector<CharacterStateControl*>{weak}))
        << "the kill is the owner's";
    EXPECT_EQ(strong->currHealth, 300 - 100) << "lifted and hurt";
    EXPECT_EQ(wormhole->GetPowerName(), engine::Localization::Get("Power/Name/Wormhole"));

    // Emptied so that the check at the end sees only the second use.
    justiceSession->played.clear();
    // The first use spent the charge, and the second activation needs it back.
    wormhole->SetReadyInstantly();
    Run(wormhole->CharacterPowerActivated(), hero, 3000);
    EXPECT_TRUE(justiceSession->played.empty()) << "no conversation once used";
}

TEST_F(SpecialJusticePowersTest, SurgeChargesEveryOtherPowerButNeverAJusticePower) {
    auto* holder =
        engine::SceneObject::Create("Powers", hero->gameObject())->AddComponent<SpecialPowerControl>();
    // The hero has to know the holder before surge is activated, as surge has to find his other
    // powers.
    hero->specialPowerControl = holder;
    // Its type is left as made, in contrast to the next power, which is marked as justice. Both
    // cost 5 and are drained, so the results 5 and 0 differ only because of the type.
    auto* colour = Give<SpecialPowerLineType>(hero, 0);
    colour->powerCost = 5;
    colour->Drain();
    auto* otherJustice = Give<SpecialBladesOfJustice>(hero, 1);
    otherJustice->powerType = SpecialType::Justice;
    otherJustice->powerCost = 5;
    otherJustice->Drain();
    auto* surge = Justice<SpecialSurge>();
    Run(surge->CharacterPowerActivated(), hero, 2000);
    EXPECT_EQ(colour->powerCollected(), 5);
    EXPECT_EQ(otherJustice->powerCollected(), 0);
    // Surge does not charge itself either: it ends empty after paying for its own use.
    EXPECT_EQ(surge->powerCollected(), 0);
    EXPECT_TRUE(hero->persistentStateControl->HasEffect(PersistentEffectType::Strengthened));
    EXPECT_TRUE(hero->persistentStateControl->HasEffect(PersistentEffectType::Regen));
}

}  // namespace
