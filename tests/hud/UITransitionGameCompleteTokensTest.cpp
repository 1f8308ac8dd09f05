// The mission cards over a real level: only objectives completed for the first time pay, a Story primary
// pays its tokens to all four story characters, a Justice primary pays none, the demo level pays nothing
// but is banked and saved; gem entries of one colour show summed while the save adds each; a click during
// the reveal shows every row; the start card lays out its rows and ignores early clicks; the failed card
// names the primary objective and copes with a level without objectives.
#include "hud/UITransitionGameCompleteTokens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "hud/UIGameBeginsObjective.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameFailed.h"
#include "hud/UITransitionRewards.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"

using namespace game;
using Result = UITransitionGameCompleteTokens::ObjectiveResultType;
using Indicator = UIGameBeginsObjective::IndicatorType;

namespace {

// Runs the start, complete and failed cards inside a loaded puzzle level, with real save data
// behind them. Completing the harness objective lets the level end by itself; the card then
// compares each objective with the save, banks what was newly won and reveals its rows, followed
// by the reward pop-ups. The save must therefore be prepared before the objective is completed.
// Scripted key taps stand for clicks, and stepping frames moves everything forward.
class UITransitionGameCompleteTokensTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
        hero = testing_support::RegisterScriptedPlayer("Hero", 10, PlayerType::Rose);
        raider = testing_support::RegisterScriptedEnemy("Raider", 5);
    }
    // The world goes first, while the harness its objects were loaded through still exists; the
    // base fixture is torn down last.
    void TearDown() override {
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }
    // Loads a new level in a new world, so one test can play several rounds. Pointers obtained
    // from an earlier call, such as the MasterControl, are dead afterwards.
    MasterControl* Start() {
        // Resetting first matters: make_unique would otherwise build the new world before the
        // assignment destroyed the old one, and two worlds would exist at once.
        worldPtr.reset();
        worldPtr = std::make_unique<engine::World>();
        MasterControl* m = harness->LoadPuzzle("......\n......\n", {{hero, 0, 0}, {raider, 3, 1}});
        // Keeps the start card from holding up tests that are not about it.
        m->uiTransitionGameBegins->displaySeconds = 0;
        return m;
    }
    // Adds an optional objective to the level's own object. Call order gives the row order on the
    // card, after the primary in row 0.
    testing_support::TestObjective* AddSecondary(const std::string& id, int tokens, bool done) {
        auto* o = harness->level->gameObject()->AddComponent<testing_support::TestObjective>();
        o->missionID = id;
        o->isPrimaryObjective = false;
        o->rewardTokens = tokens;
        o->completed = done;
        return o;
    }
    SaveControl& save() { return *SaveControl::instance(); }
    int Tokens(PlayerType p) { return CharacterKeys::GetTokenCount(save(), p); }

    std::unique_ptr<testing_support::LevelHarness> harness;
    std::string hero, raider;
};

TEST_F(UITransitionGameCompleteTokensTest, OnlyNewlyCompletedObjectivesPayAndTheSaveKeepsIt) {
    struct Case {
        const char* name;
        MissionType type;
        // Written into the save just before the win; it turns the first two results from
        // NewlyCompleted into AlreadyCompleted.
        bool alreadyWon;  // the level and the first secondary were completed before
        bool arDemo;
        // The primary is worth 2 and Bonus 1, so a first Story win gives 2 + 1 = 3. Justice drops
        // the primary's share and gives 1. Missed is worth 1 but is never completed, so it adds
        // nothing.
        int expectedTokens;  // per story character
        int expectedCredits;
        std::vector<Result> results;
    };
    const Case cases[] = {
        {"first Story win",
         MissionType::Story,
         false,
         false,
         3,
         100,
         {Result::NewlyCompleted, Result::NewlyCompleted, Result::DidNotComplete}},
        {"replay",
         MissionType::Story,
         true,
         false,
         0,
         0,
         {Result::AlreadyCompleted, Result::AlreadyCompleted, Result::DidNotComplete}},
        {"Justice",
         MissionType::Justice,
         false,
         false,
         1,
         100,
         {Result::NewlyCompleted, Result::NewlyCompleted, Result::DidNotComplete}},
        {"AR demo",
         MissionType::Story,
         false,
         true,
         0,
         0,
         {Result::NewlyCompleted, Result::NewlyCompleted, Result::DidNotComplete}},
    };
    // The harness, and the save folder it was given, serve all four cases. That is why completion
    // flags are set explicitly each time and payouts are compared as differences.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        MasterControl* m = Start();
        LevelControl* level = harness->level;
        level->missionType = k.type;
        level->isARDemoLevel = k.arDemo;
        harness->objective->rewardTokens = 2;
        auto* bonus = AddSecondary("Bonus", 1, true);
        bonus->rewardCredits = 100;
        bonus->rewardGems = {{2, GemColour::Red}, {3, GemColour::Red}, {1, GemColour::Blue}};
        AddSecondary("Missed", 1, false);
        Step();
        // These flags overwrite what the previous case banked. They have to be in place before the
        // objective completes, because the results are judged against them.
        save().SetLevelComplete("TestLevel", false, k.alreadyWon);
        save().SetMissionComplete("TestLevel", "Bonus", k.alreadyWon);
        save().SetMissionComplete("TestLevel", "Missed", false);
        const PlayerType story[] = {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven};
        std::vector<int> tokensBefore;
        // Balances are read after the level is loaded and before the win, so the differences below
        // hold only this win's payout.
        for (PlayerType p : story) tokensBefore.push_back(Tokens(p));
        const int moneyBefore = InventoryKeys::GetMoney(save());
        const int redBefore = InventoryKeys::GetGemShards(save(), GemColour::Red);

        // This alone triggers the win; the level's own flow then opens the card.
        harness->objective->completed = true;
        UITransitionGameCompleteTokens* card = m->uiTransitionGameComplete.get();
        // Payouts are checked as soon as the card is active, without waiting for its reveal, so
        // banking must not depend on the player watching the rows.
        ASSERT_TRUE(StepUntil([&] { return card->isActivated(); }, 2000));
        EXPECT_EQ(card->objectiveResultStatus(), k.results);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Tokens(story[i]) - tokensBefore[i], k.expectedTokens) << i;
        EXPECT_EQ(InventoryKeys::GetMoney(save()) - moneyBefore, k.expectedCredits);
        const bool paid = k.expectedCredits > 0;
        // Both red entries reach the save: 2 + 3 = 5 shards. Replay and demo cases add none.
        EXPECT_EQ(InventoryKeys::GetGemShards(save(), GemColour::Red) - redBefore, paid ? 5 : 0);
        EXPECT_TRUE(save().GetLevelComplete("TestLevel")) << "the win is banked in every case";
        EXPECT_TRUE(save().GetMissionComplete("TestLevel", "Bonus"));
        EXPECT_FALSE(save().GetMissionComplete("TestLevel", "Missed"));
        // Only what this play completed is shown as earned.
        EXPECT_EQ(card->numberOfCreditsToAward(), k.alreadyWon ? 0 : 100);
        EXPECT_EQ(card->numberOfGemsToAward().size(), k.alreadyWon ? 0u : 3u) << "entries stay unmerged";
    }
}

TEST_F(UITransitionGameCompleteTokensTest, AClickDuringTheRevealShowsEveryRowThenThePopUpsPlayInTurn) {
    MasterControl* m = Start();
    auto* bonus = AddSecondary("Bonus", 1, true);
    bonus->rewardCredits = 40;
    bonus->rewardGems = {{2, GemColour::Red}, {3, GemColour::Red}};
    AddSecondary("Missed", 0, false);
    Step();
    UITransitionGameCompleteTokens* card = m->uiTransitionGameComplete.get();
    // Must be set before the win, since the reveal begins once the card has opened.
    card->rowDelay = 5;  // a slow reveal, so only the click can finish it in time
    harness->objective->completed = true;
    // Waiting for On rather than isActivated ensures that the opening has finished before the rows
    // are examined.
    ASSERT_TRUE(StepUntil([&] { return card->currentState() == UITransition::State::On; }, 2000));
    ASSERT_GE(card->objectives.size(), 3u);
    // Row 0 is the primary, row 1 Bonus and row 2 Missed, which was added with 0 tokens.
    EXPECT_EQ(card->objectives[2]->indicatorType(), Indicator::Tick) << "a row paying no tokens ticks";
    EXPECT_TRUE(card->objectives[1]->gameObject()->activeSelf());
    EXPECT_FALSE(card->objectives[3]->gameObject()->activeSelf()) << "rows past the list stay off";
    // Twenty frames are about 0.3 s, far less than the row delay of 5, so only the first row can
    // have played its effect.
    Step(20);
    EXPECT_EQ(card->objectives[0]->completeEffects(), 1) << "the primary reveals at once";
    EXPECT_EQ(card->objectives[1]->completeEffects(), 0) << "still waiting for its turn";
    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
    Step(2);
    EXPECT_EQ(card->objectives[1]->completeEffects(), 1);
    EXPECT_EQ(card->objectives[2]->failedEffects(), 1) << "every row shows at once after the click";
    // The card holds two seconds, then the credits pop-up opens and ignores its first two seconds.
    UITransitionRewardCoins* credits = card->rewardCreditsTransition.get();
    ASSERT_TRUE(credits);
    // The limit of 4 s leaves room for the two-second hold but would run out if the remaining rows
    // still waited 5 s each.
    ASSERT_TRUE(StepUntil([&] { return credits->isActivated(); }, 64 * 4));
    EXPECT_EQ(credits->shownText(), "Credits earned: 40");
    // One second in, the pop-up is still within the period that ignores clicks, so the following
    // tap must be lost and not remembered for later.
    Step(64);
    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
    Step(2);
    EXPECT_TRUE(credits->isActivated()) << "a click in its first two seconds does nothing";
    ASSERT_TRUE(StepUntil([&] { return credits->waitingForClick(); }, 64 * 2));
    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
    UITransitionRewardGems* gems = card->rewardGemsTransition.get();
    // The gems pop-up opens only after the credits one has been dismissed, so reaching this state
    // also proves that the second tap was accepted.
    ASSERT_TRUE(StepUntil([&] { return gems->waitingForClick(); }, 64 * 2));
    EXPECT_EQ(gems->IconFor(GemColour::Red)->amount(), 5) << "two entries of one colour show summed";
    EXPECT_TRUE(gems->IconFor(GemColour::Red)->gameObject()->activeSelf());
    // No blue entry was added in this test, so the blue icon has nothing to show and stays off.
    EXPECT_FALSE(gems->IconFor(GemColour::Blue)->gameObject()->activeSelf());
    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
    // The tap on the last pop-up also ends the card itself, within one second.
    ASSERT_TRUE(StepUntil([&] { return !card->isActivated(); }, 64));
}

TEST_F(UITransitionGameCompleteTokensTest, TheStartCardLaysOutItsRowsAndCountsOnlyALaterFreshClick) {
    MasterControl* m = Start();
    // Replaces the 0 set by Start, because this test needs the card to stay open until it is
    // clicked. The settings below are likewise made before any frame is stepped here, so the card
    // opens with them.
    m->uiTransitionGameBegins->displaySeconds = -1;
    LevelControl* level = harness->level;
    level->missionType = MissionType::Justice;
    level->objectiveType = MissionObjectiveType::ELIMINATION;
    // With no tokens to show, the row falls back to a tick instead of a token indicator.
    harness->objective->rewardTokens = 0;
    UITransitionGameBeginsTokens* start = m->uiTransitionGameBegins.get();
    // A press held from before the card opened.
    engine::ScriptedInput::KeyDown(engine::KeyCode::Return);
    // The key is still down while the card opens, and the card must not take that held press as
    // its click.
    ASSERT_TRUE(StepUntil([&] { return start->isActivated(); }, 200));
    EXPECT_EQ(start->titleText(), "Elimination");
    EXPECT_EQ(start->objectives[0]->indicatorType(), Indicator::Tick) << "a Justice primary without tokens";
    EXPECT_FALSE(start->objectives[1]->gameObject()->activeSelf());
    // The two divider lines exclude each other: with only a primary objective, the one for no
    // bonus objectives is shown.
    EXPECT_TRUE(start->lineNoBonusObjectives->gameObject()->activeSelf());
    EXPECT_FALSE(start->lineWithBonusObjectives->gameObject()->activeSelf());
    engine::ScriptedInput::KeyUp(engine::KeyCode::Return);
    // Thirty frames are roughly half a second, so the next tap falls inside the ignored first
    // second.
    Step(30);
    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
    Step(2);
    EXPECT_TRUE(start->isActivated()) << "a click in the first second is ignored";
    ASSERT_TRUE(StepUntil([&] { return start->acceptsClick(); }, 100));
    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
    Step(2);
    EXPECT_FALSE(start->isActivated());
    // Only two frames, about 0.03 s, have passed since the tap, well short of the 0.2 s delay.
    EXPECT_FALSE(m->turnLoopRunning()) << "the level goes on 0.2 s after the click";
    ASSERT_TRUE(StepUntil([&] { return m->turnLoopRunning(); }, 64 * 10));
}

TEST_F(UITransitionGameCompleteTokensTest, CardsOfALevelWithoutObjectivesShowNoRowsAndNeverCrash) {
    MasterControl* m = Start();
    // Removes the level's only objective, and the Step gives its destruction a frame to take
    // effect before the cards look for objectives.
    engine::Destroy(harness->objective);
    Step();
    engine::LogCapture log;
    UITransitionGameCompleteTokens* card = m->uiTransitionGameComplete.get();
    // The card is opened directly with an empty callback, since a level without an objective
    // cannot be won by completing one.
    card->Activate({});
    Step(2);
    EXPECT_TRUE(card->isActivated());
    EXPECT_TRUE(card->objectiveResultStatus().empty());
    // Template rows exist regardless of the level, so each one has to be switched off rather than
    // left with its default content.
    for (const auto& row : card->objectives) EXPECT_FALSE(row->gameObject()->activeSelf());
    UITransitionGameFailed* failed = m->uiTransitionGameFail.get();
    failed->Activate({});
    Step(2);
    EXPECT_TRUE(failed->isActivated());
    EXPECT_FALSE(failed->primaryObjective->gameObject()->activeSelf()) << "no objective to name";
}

}  // namespace
