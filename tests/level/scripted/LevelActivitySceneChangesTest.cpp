// The scene-changing story activities: the crystal shows in its round and Seven joins in the next (even
// when the crystal never showed, and at once when started unasked), the reactor's introduction switches
// the poles' fields on between its two conversations, the force field outside its scenery only talks, and
// the collapse refuses a level without its platforms.
#include "level/scripted/LevelActivitySceneChanges.h"

#include <gtest/gtest.h>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/PlayerStateControl.h"
#include "enemies/ReactorPoleStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"
#include "support/ObjectiveSession.h"

namespace scene_changes_test {
// A scene effect that counts how often it is switched on and off.
class SpyTrigger : public game::TriggerStandard {
public:
    // Both counters rise before the base class acts, so a repeated switch counts even if the base
    // does nothing with it. The using lines below keep the base's other overloads of the two names
    // visible, which the overrides would otherwise hide.
    int on = 0, off = 0;
    using TriggerStandard::Activate;
    using TriggerStandard::Deactivate;
    void Activate() override {
        ++on;
        TriggerStandard::Activate();
    }
    void Deactivate() override {
        ++off;
        TriggerStandard::Deactivate();
    }
};
}  // namespace scene_changes_test
using scene_changes_test::SpyTrigger;
VQZ_COMPONENT(SpyTrigger, game::TriggerStandard) {}

using namespace game;
using engine::SceneObject;

namespace {

class LevelActivitySceneChangesTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        // With a player present a conversation stays open until EndConversation is called, so a
        // test can look at the state between two talks.
        session->conversationPlayer = true;
    }
    // Runs the activity, ending each conversation as it comes, until it is over.
    void RunThrough(LevelActivity* activity, int seconds = 20) {
        // The condition is evaluated again while stepping, and each time it first ends the open
        // conversation, so no talk can hold the activity up. The order and names of the talks
        // remain in the session's journal.
        engine::RoutineHandle run = activity->StartRoutine(activity->StartActivity());
        ASSERT_TRUE(StepUntil(
            [&] {
                session->EndConversation();
                return !run.IsRunning();
            },
            64 * seconds));
    }
    // Each call makes a new activity, trigger and Seven and overwrites the fixture's pointers to
    // the last ones. Checks on an earlier trigger or Seven must therefore come before the next
    // call.
    LevelActivityEngineEntryCrystal* Crystal() {
        auto* crystal = SceneObject::Create("Crystal")->AddComponent<LevelActivityEngineEntryCrystal>();
        trigger = SceneObject::Create("CrystalFX")->AddComponent<SpyTrigger>();
        crystal->crystalTrigger = trigger;
        // Created off the board, so a field element on him later proves that the activity placed
        // him.
        seven = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Seven", false);
        seven->playerType = PlayerType::Seven;
        seven->didPreloadCharacterModel = true;
        crystal->sevenStateControl = seven;
        return crystal;
    }
    testing_support::ObjectiveSession* session = nullptr;
    SpyTrigger* trigger = nullptr;
    PlayerStateControl* seven = nullptr;
};

TEST_F(LevelActivitySceneChangesTest, TheCrystalShowsInRoundSixAndSevenJoinsOnHisTaggedTileInRoundSeven) {
    // The footer tags tile 4 for Seven. The check at the end expects him on exactly that tile,
    // GetElement(1, 0).
    GameField* board = CreateBoard("...\n...\nFOOTER\n4,TAG:Seven\n");
    LevelActivityEngineEntryCrystal* crystal = Crystal();
    // One round too early: the check must refuse here and accept at 6, which pins the round down.
    session->roundCount = 5;
    EXPECT_FALSE(crystal->CheckMidLevelActivation());
    session->roundCount = 6;
    ASSERT_TRUE(crystal->CheckMidLevelActivation());
    RunThrough(crystal);
    EXPECT_EQ(trigger->on, 1);
    // The crystal must stay on after its own round, because switching it off belongs to Seven's
    // arrival.
    EXPECT_EQ(trigger->off, 0);
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk 4.05.D"}));
    // The round is still 6, so it is the crystal having been handled that makes the check refuse,
    // not the number.
    EXPECT_FALSE(crystal->CheckMidLevelActivation()) << "the crystal shows once";

    // The same activity is due a second time, now for its second step.
    session->roundCount = 7;
    ASSERT_TRUE(crystal->CheckMidLevelActivation());
    RunThrough(crystal);
    EXPECT_EQ(trigger->off, 1) << "the crystal goes as Seven comes";
    EXPECT_EQ(seven->characterFieldElement.get(), board->GetElement(1, 0));
    // The journal holds both runs; each has added one talk and repeated none.
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk 4.05.D", "talk 4.05.E"}));
    EXPECT_FALSE(crystal->CheckMidLevelActivation());
}

TEST_F(LevelActivitySceneChangesTest, SevenJoinsInRoundSevenWithoutTheCrystalAndAtOnceWhenStartedUnasked) {
    CreateBoard("...\n...");
    LevelActivityEngineEntryCrystal* missed = Crystal();
    // Round 6 is never asked about, as when another activity took its place. The check must go
    // straight to Seven's step and not catch up on the crystal.
    session->roundCount = 7;
    ASSERT_TRUE(missed->CheckMidLevelActivation());
    EXPECT_EQ(missed->activateState(), LevelActivityEngineEntryCrystal::ActivateState::SpawnSeven);
    {
        // No tile is tagged for him and the board holds no collectible: he stays away, the rest plays.
        engine::LogCapture log;
        RunThrough(missed);
        EXPECT_TRUE(log.ContainsSubstring("no tile for Seven"));
    }
    EXPECT_EQ(trigger->on, 0);
    // The trigger is switched off without ever having been on, so switching off does not depend on
    // the crystal having shown.
    EXPECT_EQ(trigger->off, 1) << "switched off all the same";
    EXPECT_FALSE(seven->characterFieldElement);
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk 4.05.E"}));

    LevelActivityEngineEntryCrystal* unasked = Crystal();
    // No check has been made yet, so no step has been chosen when the activity starts.
    EXPECT_EQ(unasked->activateState(), LevelActivityEngineEntryCrystal::ActivateState::Undefined);
    engine::LogCapture log;
    // Started in the Undefined state, the activity takes Seven's step and leaves the crystal's
    // undone. His step counts as handled even though this board has no tile for him.
    RunThrough(unasked);
    EXPECT_TRUE(unasked->sevenSpawnHandled());
    EXPECT_FALSE(unasked->crystalSpawnHandled());
}

TEST_F(LevelActivitySceneChangesTest, TheReactorIntroSwitchesEveryPolesFieldOnBetweenItsConversations) {
    CreateBoard("...");
    auto* intro = SceneObject::Create("Intro")->AddComponent<LevelActivityReactorIntro>();
    intro->activateOnTurn = 2;
    intro->conversationPreFX = "Pre";
    intro->conversationPostFX = "Post";
    std::vector<ReactorPoleStateControl*> poles;
    // The intro is not handed the poles; they are only put on the turn list. Two of them show that
    // it does not stop at the first.
    for (int i = 0; i < 2; ++i) {
        poles.push_back(SceneObject::Create("Pole")->AddComponent<ReactorPoleStateControl>());
        session->characterTurnList.emplace_back(poles.back());
    }
    session->roundCount = 1;
    EXPECT_FALSE(intro->CheckMidLevelActivation());
    session->roundCount = 2;
    ASSERT_TRUE(intro->CheckMidLevelActivation());
    // Asking is not free of effects: the first true answer uses up the activation, even before
    // StartActivity runs and within the same round.
    EXPECT_FALSE(intro->CheckMidLevelActivation()) << "once";
    engine::RoutineHandle run = intro->StartRoutine(intro->StartActivity());
    // No step has been made yet, so starting the routine runs it at once up to its first wait, the
    // open conversation.
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk Pre"}));
    EXPECT_FALSE(poles[0]->electricsOn());
    session->EndConversation();
    // 72 frames, a little over a second: enough for the fields to be on, but not for the second
    // talk to have begun.
    Step(64 + 8);
    EXPECT_TRUE(poles[0]->electricsOn() && poles[1]->electricsOn());
    EXPECT_EQ(session->journal.size(), 1u) << "a second passes before the second conversation";
    // After 136 frames in all the second talk must be open. It therefore starts somewhere between
    // the two checks.
    Step(64);
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk Pre", "talk Post"}));
    session->EndConversation();
    Step();
    EXPECT_FALSE(run.IsRunning());
}

// Neither activity is given any scenery. The force field must still play both talks and end, while
// the collapse must give up with a message instead of waiting for platforms.
TEST_F(LevelActivitySceneChangesTest, OutsideTheirSceneriesTheForceFieldOnlyTalksAndThePlatformsDoNotFall) {
    auto* field = SceneObject::Create("Field")->AddComponent<LevelActivityActivateForceField>();
    field->convoPre = "Pre";
    field->convoPost = "Post";
    RunThrough(field);
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk Pre", "talk Post"}));

    auto* collapse = SceneObject::Create("Collapse")->AddComponent<LevelActivityCollapsePlatform>();
    engine::LogCapture log;
    // RunThrough also asserts that the activity ends within its time limit, so the refusal must
    // not leave the level stuck.
    RunThrough(collapse);
    EXPECT_TRUE(log.ContainsSubstring("the platforms can only collapse in the core entry's scenery"));
}

}  // namespace
