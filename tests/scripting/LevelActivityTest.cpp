// The activity framework in a running level: an on-turn activity in the mid-level list runs at the end of
// the first turn of the round whose counter it names.
#include "scripting/LevelActivity.h"

#include <gtest/gtest.h>

#include "engine/content/Reflection.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"

using namespace game;
using testing_support::TurnJournal;

namespace {

// Takes its timing from LevelActivityOnTurn unchanged and only replaces what happens, so the
// journal shows when the base class lets it run.
class JournalOnTurn : public LevelActivityOnTurn {
public:
    // Writes its round into the journal and ends at once, so it never holds up the turn loop.
    engine::Routine StartActivity() override {
        TurnJournal::Add("activity:" + std::to_string(activateOnTurn));
        co_return;
    }
};

class LevelActivityTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
        TurnJournal::Clear();
    }
    // The world is released before the harness, and the base class cleans up last, when both are
    // already gone.
    void TearDown() override {
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }
    std::unique_ptr<testing_support::LevelHarness> harness;
};

TEST_F(LevelActivityTest, AnOnTurnActivityRunsAfterTheFirstTurnOfItsRound) {
    auto a = testing_support::RegisterScriptedPlayer("A", 10),
         b = testing_support::RegisterScriptedEnemy("B", 5);
    MasterControl* m = harness->LoadPuzzle("......\n......\n", {{a, 0, 0}, {b, 1, 0}});
    ASSERT_TRUE(m);
    // Sets the opening card's display time to zero so that it does not hold up the first turn.
    if (auto* card = m->uiTransitionGameBegins.get()) card->displaySeconds = 0;
    m->turnStartedEvents.Add([m](CharacterStateControl* c) {
        TurnJournal::Add("start:" + std::to_string(m->roundCount) + ":" + c->gameObject()->name);
    });
    Step();
    // Added with the later round first, so the activities must go by the round counter and not by
    // their place in the list.
    for (int round : {2, 0}) {
        auto* activity = harness->level->gameObject()->AddComponent<JournalOnTurn>();
        activity->activateOnTurn = round;
        harness->level->midLevelActivities.emplace_back(activity);
    }
    // Seven starts guarantee at least seven entries after filtering, so the resize below only cuts
    // and never pads with empty strings.
    ASSERT_TRUE(StepUntil([] { return TurnJournal::With("start:").size() >= 7; }, 20000));
    std::vector<std::string> order;
    for (const auto& e : TurnJournal::entries())
        if (e.rfind("start:", 0) == 0 || e.rfind("activity:", 0) == 0) order.push_back(e);
    order.resize(7);
    // Rounds count from 0. Each activity comes after A's start in its round and before B's:
    // activity:0 precedes start:0:B, and round 1, which no activity names, shows only the two
    // starts.
    EXPECT_EQ(order, (std::vector<std::string>{"start:0:A", "activity:0", "start:0:B", "start:1:A",
                                               "start:1:B", "start:2:A", "activity:2"}));
}

VQZ_COMPONENT(JournalOnTurn, game::LevelActivityOnTurn) {}

}  // namespace
