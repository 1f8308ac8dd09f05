// The turn list of MasterControl: entering, leaving, kills, exits and the neighbours of the current
// character.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"

using game::CharacterStateControl;
using game::MasterControl;
using testing_support::ScriptedEnemy;
using testing_support::ScriptedPlayer;
using testing_support::TurnJournal;

namespace {

// Drives the turn list of MasterControl by direct calls, mostly with scripted enemies named by
// single letters so that the order can be compared as a string. A test builds a list while nobody
// is current, sets the current character, then adds, removes, kills or exits others and checks the
// order and both neighbours. The world is not stepped, so SetUp prepares the list itself. It also
// clears the journal, which the scripted characters and activities write to and which is shared by
// the tests.
class TurnListTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Never stepped: the controller's scene start does not run, so only the list is exercised.
        master = engine::SceneObject::Create("Level")->AddComponent<MasterControl>();
        master->InitOrClearTurnList();
        TurnJournal::Clear();
    }

    template <typename T = ScriptedEnemy>
    T* Make(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<T>();
    }

    // Characters A, B, C, ... appended before the first turn.
    std::vector<CharacterStateControl*> MakeList(int count) {
        std::vector<CharacterStateControl*> list;
        for (int i = 0; i < count; ++i) {
            // Names follow the index: 0 gives "A", 2 gives "C". Counts above 26 would run past the
            // letters.
            list.push_back(Make(std::string(1, static_cast<char>('A' + i))));
            master->AddCharacterToTurnList(list.back());
        }
        return list;
    }

    // Joins the names in turn order. A null entry shows as "-", so it makes the comparison fail
    // visibly instead of crashing the test.
    std::string Names() const {
        std::string out;
        for (const auto& c : master->characterTurnList) out += c ? c->gameObject()->name : "-";
        return out;
    }
    static std::string NameOf(CharacterStateControl* c) { return c ? c->gameObject()->name : "null"; }

    MasterControl* master = nullptr;
};

TEST_F(TurnListTest, NewcomersActRightAfterTheCurrentCharacter) {
    auto l = MakeList(3);
    EXPECT_EQ(Names(), "ABC") << "before the first turn the list keeps the order of placement";

    // B is at index 1, so N goes in at index 2 and C moves back: "ABC" becomes "ABNC".
    master->SetCurrCharacter(l[1]);
    master->AddCharacterToTurnList(Make("N"));
    EXPECT_EQ(Names(), "ABNC");
    EXPECT_EQ(NameOf(master->nextCharacter()), "N");
    EXPECT_EQ(NameOf(master->prevCharacter()), "A");

    // After the last entry the newcomer goes to the front and is still next.
    master->SetCurrCharacter(l[2]);
    master->AddCharacterToTurnList(Make("M"));
    EXPECT_EQ(Names(), "MABNC");
    EXPECT_EQ(NameOf(master->nextCharacter()), "M");
    // C was last at index 3; M at the front pushes every entry back by one, so the current index
    // must follow to 4, and the next index wraps round to 0.
    EXPECT_EQ(master->characterTurnIndex(), 4);
    EXPECT_EQ(master->nextCharacterTurnIndex(), 0);
}

TEST_F(TurnListTest, NewcomerAfterTheCurrentCharacterLeftGoesBeforeTheNextOne) {
    engine::LogCapture log;
    auto l = MakeList(3);
    master->SetCurrCharacter(l[0]);
    master->CharacterKilled(l[0], false);
    EXPECT_EQ(Names(), "BC");
    EXPECT_EQ(master->currCharacter(), l[0]) << "the killed character stays current until the next turn";
    // The index is -1 because the current character has no place in the list any more, although
    // currCharacter still returns it. Code that uses the index must allow for this state.
    EXPECT_EQ(master->characterTurnIndex(), -1);

    // There is no current entry to insert after, so N takes the place in front of B, which was
    // next, and becomes next itself.
    master->AddCharacterToTurnList(Make("N"));
    EXPECT_EQ(Names(), "NBC");
    EXPECT_EQ(NameOf(master->nextCharacter()), "N");

    // An empty list: the newcomer is both previous and next.
    master->InitOrClearTurnList();
    auto* gone = Make("G");
    master->AddCharacterToTurnList(gone);
    master->SetCurrCharacter(gone);
    // The only entry leaves while it is current: the list is empty but a current character is
    // still set, a different state from a freshly cleared list.
    master->RemoveCharacterFromTurnList(gone);
    master->AddCharacterToTurnList(Make("Z"));
    EXPECT_EQ(NameOf(master->nextCharacter()), "Z");
    EXPECT_EQ(NameOf(master->prevCharacter()), "Z");
}

TEST_F(TurnListTest, RemovalKeepsPreviousAndNextInTheList) {
    engine::LogCapture log;
    auto l = MakeList(4);  // ABCD
    // With B current, A is previous and C is next; the steps below remove exactly these
    // neighbours, so both must be worked out again.
    master->SetCurrCharacter(l[1]);
    master->RemoveCharacterFromTurnList(l[2]);  // the next one
    EXPECT_EQ(NameOf(master->nextCharacter()), "D");
    master->RemoveCharacterFromTurnList(l[0]);  // the previous one
    // B is now the first entry, so previous wraps round to the last one, and D is both previous
    // and next.
    EXPECT_EQ(NameOf(master->prevCharacter()), "D");
    EXPECT_EQ(Names(), "BD");

    master->RemoveCharacterFromTurnList(l[3]);  // two entries, not current
    // An entry left alone is its own neighbour on both sides, so going to the next turn keeps
    // working with one character.
    EXPECT_EQ(NameOf(master->prevCharacter()), "B");
    EXPECT_EQ(NameOf(master->nextCharacter()), "B");
    master->RemoveCharacterFromTurnList(l[1]);  // the only entry
    EXPECT_EQ(master->prevCharacter(), nullptr);
    EXPECT_EQ(master->nextCharacter(), nullptr);

    // A repeated removal is only logged; the list is already empty and nothing else may happen.
    master->RemoveCharacterFromTurnList(l[1]);
    EXPECT_TRUE(log.Contains("Removing character that doesn't exist in turn list... How?"));
}

TEST_F(TurnListTest, RemovingAfterTheCurrentCharacterLeftNeverMakesAGoneCharacterNext) {
    engine::LogCapture log;
    auto l = MakeList(3);
    master->SetCurrCharacter(l[0]);
    master->CharacterKilled(l[0], false);  // killed during its own turn
    // The index is already -1 when B, the next character, goes. Next must move on to C, otherwise
    // the following turn would be given to a character no longer in the list.
    master->CharacterKilled(l[1], false);  // and the next one too, by the same blast
    EXPECT_EQ(Names(), "C");
    EXPECT_EQ(NameOf(master->nextCharacter()), "C");
}

TEST_F(TurnListTest, KillsAreCountedOnceAndQueueDeathConversations) {
    engine::LogCapture log;
    auto* levelObject = engine::SceneObject::Create("TestLevel");
    auto* level = levelObject->AddComponent<game::LevelControl>();
    // Rose's conversation comes from a list on the level, while the two Wolf characters carry
    // their own path; the test covers both sources.
    level->levelDeathDialogueRose = {"Comic/Test/RoseDown"};
    master->currLevelControl = level;

    auto* rose1 = Make<ScriptedPlayer>("Rose1");
    auto* rose2 = Make<ScriptedPlayer>("Rose2");
    auto* wolf1 = Make<ScriptedPlayer>("Wolf1");
    auto* wolf2 = Make<ScriptedPlayer>("Wolf2");
    auto* enemy = Make("E");
    for (auto* p : {rose1, rose2}) p->playerType = game::PlayerType::Rose;
    for (auto* p : {wolf1, wolf2}) {
        p->playerType = game::PlayerType::Wolf;
        p->deathDialoguePaths = {"Comic/Test/WolfDown"};
    }
    for (CharacterStateControl* c :
         std::initializer_list<CharacterStateControl*>{rose1, rose2, wolf1, wolf2, enemy})
        master->AddCharacterToTurnList(c);
    std::vector<std::string> killedEvents;
    master->characterKilledEvents.Add([&](CharacterStateControl* c) { killedEvents.push_back(NameOf(c)); });

    // The kill order differs from the list order and mixes the two player types, so the queued
    // conversations and the events can be matched to the kills.
    for (CharacterStateControl* c :
         std::initializer_list<CharacterStateControl*>{rose1, wolf1, rose2, wolf2, enemy})
        master->CharacterKilled(c, true);
    // The enemy has already left the list, so this call adds neither a kill nor an event and only
    // logs the message checked below.
    master->CharacterKilled(enemy, true);

    EXPECT_EQ(master->charactersKilled.size(), 5u);
    EXPECT_EQ(
        log.CountText("Character killed that wasn't in character turn list...? How did this happen? Ignoring "
                      "request. [2 things killing each other at the same time?]"),
        1);
    // Rose1 queues RoseDown, Wolf1 WolfDown and Rose2 RoseDown again, while Wolf2 and the enemy
    // add nothing. The level's conversation may thus repeat, but the one shared by both Wolf
    // characters is queued once.
    EXPECT_EQ(
        master->deathDialoguesToPlay,
        (std::vector<std::string>{"Comic/Test/RoseDown", "Comic/Test/WolfDown", "Comic/Test/RoseDown"}));
    EXPECT_EQ(killedEvents, (std::vector<std::string>{"Rose1", "Wolf1", "Rose2", "Wolf2", "E"}));
    EXPECT_TRUE(master->characterTurnList.empty());
}

TEST_F(TurnListTest, AnExitedCharacterLeavesTheListWithoutCountingAsKilledAndActivitiesHearOfIt) {
    auto* levelObject = engine::SceneObject::Create("TestLevel");
    auto* level = levelObject->AddComponent<game::LevelControl>();
    auto activity = [&](const std::string& label) {
        auto* a = levelObject->AddComponent<testing_support::JournalActivity>();
        a->label = label;
        return engine::Ref<game::LevelActivity>(a);
    };
    // The lists are filled in another order than they are told: the expected journal has the
    // mid-level ones first, then pre-turn, never-cleared and new-round.
    level->newRoundLevelActivities = {activity("newRound")};
    level->newRoundLevelActivities_neverCleared = {activity("neverCleared")};
    level->midLevelActivitiesPreTurn = {activity("preTurn")};
    level->midLevelActivities = {activity("mid1"), activity("mid2")};
    master->currLevelControl = level;

    auto l = MakeList(2);
    master->CharacterExited(l[0]);
    master->CharacterExited(l[0]);  // no longer in the list: only the activities hear of it
    EXPECT_EQ(Names(), "B");
    EXPECT_TRUE(master->charactersKilled.empty());
    std::vector<std::string> once = {"mid1:A", "mid2:A", "preTurn:A", "neverCleared:A", "newRound:A"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    // Each call reaches all five activities, so two calls give ten entries, the second five in the
    // same order as the first.
    EXPECT_EQ(TurnJournal::With("exited:"), twice);
}

TEST_F(TurnListTest, ForcedSpawnSpawnsEveryUnspawnedEntryAtOnce) {
    engine::LogCapture log;
    auto l = MakeList(3);
    // A counts as spawned already and must be missing from the journal; B and C are spawned in
    // list order.
    l[0]->isSpawned = true;
    l[2]->characterType = game::CharacterType::Zozezi;
    master->ForceAllNewEnemiesSpawn();
    EXPECT_EQ(TurnJournal::With("spawn:"), (std::vector<std::string>{"B", "C"}));
    EXPECT_TRUE(log.Contains("MasterControl - player's turn, forcing an unspawned enemy to spawn! Zozezi"));
    EXPECT_TRUE(l[1]->isSpawned && l[2]->isSpawned);
}

TEST_F(TurnListTest, FinalEntryIgnoresCharactersExcludedFromTheList) {
    // Null on an empty list must give false, so a missing last entry may not be taken as equal to
    // a null argument.
    EXPECT_FALSE(master->IsFinalEntryInTurnList(nullptr)) << "an empty list has no final entry";
    auto l = MakeList(3);
    EXPECT_TRUE(master->IsFinalEntryInTurnList(l[2]));
    // C stays in the list but is passed over from the back, so B becomes the final entry and C
    // itself no longer counts as one.
    l[2]->excludeFromTurnList = true;
    EXPECT_TRUE(master->IsFinalEntryInTurnList(l[1]));
    EXPECT_FALSE(master->IsFinalEntryInTurnList(l[2]));
}

TEST_F(TurnListTest, TurnOrderComparisons) {
    struct Side {
        bool player;
        bool spawned;
        int agility;
    };
    struct Case {
        Side c1, c2;
        int agility;  // sign of SortBasedOnAgility
        int players;  // sign of SortBasedOnPlayerControl
    };
    // A negative result puts c1 first, a positive one c2. In the first row c1 is unspawned, so
    // agility order gives -1 despite 1 against 30, while player order gives 1 because c2 is the
    // player. Rows with swapped sides must give opposite signs, or a sort could not rely on the
    // comparison.
    const Case cases[] = {
        {{false, false, 1}, {true, true, 30}, -1, 1},  // the unspawned one first, whatever its agility
        {{true, true, 30}, {false, false, 1}, 1, -1},
        {{false, true, 12}, {true, true, 10}, -1, 1},  // higher agility first
        {{false, true, 10}, {true, true, 10}, 1, 1},   // a tie: the player first
        {{true, true, 10}, {false, true, 10}, -1, -1},
        {{true, true, 10}, {true, true, 10}, 0, 0},    // two players are equal
        {{false, true, 10}, {false, true, 10}, 0, 0},  // two non-players are equal
    };
    // Only the sign of a comparison is fixed, not its size: 7 gives 1, -4 gives -1 and 0 stays 0.
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    auto make = [&](const Side& s) -> CharacterStateControl* {
        // The two branches have different pointer types, so both are cast to the common base for
        // the conditional expression to compile.
        CharacterStateControl* c = s.player ? static_cast<CharacterStateControl*>(Make<ScriptedPlayer>("P"))
                                            : static_cast<CharacterStateControl*>(Make("E"));
        c->isSpawned = s.spawned;
        c->modAGL = s.agility;
        return c;
    };
    for (const Case& k : cases) {
        CharacterStateControl* c1 = make(k.c1);
        CharacterStateControl* c2 = make(k.c2);
        EXPECT_EQ(sign(MasterControl::SortBasedOnAgility(c1, c2)), k.agility);
        EXPECT_EQ(sign(MasterControl::SortBasedOnPlayerControl(c1, c2)), k.players);
        // The negative variant is the exact mirror, ties included, since minus 0 is still 0.
        EXPECT_EQ(sign(MasterControl::SortBasedOnPlayerControlNegative(c1, c2)), -k.players);
    }
}

}  // namespace
