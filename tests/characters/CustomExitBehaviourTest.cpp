// A character leaving by the conversation exit: the conversation, the 0.2 s pause, the scenery's own
// trigger, the beam-out and its second, then off the board and out of the turn list with no actions left;
// and that the exit goes on when there is no conversation player, or it goes away mid-conversation. Also
// which characters the level's assignment gives the behaviour to.
#include "characters/CustomExitBehaviourConvoAndBeamout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "scripting/LevelActivityAssignCustomExitBehaviour.h"
#include "support/BoardFixture.h"

using namespace game;

namespace {

// The level as the exit sees it: a conversation player that can be there or not, and the scenery's trigger.
class ExitSession : public LevelSession {
public:
    // Can be switched off while a conversation is running, which is how a player that goes away is
    // played out.
    bool hasPlayer = true;
    std::vector<std::string> played;
    // Kept until a test calls it. The conversation therefore lasts as long as the test wants, and
    // if nobody calls it, it does not end.
    std::function<void()> pendingEnd;
    std::vector<CharacterStateControl*> exited;
    engine::Ref<TriggerStandard> trigger;

    bool PlayConversation(const std::string& file, float, std::function<void()> onEnd) override {
        // On this path the end action is dropped without being called, so a caller that waited for
        // it regardless of the result would wait for good.
        if (!hasPlayer) return false;
        played.push_back(file);
        pendingEnd = std::move(onEnd);
        return true;
    }
    bool HasConversationPlayer() const override { return hasPlayer; }
    void CharacterExited(CharacterStateControl* c) override {
        exited.push_back(c);
        // Leaving the turn list is done here, because this override does not call the base class.
        std::erase_if(characterTurnList, [c](const auto& r) { return r.get() == c; });
    }
    // Null until WithTrigger is called, which lets the same exit run with and without scenery.
    TriggerStandard* LevelRenderCustomTrigger() const override { return trigger.get(); }
};

class CountingView : public testing_support::NullCharacterView {
public:
    int despawns = 0, idles = 0;
    // Returns the base view's routine instead of being a routine itself, so the count goes up at
    // the call and not when the routine first runs.
    engine::Routine DeSpawnRoutine(Callback callback) override {
        ++despawns;
        return NullCharacterView::DeSpawnRoutine(std::move(callback));
    }
    void ForceIdleAnimationState() override { ++idles; }
};

class CustomExitBehaviourTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard("...\n...\n...\n");
        session = engine::SceneObject::Create("Level")->AddComponent<ExitSession>();
        hero = CreateStandingCharacter<PlayerStateControl, CountingView>(board, "Rose", 1, 1, 10);
        // Starts above zero so that the 0 expected after the exit is a real change.
        hero->numActionsRemainThisTurn = 2;
        session->characterTurnList.emplace_back(hero);
        exit = engine::SceneObject::Create("Exit")->AddComponent<CustomExitBehaviourConvoAndBeamout>();
        exit->convoFile = "Comic/Rooftop01/RoseBeamsOut";
    }

    void WithTrigger() {
        session->trigger = engine::SceneObject::Create("Beam")->AddComponent<TriggerStandard>();
    }
    // The unchecked cast is right only because the hero is created with a CountingView as its
    // avatar.
    CountingView* View() { return static_cast<CountingView*>(hero->characterModelRef.get()); }
    FieldElement* HeroTile() { return board->GetElement(1, 1); }

    GameField* board = nullptr;
    ExitSession* session = nullptr;
    PlayerStateControl* hero = nullptr;
    CustomExitBehaviourConvoAndBeamout* exit = nullptr;
};

TEST_F(CustomExitBehaviourTest, ConversationPauseTriggerBeamOutThenOffTheBoard) {
    WithTrigger();
    auto handle = exit->StartRoutine(exit->CharacterExits(hero));
    // No frame has been stepped yet: the idle pose and the start of the conversation belong to the
    // part that runs at once in StartRoutine.
    EXPECT_EQ(View()->idles, 1);
    ASSERT_EQ(session->played, std::vector<std::string>{"Comic/Rooftop01/RoseBeamsOut"});
    // More than three seconds pass, far beyond the other pauses, to show that the wait ends with
    // the conversation and not on a timer.
    Step(200);
    EXPECT_FALSE(session->trigger->isActivated) << "held by the conversation";
    session->pendingEnd();
    int frames = 0;
    while (!session->trigger->isActivated && frames < 200) {
        Step();
        ++frames;
    }
    // The pause is counted from the end action: 0.2 s is 12.8 frames.
    EXPECT_NEAR(frames / 64.0f, 0.2f, 2.0f / 64.0f);
    EXPECT_EQ(View()->despawns, 1);
    EXPECT_TRUE(HeroTile()->GetObject()) << "still on its tile while it beams out";
    // The beam-out lasts one second, 64 frames. After 60 the character must still be there, and
    // after 68 it must be gone, which brackets the moment without fixing the exact frame.
    Step(60);
    EXPECT_TRUE(session->exited.empty());
    Step(8);
    // The trigger is active only for the beam-out and is switched off again by the time the
    // character leaves.
    EXPECT_FALSE(session->trigger->isActivated);
    EXPECT_EQ(session->exited, std::vector<CharacterStateControl*>{hero});
    EXPECT_FALSE(HeroTile()->GetObject());
    EXPECT_TRUE(session->characterTurnList.empty());
    EXPECT_EQ(hero->numActionsRemainThisTurn, 0);
    EXPECT_TRUE(handle.Finished());
}

// Without a conversation player the end action would never come: the exit must not hold the level.
TEST_F(CustomExitBehaviourTest, NoConversationPlayerOrOneThatGoesAwayDoesNotStallTheExit) {
    struct Case {
        const char* name;
        bool playerAtStart;
        int framesBeforePlayerGoes;  // -1: stays there (and never ends the conversation)
    } cases[] = {{"no player", false, -1}, {"player goes mid-conversation", true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->hasPlayer = c.playerAtStart;
        hero->numActionsRemainThisTurn = 2;
        session->exited.clear();
        // The previous case took the hero off the board and used up its actions, so tile, actions
        // and exit record are put back before the next run.
        StandOn(hero, HeroTile());
        exit->StartRoutine(exit->CharacterExits(hero));
        if (c.framesBeforePlayerGoes >= 0) {
            Step(c.framesBeforePlayerGoes);
            EXPECT_TRUE(session->exited.empty());
            // The end action is still not called. The exit can only go on by asking
            // HasConversationPlayer again while it waits.
            session->hasPlayer = false;
        }
        // Two seconds leave room for the 0.2 s pause and the one-second beam-out, about 77 frames
        // together.
        Step(64 * 2);
        EXPECT_EQ(session->exited, std::vector<CharacterStateControl*>{hero}) << "no trigger, same pauses";
        EXPECT_EQ(hero->numActionsRemainThisTurn, 0);
    }
}

TEST_F(CustomExitBehaviourTest, TheAssignmentGivesTheFirstMatchingBehaviourOnceAndNeverReplacesIt) {
    auto* wolf = CreateStandingCharacter<PlayerStateControl, CountingView>(board, "Wolf", 0, 0, 10);
    wolf->playerType = PlayerType::Wolf;
    hero->playerType = PlayerType::Rose;
    auto* raider = CreateStandingCharacter<EnemyStateControl, Enemy>(board, "Raider", 2, 2, 10);
    raider->characterType = CharacterType::Zozezi;
    session->characterTurnList.emplace_back(wolf);
    session->characterTurnList.emplace_back(raider);
    auto* other = engine::SceneObject::Create("Other")->AddComponent<CustomExitBehaviour>();
    auto* assign =
        engine::SceneObject::Create("Assign")->AddComponent<LevelActivityAssignCustomExitBehaviour>();
    // The first two entries both match the hero, and the earlier one counts. The wolf shares the
    // character type but not the player type, so it gets nothing. The raider is matched by its
    // character type in an entry whose player type is Undefined.
    assign->customExitAssignments = {{CharacterType::Player_Char, PlayerType::Rose, exit},
                                     {CharacterType::Player_Char, PlayerType::Rose, other},
                                     {CharacterType::Zozezi, PlayerType::Undefined, other}};
    // The assignment happens as a side effect of the question: the answer is false, yet the
    // characters in the turn list have their behaviours afterwards.
    EXPECT_FALSE(assign->CheckMidLevelActivation()) << "never due: the test does the work";
    EXPECT_EQ(hero->customExitBehaviour.get(), exit);
    EXPECT_FALSE(wolf->customExitBehaviour);
    EXPECT_EQ(raider->customExitBehaviour.get(), other);
    // The hero now matches only the other behaviour, so a second pass that overwrote existing ones
    // would show.
    assign->customExitAssignments = {{CharacterType::Player_Char, PlayerType::Rose, other}};
    assign->CheckMidLevelActivation();
    EXPECT_EQ(hero->customExitBehaviour.get(), exit) << "kept";
}

}  // namespace
