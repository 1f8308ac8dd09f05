// Whole levels run headless from the scene "Puzzle" with scripted characters: the start-up, the order of
// turns and rounds, the activities after turns and rounds, repopulation, the level status, the round banner,
// the turn-begin message, the delayed turn, pause and options.
#include <gtest/gtest.h>

#include <memory>

#include "avatars/Character.h"
#include "board/GameField.h"
#include "characters/PersistentStateControl.h"
#include "characters/SelectionControl.h"
#include "dialogue/DialogueController2.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "frontend/UITransitionOptions.h"
#include "hud/UISpecialInfo.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionRoundCounter.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "scene/CameraAnimControl.h"
#include "scripting/TutorialControl.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"

using game::CharacterStateControl;
using game::MasterControl;
using testing_support::Placement;
using testing_support::RegisterScriptedEnemy;
using testing_support::RegisterScriptedPlayer;
using testing_support::ScriptOf;
using testing_support::TurnJournal;

namespace {

// Two rows of six cells. StartLevel wraps after six characters, so at most twelve fit.
constexpr const char* kBoard =
    "......\n"
    "......\n";

// Most tests load a level, let characters act by script and then compare the journal of what
// happened, in order. Loading runs nothing yet: a test can still change the level before its first
// step, while the characters are there to be found only after it.
class MasterControlTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
    }
    void TearDown() override {
        // The world is destroyed first because its objects may still use the harness; the base
        // fixture comes down last.
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }

    // Starts a level whose characters are placed along row 0 in the order given.
    MasterControl* StartLevel(const std::vector<std::string>& templates) {
        std::vector<Placement> placements;
        // The index becomes a cell by rows of six: character 0 stands at column 0 of row 0,
        // character 7 at column 1 of row 1.
        for (size_t i = 0; i < templates.size(); ++i)
            placements.push_back({templates[i], static_cast<int>(i % 6), static_cast<int>(i / 6)});
        MasterControl* m = harness->LoadPuzzle(kBoard, placements);
        // The start card takes no time, so tests that are not about it reach the first turn
        // quickly.
        if (auto* card = m->uiTransitionGameBegins.get()) card->displaySeconds = 0;
        // Each turn start is noted as round and name, such as "start:0:Player10"; the prefix lets
        // the tests pick these entries out of the journal.
        m->turnStartedEvents.Add([m](CharacterStateControl* c) {
            TurnJournal::Add("start:" + std::to_string(m->roundCount) + ":" + c->gameObject()->name);
        });
        return m;
    }
    // Null when nobody bears the name. The tests use the result unchecked, so they call this only
    // once the first step has brought the characters in.
    CharacterStateControl* Find(const std::string& name) {
        for (CharacterStateControl* c : world().FindObjectsOfType<CharacterStateControl>(true))
            if (c->gameObject()->name == name) return c;
        return nullptr;
    }
    // Steps until `count` turns have started (or the level ended).
    bool RunTurns(size_t count, int maxFrames = 20000) {
        // The count is the total since the journal was last cleared, not a number of further
        // turns: RunTurns(1) followed by RunTurns(5) stops at the fifth start. It also succeeds
        // when the level ends early, so callers compare the starts as well.
        return StepUntil(
            [&] { return TurnJournal::With("start:").size() >= count || harness->master->levelEnded(); },
            maxFrames);
    }
    // The entries come back without their prefix, as "0:Player10".
    static std::vector<std::string> Starts() { return TurnJournal::With("start:"); }
    static std::vector<std::string> Starts(size_t count) {
        std::vector<std::string> all = Starts();
        // More turns than asked for may have started by the time the stepping stops; the surplus
        // is cut off, while a shorter list stays short and fails the comparison.
        all.resize(std::min(all.size(), count));
        return all;
    }

    std::unique_ptr<testing_support::LevelHarness> harness;
    engine::LogCapture log;
};

TEST_F(MasterControlTest, FirstPassKeepsPlacementOrderThenRoundsSortByAgility) {
    auto slowEnemy = RegisterScriptedEnemy("SlowEnemy", 5);
    auto player = RegisterScriptedPlayer("Player10", 10);
    auto fastEnemy = RegisterScriptedEnemy("FastEnemy", 20);
    auto fastPlayer = RegisterScriptedPlayer("Player20", 20, game::PlayerType::Wolf);
    StartLevel({slowEnemy, player, fastEnemy, fastPlayer});
    // Four characters over three passes.
    ASSERT_TRUE(RunTurns(12));
    std::vector<std::string> expected = {
        "0:SlowEnemy", "0:Player10",  "0:FastEnemy", "0:Player20",   // the first pass: order of placement
        "1:Player20",  "1:FastEnemy", "1:Player10",  "1:SlowEnemy",  // agility; on a tie the player first
        "2:Player20",  "2:FastEnemy", "2:Player10",  "2:SlowEnemy"};
    EXPECT_EQ(Starts(12), expected);
    // At the twelfth start two rounds are complete and eleven turns are over; the twelfth has only
    // begun.
    EXPECT_EQ(harness->objective->roundsSeen, 2);
    EXPECT_EQ(harness->objective->turnsSeen, 11);
}

TEST_F(MasterControlTest, FirstTurnBiasPlayersAppliesToTheFirstSortOnly) {
    auto enemy = RegisterScriptedEnemy("QuickEnemy", 25);
    auto player = RegisterScriptedPlayer("SlowPlayer", 3);
    MasterControl* m = StartLevel({enemy, player});
    // Set between loading and the first step. The first pass still keeps the placement order; the
    // bias works on the sort after it, where the player with agility 3 goes ahead of the enemy
    // with 25. The sort for round 2 goes by agility again.
    game::TutorialControl::instance()->customTurnOrder =
        game::TutorialControl::CustomTurnOrder::FirstTurnBiasPlayers;
    ASSERT_TRUE(RunTurns(6));
    EXPECT_EQ(Starts(), (std::vector<std::string>{"0:QuickEnemy", "0:SlowPlayer", "1:SlowPlayer",
                                                  "1:QuickEnemy", "2:QuickEnemy", "2:SlowPlayer"}));
    EXPECT_TRUE(m->turnLoopRunning());
}

TEST_F(MasterControlTest, StartUpRunsPreMissionActivitiesStartCardCameraAndExitsInOrder) {
    MasterControl* m = StartLevel({RegisterScriptedPlayer("Starter", 10)});
    // Undoes the zero set by StartLevel, since this test watches the card.
    m->uiTransitionGameBegins->displaySeconds = 0.5f;
    auto* pre = harness->AddActivity("preMission");
    // Ten frames, long enough to see that the card stays closed while the activity runs.
    pre->frames = 10;
    harness->level->preLevelActivities = {pre};
    Step();  // scene start: InitGame up to the pre-mission activities
    EXPECT_EQ(TurnJournal::With("activity:"), std::vector<std::string>{"preMission"});
    EXPECT_EQ(m->currLevelControl.get(), harness->level);
    // The characters have joined the turn list before the pre-mission activities are over, though
    // none may act yet.
    EXPECT_EQ(m->characterTurnList.size(), 1u);
    EXPECT_FALSE(m->uiTransitionGameBegins->isActivated());
    ASSERT_TRUE(StepUntil([&] { return m->uiTransitionGameBegins->isActivated(); }, 100));
    EXPECT_TRUE(Starts().empty()) << "no turn while the start card shows";
    ASSERT_TRUE(RunTurns(1, 200));
    // The activity takes 10/64 s and the card 0.5 s, together about 0.656 s. The upper bound of
    // 0.8 s leaves some nine frames for the steps in between.
    EXPECT_GT(m->levelStartTime, 0.5f + 10.0f / 64) << "the clock when the card completed";
    EXPECT_LT(m->levelStartTime, 0.8f);
    EXPECT_EQ(game::CameraAnimControl::instance()->animation(), "CameraIntro");
    EXPECT_FALSE(log.ContainsSubstring("Scenes/Puzzle")) << "the scene file loads cleanly";
    EXPECT_TRUE(m->uiTransitionGame->isActivated());
}

TEST_F(MasterControlTest, AnEmptyTurnListOpensTheHudButStartsNoTurn) {
    MasterControl* m = StartLevel({});
    // More than three seconds at 64 frames a second, ample for start-up; whatever has not started
    // by then is not going to.
    Step(200);
    EXPECT_TRUE(log.Contains("Starting a game with no characters in the turn list?"));
    EXPECT_TRUE(m->uiTransitionGame->isActivated());
    EXPECT_TRUE(Starts().empty());
    EXPECT_FALSE(m->turnLoopRunning());
}

TEST_F(MasterControlTest, LevelPathComesFromTheSaveWithLevel0AsTheDefault) {
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved path" : "empty save");
        worldPtr.reset();
        worldPtr = std::make_unique<engine::World>();
        log.Clear();
        std::string path = saved ? "Prefabs/LevelData/Test/SavedLevel" : MasterControl::kDefaultLevelResource;
        // Templates stay registered beyond a single world, and the default level may exist
        // already, so a plain one is made only where the path is empty.
        if (!engine::TemplateLoader::Exists(path)) {
            engine::TemplateBuilder b(saved ? "SavedLevel" : "Level0");
            b.root()->AddComponent<game::LevelControl>();
            b.Register(path);
        }
        // Written to the save before the scene loads, because start-up reads the path from there.
        game::SaveControl::instance()->SetCurrentLevelControlResource(saved ? path : "");
        ASSERT_TRUE(world().LoadScene("Puzzle"));
        MasterControl* m = MasterControl::instance();
        // Shortens the start so that two steps are enough to have the level in place.
        m->debugFastStart = true;
        Step(2);
        ASSERT_TRUE(m->currLevelControl);
        // The level object bears the template's plain name, without the "(Clone)" that a spawned
        // scenery gets.
        EXPECT_EQ(m->currLevelControl->gameObject()->name, saved ? "SavedLevel" : "Level0");
        // The message belongs to the fallback alone: it must appear without a saved path and stay
        // away with one.
        EXPECT_EQ(log.Contains("Starting Puzzle scene without levelResource data saved, loading first level"),
                  !saved);
    }
}

// The saved level can come from an imported export string: a template outside the level folder is never
// played, even one that holds a level definition.
TEST_F(MasterControlTest, ASavedLevelOutsideTheLevelFolderIsRefusedAndCleared) {
    engine::TemplateBuilder elsewhere("Elsewhere");
    // Holds a proper level definition, so only its path can be the ground for refusing it.
    elsewhere.root()->AddComponent<game::LevelControl>();
    elsewhere.Register("Prefabs/Test/Elsewhere");
    // In order: a real template elsewhere, a path that starts in the folder but climbs out of it,
    // the folder with no name after it, a neighbour whose name merely begins the same, and an
    // absolute file path. A comparison of the first characters would let the second and third
    // through, and the fourth too if it left out the slash.
    for (std::string path : {"Prefabs/Test/Elsewhere", "Prefabs/LevelData/../Test/Elsewhere",
                             "Prefabs/LevelData/", "Prefabs/LevelDataX/Level0", "/etc/passwd"}) {
        SCOPED_TRACE(path);
        worldPtr.reset();
        worldPtr = std::make_unique<engine::World>();
        log.Clear();
        game::SaveControl::instance()->SetCurrentLevelControlResource(path);
        ASSERT_TRUE(world().LoadScene("Puzzle"));
        MasterControl::instance()->debugFastStart = true;
        Step(2);
        // No level is put in its place during this start: the scene stays without one and no turn
        // loop begins.
        EXPECT_FALSE(MasterControl::instance()->currLevelControl);
        EXPECT_TRUE(log.Contains(fmt::format(
            "MasterControl: '{}' names no level under 'Prefabs/LevelData/'; the level cannot start", path)));
        // With the path gone from the save, the next start takes the default level instead of
        // being refused again.
        EXPECT_EQ(game::SaveControl::instance()->currentLevelControlResource(), "");
        EXPECT_FALSE(MasterControl::instance()->turnLoopRunning());
    }
}

// A saved level that cannot load would stop the game at it on every launch; it is cleared with a warning.
TEST_F(MasterControlTest, ASavedLevelThatCannotLoadIsClearedFromTheSave) {
    // One whose definition is gone, and one whose board is too large to load.
    engine::TemplateBuilder huge("HugeBoard");
    auto* level = huge.root()->AddComponent<game::LevelControl>();
    engine::SceneObject* boardObject = huge.AddChild(huge.root(), "Board");
    // The board has to be linked to the level by hand; it is what makes the level read its text.
    level->gameFieldRef = boardObject->AddComponent<game::GameField>();
    // One line of 300 cells and 300 lines of a single cell: a text of 901 characters that still
    // spans 300 columns and 301 rows.
    std::string text = std::string(300, 'A') + "\n";
    for (int row = 0; row < 300; ++row) text += "A\n";
    level->levelTextResource = harness->WriteLevel("Huge", text);
    huge.Register("Prefabs/LevelData/Test/HugeBoard");
    // The first path is inside the level folder but was never registered, so it passes the check
    // of the folder and fails only at loading.
    for (std::string path : {"Prefabs/LevelData/Test/Gone", "Prefabs/LevelData/Test/HugeBoard"}) {
        SCOPED_TRACE(path);
        worldPtr.reset();
        worldPtr = std::make_unique<engine::World>();
        log.Clear();
        game::SaveControl::instance()->SetCurrentLevelControlResource(path);
        ASSERT_TRUE(world().LoadScene("Puzzle"));
        MasterControl::instance()->debugFastStart = true;
        Step(2);
        // Both kinds of failure must end alike, with an empty save and no turn loop, although the
        // second one gets as far as creating the level.
        EXPECT_EQ(game::SaveControl::instance()->currentLevelControlResource(), "");
        EXPECT_TRUE(log.Contains(fmt::format(
            "MasterControl: the saved level '{}' cannot be loaded; it is cleared from the save", path)));
        EXPECT_FALSE(MasterControl::instance()->turnLoopRunning());
    }
    // The log is cleared at the start of each pass, so this reads the lines of the oversized board
    // only.
    EXPECT_TRUE(log.ContainsSubstring("Huge"));
}

TEST_F(MasterControlTest, NewcomersDuringARoundActRightAfterTheCurrentCharacter) {
    // The newcomers' agility of 1 would put them at the end of any sorted round, so an early turn
    // can only come from the place where they were inserted.
    auto a = RegisterScriptedPlayer("A", 10), b = RegisterScriptedEnemy("B", 10),
         c = RegisterScriptedEnemy("C", 10);
    auto n = RegisterScriptedEnemy("N", 1), last = RegisterScriptedEnemy("L", 1);
    StartLevel({a, b, c});
    Step();
    auto* pop = harness->population;
    // A acts again in every round, and the flag keeps it from placing N twice. It is held by a
    // shared pointer because a lambda's own copies are constant, and so that copies of the script
    // share one flag.
    ScriptOf(Find("A"))->onTurn = [pop, n, done = std::make_shared<bool>(false)](CharacterStateControl*) {
        if (!*done) pop->Place({n, 0, 1, false});
        *done = true;
    };
    // C is the last entry of the pass, the edge case: its newcomer must still act before the round
    // counts as over.
    ScriptOf(Find("C"))->onTurn = [pop, last, done = std::make_shared<bool>(false)](CharacterStateControl*) {
        if (!*done) pop->Place({last, 1, 1, false});
        *done = true;
    };
    ASSERT_TRUE(RunTurns(6));
    // N arrives after A; L, added during the last entry's turn, goes to the front and still acts next.
    EXPECT_EQ(Starts(6), (std::vector<std::string>{"0:A", "0:N", "0:B", "0:C", "0:L", "1:A"}));
    // Arrivals are noted apart from turns; each newcomer arrives once, in the order placed.
    EXPECT_EQ(TurnJournal::With("spawn:"), (std::vector<std::string>{"N", "L"}));
}

TEST_F(MasterControlTest, ACharacterKilledInItsOwnTurnIsFollowedByANewcomerThenTheNextOne) {
    auto k = RegisterScriptedEnemy("K", 10), b = RegisterScriptedEnemy("B", 10),
         a = RegisterScriptedPlayer("A", 10);
    auto n = RegisterScriptedEnemy("N", 1);
    MasterControl* m = StartLevel({k, b, a});
    Step();
    auto* pop = harness->population;
    // The turn runs on for a few frames after the death, so the master control has to cope with a
    // current character that has already left the list.
    ScriptOf(Find("K"))->turnFrames = 5;
    // Health and state are set before the death is reported, and the newcomer is placed only after
    // that, when K's place in the list has already gone.
    ScriptOf(Find("K"))->onTurn = [m, pop, n](CharacterStateControl* self) {
        self->currHealth = 0;
        self->state = CharacterStateControl::State::Killed;
        m->CharacterKilled(self, true);
        pop->Place({n, 0, 1, false});
    };
    ASSERT_TRUE(RunTurns(6));
    // N steps in where K stood, and B is not skipped. Round 1 is sorted again: A and B tie at 10
    // and the player goes first.
    EXPECT_EQ(Starts(6), (std::vector<std::string>{"0:K", "0:N", "0:B", "0:A", "1:A", "1:B"}));
    EXPECT_EQ(m->charactersKilled.size(), 1u);
}

TEST_F(MasterControlTest, TurnAndRoundActivitiesRunInTheirPasses) {
    auto a = RegisterScriptedPlayer("A", 10), b = RegisterScriptedEnemy("B", 5);
    MasterControl* m = StartLevel({a, b});
    Step();
    auto* late = harness->AddActivity("late");
    auto* first = harness->AddActivity("first");
    first->frames = 3;
    // Registers another activity while the queue is being worked through. It must neither be lost
    // nor wait for the next turn: it runs in a further pass, after the conversation and the
    // mid-level activity.
    first->onStart = [m, late] { m->RegisterTurnCompleteActivity(late); };
    auto* round = harness->AddActivity("round");
    auto* always = harness->AddActivity("always");
    auto* mid = harness->AddActivity("mid");
    auto* conversation = harness->AddActivity("conversation");
    // These two lists belong to the level and are not used up: they run after every turn, the
    // conversation first.
    harness->level->midLevelActivities = {mid};
    harness->level->midTurnConversations = game::LevelControl::ActivityList{conversation};
    // Registered for one use each, at the end of the next turn and of the next round. The
    // NeverClear kind stays for every round.
    m->RegisterTurnCompleteActivity(first);
    m->RegisterRoundCompleteActivity(round);
    m->RegisterRoundCompleteActivity_NeverClear(always);
    // Listed twice in the queue and started twice: registration allows duplicates.
    m->RegisterRoundCompleteActivity_NeverClear(always);

    // Two characters, so the fifth start opens round 2 and both round ends lie within the record.
    ASSERT_TRUE(RunTurns(5));
    std::vector<std::string> order;
    for (const auto& e : TurnJournal::entries())
        if (e.rfind("start:", 0) == 0 || e.rfind("activity:", 0) == 0) order.push_back(e);
    // After A's first turn come the registered activity, the level's two and then the late one.
    // The end of round 0 adds the single round activity and the permanent one twice; the end of
    // round 1 has only the permanent pair.
    std::vector<std::string> expected = {"start:0:A",
                                         "activity:first",
                                         "activity:conversation",
                                         "activity:mid",
                                         "activity:late",
                                         "start:0:B",
                                         "activity:conversation",
                                         "activity:mid",
                                         "activity:round",
                                         "activity:always",
                                         "activity:always",
                                         "start:1:A",
                                         "activity:conversation",
                                         "activity:mid",
                                         "start:1:B",
                                         "activity:conversation",
                                         "activity:mid",
                                         "activity:always",
                                         "activity:always",
                                         "start:2:A"};
    EXPECT_EQ(order, expected);
    // The lists for single use are empty after their run, while the permanent one still holds both
    // of its entries.
    EXPECT_TRUE(m->turnCompleteActivities.empty());
    EXPECT_TRUE(m->roundCompleteActivities.empty());
    EXPECT_EQ(m->roundCompleteActivities_neverClear.size(), 2u);
}

TEST_F(MasterControlTest, RoundEndRepopulationSpawnsEveryNewcomerBeforeTheNextRound) {
    auto a = RegisterScriptedPlayer("A", 10), b = RegisterScriptedEnemy("B", 5);
    auto n1 = RegisterScriptedEnemy("N1", 1), n2 = RegisterScriptedEnemy("N2", 1),
         n3 = RegisterScriptedEnemy("N3", 1);
    MasterControl* m = StartLevel({a, b});
    // Two waves, asked for one after the other: N1 and N2 together, then N3.
    harness->population->reinforcements = {{{n1, 0, 1, false, 3}, {n2, 1, 1, false}}, {{n3, 2, 1, false, 2}}};
    bool allSpawnedAtRoundOne = false;
    // The check runs inside the event, at the very moment round 1 opens; looked at after RunTurns,
    // a late arrival could have caught up unnoticed.
    m->turnStartedEvents.Add([&](CharacterStateControl*) {
        if (m->roundCount == 1)
            allSpawnedAtRoundOne = Find("N1")->isSpawned && Find("N2")->isSpawned && Find("N3")->isSpawned;
    });
    Step();
    ASSERT_TRUE(RunTurns(3));
    EXPECT_TRUE(allSpawnedAtRoundOne);
    // Each newcomer is inserted after the current (last) entry, so at the front; each arrival is waited for.
    std::vector<std::string> order;
    for (const auto& e : TurnJournal::entries())
        if (e.rfind("start:", 0) == 0 || e.rfind("spawn:", 0) == 0 || e.rfind("repopulate:", 0) == 0)
            order.push_back(e);
    // Between turns the level is asked once for newcomers. After the last turn it is asked for the
    // round instead, again and again until it has none: the third "repopulate:round" brings
    // nobody, and only then does round 1 start. N3 is asked for only after N2 and N1 have arrived.
    std::vector<std::string> expected = {"repopulate:turn",  "start:0:A",        "repopulate:turn",
                                         "start:0:B",        "repopulate:round", "spawn:N2",
                                         "spawn:N1",         "repopulate:round", "spawn:N3",
                                         "repopulate:round", "start:1:A"};
    EXPECT_EQ(order, expected);
    // The two from the start and the three newcomers.
    EXPECT_EQ(m->characterTurnList.size(), 5u);
}

TEST_F(MasterControlTest, TheLevelStatusIsAskedAfterEveryTurn) {
    // Each case changes one thing during B's turn and names the log line that must follow.
    struct Case {
        const char* name;
        std::function<void(MasterControl*, testing_support::TestObjective*)> decide;
        const char* message;
    };
    const Case cases[] = {
        {"failed", [](MasterControl*, testing_support::TestObjective* o) { o->failed = true; },
         "MasterControl: level failed"},
        {"completed", [](MasterControl*, testing_support::TestObjective* o) { o->completed = true; },
         "MasterControl: level completed"},
#ifdef VQZ_DEVELOPER_BUILD
        {"cheat", [](MasterControl* m, testing_support::TestObjective*) { m->debugNextTurnIsVictory = true; },
         "MasterControl: level completed"},
#endif
    };
    auto a = RegisterScriptedPlayer("A", 10), b = RegisterScriptedEnemy("B", 5),
         c = RegisterScriptedEnemy("C", 1);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        worldPtr.reset();
        worldPtr = std::make_unique<engine::World>();
        TurnJournal::Clear();
        log.Clear();
        MasterControl* m = StartLevel({a, b, c});
        auto* preVictory = harness->AddActivity("preVictory");
        // Activities that belong to a victory; the failed case must not start them.
        harness->level->preVictoryLevelActivities = {preVictory};
        int finished = 0;
        m->gameFinishedEvents.Add([&] { ++finished; });
        Step();
        auto* objective = harness->objective;
        // B is the second of three, so C, who never gets a turn, shows that the status is not left
        // until the round's end. The case is held by reference, which is fine as the array
        // outlives the level.
        ScriptOf(Find("B"))->onTurn = [m, objective, &k](CharacterStateControl*) { k.decide(m, objective); };
        ASSERT_TRUE(StepUntil([&] { return m->levelEnded(); }, 2000));
        // Runs on well past the end, so that a further turn or a second finished event would show
        // up below.
        Step(100);
        EXPECT_EQ(Starts(), (std::vector<std::string>{"0:A", "0:B"}))
            << "a decision mid-round ends the level at once";
        EXPECT_TRUE(log.Contains(k.message));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(preVictory->starts, std::string(k.name) == "failed" ? 0 : 1);
    }
}

TEST_F(MasterControlTest, DeathConversationsPlayAfterTheTurnWithTheHudHidden) {
    auto rose = RegisterScriptedPlayer("Rose", 10), e = RegisterScriptedEnemy("E", 5);
    MasterControl* m = StartLevel({rose, e});
    harness->level->levelDeathDialogueRose = {"Comic/Test/RoseDown"};
    Step();
    CharacterStateControl* roseLogic = Find("Rose");
    // Reported from E's turn, so the conversation has to wait for that turn to finish.
    ScriptOf(Find("E"))->onTurn = [m, roseLogic](CharacterStateControl*) {
        m->CharacterKilled(roseLogic, true);
    };
    auto* dialogue = game::DialogueController2::instance();
    ASSERT_TRUE(StepUntil([&] { return dialogue->dialoguePlaying; }, 500));
    EXPECT_EQ(dialogue->currentDialogue(), "Comic/Test/RoseDown");
    EXPECT_FALSE(m->uiTransitionGame->isActivated());
    // Close to a second with no input: the conversation stays open and the level must not be
    // decided meanwhile.
    Step(60);
    EXPECT_FALSE(m->levelEnded()) << "the level status waits for the conversations";
    // The missing file plays the error conversation, whose line waits for the player.
    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
    ASSERT_TRUE(StepUntil([&] { return m->levelEnded(); }, 50));
    // The queue is used up, so the same conversation cannot play again.
    EXPECT_TRUE(m->deathDialoguesToPlay.empty());
    EXPECT_TRUE(log.Contains("MasterControl: level failed")) << "no player is left";
}

TEST_F(MasterControlTest, TheRoundBannerShowsFromRoundTwoAndWaitsOnlyForAnEnemy) {
    for (bool enemyFirst : {false, true}) {
        SCOPED_TRACE(enemyFirst ? "enemy first" : "player first");
        worldPtr.reset();
        worldPtr = std::make_unique<engine::World>();
        TurnJournal::Clear();
        MasterControl* m = StartLevel(
            {RegisterScriptedPlayer("Hero", 10), RegisterScriptedEnemy("Foe", enemyFirst ? 20 : 5)});
        auto* banner = game::UITransitionRoundCounter::instance();
        banner->autoDeactivateTime = 1.0f;  // 64 frames
        std::vector<std::string> seen;
        std::vector<int64_t> frames;
        // Writes round, banner and number of activations in one string: "2+banner:1" means that
        // round 2 began with the banner still up, after its first activation.
        m->turnStartedEvents.Add([&](CharacterStateControl*) {
            seen.push_back(std::to_string(m->roundCount) + (banner->isShowing() ? "+banner:" : ":") +
                           std::to_string(banner->activationCount()));
            frames.push_back(engine::Time::frameCount());
        });
        // Two characters make six starts in rounds 0 to 2; the seventh opens round 3.
        ASSERT_TRUE(RunTurns(7));
        // Nothing in the first two passes; round 2 announces "Round 2" and holds only an enemy's turn.
        EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 5),
                  (std::vector<std::string>{"0:0", "0:0", "1:0", "1:0", enemyFirst ? "2:1" : "2+banner:1"}));
        // Entry 3 is the last turn of round 1 and entry 4 the first of round 2. Only an enemy is
        // held back for the banner's 64 frames; a player may act beneath it.
        EXPECT_EQ(frames[4] - frames[3] >= 64, enemyFirst);
        EXPECT_EQ(seen[6].back(), '2') << "and again at the next round";
        EXPECT_EQ(banner->shownRoundText(), "Round 3");
        EXPECT_EQ(banner->shownMessageText(), "objective status");
    }
}

TEST_F(MasterControlTest, ATurnBeginMessageShowsOnceAtTheNextRoundStart) {
    auto a = RegisterScriptedPlayer("A", 10), b = RegisterScriptedEnemy("B", 5);
    MasterControl* m = StartLevel({a, b});
    Step();
    auto* info = game::UISpecialInfo::instance();
    // Set during the very first turn. B's turn follows in the same round and must still begin
    // without the text.
    ScriptOf(Find("A"))->onTurn = [m](CharacterStateControl*) {
        if (m->roundCount == 0) m->SetTurnBeginMessage("Exit unlocked");
    };
    std::vector<std::string> shownAtStart;
    m->turnStartedEvents.Add(
        [&](CharacterStateControl*) { shownAtStart.push_back(info->isShowing() ? info->text() : ""); });
    ASSERT_TRUE(RunTurns(4));
    // Four starts: two in round 0 without the message, then both of round 1 with it, as its three
    // seconds outlast the short first turn.
    EXPECT_EQ(shownAtStart, (std::vector<std::string>{"", "", "Exit unlocked", "Exit unlocked"}));
    EXPECT_FLOAT_EQ(info->duration(), 3.0f);
    EXPECT_EQ(info->position(), game::UISpecialInfo::Position::Bottom);
    EXPECT_TRUE(m->startTurnMessage.empty());
    // Three seconds are 192 frames, so 400 are plenty. The turns that follow reach round 2, where
    // the message must not come back.
    ASSERT_TRUE(StepUntil([&] { return !info->isShowing(); }, 400));
    ASSERT_TRUE(RunTurns(6));
    EXPECT_FALSE(info->isShowing()) << "shown once only";
}

TEST_F(MasterControlTest, ADelayedPlayerMovesToTheEndAndActsAgainBeforeTheRoundEnds) {
    auto p = RegisterScriptedPlayer("Waiter", 10), a = RegisterScriptedEnemy("A", 5),
         b = RegisterScriptedEnemy("B", 1);
    MasterControl* m = StartLevel({p, a, b});
    Step();
    ScriptOf(Find("Waiter"))->onTurn = [m](CharacterStateControl* self) {
        // True when the waiter acts again after its delay and in all later rounds; it then takes a
        // plain turn of one frame. Without this it would go on delaying.
        if (m->roundCount > 0 || self->previouslyDelayedTurnTillLater) {
            testing_support::ScriptOf(self)->turnFrames = 1;
            return;
        }
        // Far longer than the test runs, so only the delay can end this turn.
        testing_support::ScriptOf(self)->turnFrames = 100000;
        m->StartRoutine(m->HandleTurnDelayedRoutine(), "HandleTurnDelayedRoutine");
    };
    // An enemy's turn cannot be delayed.
    ScriptOf(Find("A"))->onTurn = [m](CharacterStateControl*) {
        // The call must have no effect: A is not moved, and has one turn in round 0 like B.
        m->StartRoutine(m->HandleTurnDelayedRoutine(), "HandleTurnDelayedRoutine");
    };
    ASSERT_TRUE(RunTurns(1));
    EXPECT_EQ(harness->master->characterTurnList.back()->gameObject()->name, "Waiter");
    // The waiter has moved to the back, yet the turn passes to A, who stood behind it; nobody is
    // skipped by the move.
    EXPECT_EQ(m->nextCharacter()->gameObject()->name, "A") << "the next character is kept";
    ASSERT_TRUE(RunTurns(5));
    EXPECT_EQ(Starts(5), (std::vector<std::string>{"0:Waiter", "0:A", "0:B", "0:Waiter", "1:Waiter"}));
    // The delay must complete the turn exactly once; a second completion would leave this line in
    // the log.
    EXPECT_FALSE(log.Contains("MasterControl: a turn completion arrived while no turn was running; ignored"));
    EXPECT_EQ(game::UISpecialInfo::instance()->text(), "Turn delayed");
}

TEST_F(MasterControlTest, PauseAndOptions) {
    auto p = RegisterScriptedPlayer("Thinker", 10), e = RegisterScriptedEnemy("E", 5);
    MasterControl* m = StartLevel({p, e});
    Step();
    auto* thinker = Find("Thinker");
    // More frames than RunTurns will ever step, so the turn is still open when the options are.
    ScriptOf(thinker)->turnFrames = 100000;
    ASSERT_TRUE(RunTurns(1));
    auto* selection = thinker->GetComponent<game::SelectionControl>();
    int opened = 0, closed = 0;
    m->optionsOpenedEvents.Add([&] { ++opened; });
    m->optionsClosedEvents.Add([&] { ++closed; });
    // A hint with plenty of time left, which opening the options has to take off the screen.
    game::UISpecialInfo::instance()->ActivateThenHide("hint", 10, game::UISpecialInfo::Position::Top);

    m->OptionsOpened();
    // The second call must change nothing: one event, and one closing is enough to resume.
    m->OptionsOpened();
    EXPECT_EQ(opened, 1) << "opening twice does not pause twice";
    EXPECT_TRUE(m->isPaused);
    // Game time stands still, and the character's selection is paused separately.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(selection->isPaused());
    EXPECT_TRUE(m->uiTransitionOptions->isActivated());
    EXPECT_FALSE(game::UISpecialInfo::instance()->isShowing());

    // Both screens are closed by hand, so a HUD that is open afterwards was opened by
    // OptionsClosed.
    m->uiTransitionOptions->Deactivate();
    m->uiTransitionGame->Deactivate();
    m->OptionsClosed();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(m->isPaused);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(selection->isPaused());
    EXPECT_TRUE(m->uiTransitionGame->isActivated());
    // The player's panel comes back with the character whose turn was interrupted.
    EXPECT_EQ(m->uiTransitionGame->playerPanelCharacter(), thinker);
}

TEST_F(MasterControlTest, ReinitializingTheLevelRemovesEveryCharacterAndTheLevel) {
    MasterControl* m = StartLevel({RegisterScriptedPlayer("A", 10), RegisterScriptedEnemy("B", 5)});
    ASSERT_TRUE(RunTurns(2));
    m->ReinitializeLevel();
    // The list, the current character and the level reference are cleared within the call itself;
    // the objects are looked for only after the next step, which gives their destruction a frame
    // to take effect.
    EXPECT_TRUE(m->characterTurnList.empty());
    EXPECT_EQ(m->currCharacter(), nullptr);
    EXPECT_FALSE(m->currLevelControl);
    Step();
    EXPECT_TRUE(world().FindObjectsOfType<CharacterStateControl>(true).empty());
    EXPECT_EQ(world().Find("TestLevel"), nullptr);
}

TEST_F(MasterControlTest, QueriesOverTheTurnList) {
    auto p1 = RegisterScriptedPlayer("P1", 10), p2 = RegisterScriptedPlayer("P2", 10, game::PlayerType::Wolf);
    auto e1 = RegisterScriptedEnemy("E1", 5), e2 = RegisterScriptedEnemy("E2", 5);
    // Registered once and kept: templates outlive a single test, so a repeated run must not build
    // the crate again.
    if (!engine::TemplateLoader::Exists("Prefabs/Test/Scripted/Crate")) {
        engine::TemplateBuilder b("Crate");
        auto* crate = b.root()->AddComponent<game::DestructibleBarrierStateControl>();
        crate->maxHealth = 5;
        crate->createCharacterVisionIfNull = false;
        b.root()->AddComponent<game::PersistentStateControl>();
        b.Register("Prefabs/Test/Scripted/Crate");
    }
    MasterControl* m = StartLevel({p1, e1, "Prefabs/Test/Scripted/Crate", p2, e2});
    Step();
    // P1's turn never ends here, so the list cannot change between the queries, and it is still in
    // the order of placement.
    ScriptOf(Find("P1"))->turnFrames = 100000;
    ASSERT_TRUE(RunTurns(1));
    // Takes any kind of list, since the queries need not return the same type.
    auto names = [](const auto& list) {
        std::string out;
        for (auto* c : list) out += c->gameObject()->name + " ";
        return out;
    };
    auto* crate = Find("Crate");
    crate->currHealth = 0;  // dead, and hostile to nobody: still listed with every destructible
    EXPECT_EQ(names(m->GetActivePlayerControllers()), "P1 P2 ");
    EXPECT_EQ(names(m->GetActiveEnemyControllers()), "E1 E2 ");
    // The last argument asks for destructibles as well. They are added whatever their health and
    // whoever asks, while living characters have to be hostile to the one asking.
    EXPECT_EQ(names(m->GetActiveHostileCharacters(Find("E1"), false)), "P1 P2 ");
    EXPECT_EQ(names(m->GetActiveHostileCharacters(Find("E1"), true)), "P1 Crate P2 ");
    EXPECT_EQ(names(m->GetActiveHostileCharacters(crate, true)), "Crate ") << "the asking destructible too";
    // A dead player, unlike a dead destructible, drops out of the list of hostile characters.
    Find("P2")->currHealth = 0;
    EXPECT_EQ(names(m->GetActiveHostileCharacters(Find("E1"), false)), "P1 ");

    // P1 stands at column 0 and P2 at column 3 of row 0; a tie goes to the first in turn order.
    EXPECT_EQ(m->GetNearestPlayerToPosition({2.9f, 0, 0})->gameObject()->name, "P2");
    auto* p1Avatar = Find("P1")->characterModelRef.get();
    auto* p2Avatar = Find("P2")->characterModelRef.get();
    // Taken from the avatars' actual positions and not from the columns, so the two distances are
    // a true tie.
    engine::Vec3 middle = (p1Avatar->transform().position() + p2Avatar->transform().position()) * 0.5f;
    EXPECT_EQ(m->GetNearestPlayerToPosition(middle)->gameObject()->name, "P1");
    EXPECT_TRUE(m->CheckOverWatchActions(Find("P1")).empty()) << "no character here has an overwatch power";
}

}  // namespace
