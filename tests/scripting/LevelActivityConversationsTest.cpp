// Conversation activities: each is due once, plays its conversation and waits for its end, and skips it
// when the level has no conversation player.
#include "scripting/LevelActivityConversations.h"

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "scripting/LevelActivityMidLevelConversation.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

// Gives conversation activities a recording session and one hero, then plays the part of the
// level: it changes health, kills, rounds and spawns by hand and asks each activity whether it is
// due. Starting an activity runs it as a routine that waits until the session ends the
// conversation, so a test must end it before expecting the routine to finish. The session's
// journal shows how many conversations were played, and its flag for a conversation player decides
// whether there is anything to wait for.
class LevelActivityConversationsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        hero = SceneObject::Create("Hero")->AddComponent<PlayerStateControl>();
        hero->playerType = PlayerType::Wolf;
        // The hero starts unhurt, so the drop to 19 of 20 in the first test is the damage that its
        // activity looks for.
        hero->currHealth = hero->maxHealth = 20;
        session->characterTurnList.emplace_back(hero);
    }
    testing_support::ObjectiveSession* session = nullptr;
    PlayerStateControl* hero = nullptr;
};

TEST_F(LevelActivityConversationsTest, EachTriggerIsDueOnceAfterItsEvent) {
    auto* damage = SceneObject::Create("A")->AddComponent<LevelActivityConversationOnDamage>();
    auto* byWolf = SceneObject::Create("B")->AddComponent<LevelActivityConversationOnKilledByPlayer>();
    byWolf->playerTypes = {PlayerType::Wolf};
    auto* typeKilled = SceneObject::Create("C")->AddComponent<LevelActivityConversationOnTypeKilled>();
    typeKilled->characterType = CharacterType::Zozezi;
    auto* onTurn = SceneObject::Create("D")->AddComponent<LevelActivityConversationOnTurn>();
    onTurn->activateOnTurn = 2;
    std::vector<LevelActivity*> all{damage, byWolf, typeKilled, onTurn};
    // Asks the activities in the order of the list, so each place in the result belongs to the
    // same activity: damage, kill by a player, type killed, turn.
    auto due = [&] {
        std::vector<bool> out;
        for (LevelActivity* a : all) out.push_back(a->CheckMidLevelActivation());
        return out;
    };
    EXPECT_EQ(due(), (std::vector<bool>{false, false, false, false}));

    hero->currHealth = 19;
    auto* zozezi = SceneObject::Create("Z")->AddComponent<EnemyStateControl>();
    zozezi->characterType = CharacterType::Zozezi;
    // This activity is told of the kill directly, with the killer, whose type must be in its list.
    // The next line enters the same kill in the session, where the activity for a killed type
    // finds it.
    byWolf->PlayerKilledCharacter(hero, zozezi);
    session->charactersKilled.emplace_back(zozezi);
    session->roundCount = 2;
    EXPECT_EQ(due(), (std::vector<bool>{true, true, true, true}));
    // Nothing is stepped between the start and the next question, so each activity has to mark
    // itself as used as soon as its routine starts, not when the conversation ends.
    for (LevelActivity* a : all) a->StartRoutine(a->StartActivity());
    EXPECT_EQ(due(), (std::vector<bool>{false, false, false, false})) << "never again";
}

TEST_F(LevelActivityConversationsTest, CountedSpawnsAreDistinctCharactersOnTheBoardAcrossChecks) {
    auto* spawn = SceneObject::Create("S")->AddComponent<LevelActivityConversationOnSpawn>();
    spawn->characterType = CharacterType::Turret;
    spawn->countSpawns = true;
    spawn->numberThatNeedToSpawnBeforeActivate = 3;
    // Called by hand once the fields are set and before the first check.
    spawn->Init();
    auto turret = [&](bool onBoard) {
        auto* t = SceneObject::Create("T")->AddComponent<EnemyStateControl>();
        t->characterType = CharacterType::Turret;
        t->isSpawned = onBoard;
        session->characterTurnList.emplace_back(t);
        return t;
    };
    // The count over the checks is 1, still 1, then 2 while the arriving turret is off the board,
    // and 3 once it is spawned. Reaching 3 makes the activity due once, after which it is used up.
    turret(true);
    EXPECT_FALSE(spawn->CheckMidLevelActivation());
    EXPECT_FALSE(spawn->CheckMidLevelActivation()) << "the same turret counts once";
    EnemyStateControl* arriving = turret(false);
    turret(true);
    EXPECT_FALSE(spawn->CheckMidLevelActivation()) << "one is not on the board yet";
    arriving->isSpawned = true;
    EXPECT_TRUE(spawn->CheckMidLevelActivation());
    EXPECT_FALSE(spawn->CheckMidLevelActivation());
}

TEST_F(LevelActivityConversationsTest, AConversationIsWaitedForAndSkippedWithoutAPlayer) {
    // With a player the routine is still running after a second and the journal has one entry.
    // Without one it has ended by then and the journal is empty, so the level is not held up.
    for (bool player : {true, false}) {
        SCOPED_TRACE(player);
        session->conversationPlayer = player;
        session->journal.clear();
        auto* activity = SceneObject::Create("Talk")->AddComponent<LevelActivityMidLevelConversation>();
        activity->conversationFile = "Comic/Escape01/GateThaws";
        activity->midLevel = true;
        engine::RoutineHandle run = activity->StartRoutine(activity->StartActivity());
        EXPECT_FALSE(activity->CheckMidLevelActivation()) << "it plays once";
        Step(64);
        EXPECT_EQ(run.IsRunning(), player);
        EXPECT_EQ(session->journal.size(), player ? 1u : 0u);
        session->EndConversation();
        Step(2);
        EXPECT_FALSE(run.IsRunning());
    }
}

TEST_F(LevelActivityConversationsTest, ThePlainConversationPlaysEachTimeAndChangesTheTrackOnlyWhenItDiffers) {
    session->conversationPlayer = true;
    // The playlist is already on the track that the conversation asks for, so this test covers the
    // case where the music has to stay as it is.
    engine::Audio::TriggerPlaylistClip("YardTheme");
    auto* talk = SceneObject::Create("Talk")->AddComponent<LevelActivityConversation>();
    talk->conversationFile = "Comic/Escape01/GateThaws";
    talk->music = "YardTheme";
    for (int run = 0; run < 2; ++run) {
        engine::RoutineHandle handle = talk->StartRoutine(talk->StartActivity());
        EXPECT_TRUE(handle.IsRunning());
        // The routine waits for this call; without it the first run would still be going when the
        // second one starts.
        session->EndConversation();
        Step(2);
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_EQ(session->journal.size(), 2u) << "no once-only flag";
    EXPECT_EQ(engine::Audio::currentPlaylistClip(), "YardTheme");

    // The capture must exist before the activity starts, as the message is looked for right after
    // the start without a step in between.
    engine::LogCapture log;
    talk->conversationFile.clear();
    talk->StartRoutine(talk->StartActivity());
    EXPECT_TRUE(log.Contains("Conversation Level Activity does not have a conversation file."));
}

}  // namespace
