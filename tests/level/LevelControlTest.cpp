// Tests of the level definition: set-up of board, party and enemies, the level status, objectives in display
// order, event fan-out, coins and gems, activity lists, and the Level0 content.
#include "level/LevelControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardContext.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "items/CollectibleControl.h"
#include "items/PickupCoin.h"
#include "level/EnvironmentControl.h"
#include "level/LevelRender.h"
#include "level/ManageEnemies.h"
#include "level/TurnLoop.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "scripting/LevelActivity.h"
#include "scripting/LevelActivityMidLevelConversation.h"
#include "scripting/MissionObjective.h"
#include "support/BoardFixture.h"
#include "support/FreshSave.h"

using namespace game;
using engine::LogCapture;
using engine::SceneObject;

namespace {
// One list takes the entries of the strategy, the objectives and the activities, so comparing it
// shows the order between them. It outlives a test, so SetUp empties it; a test that wants only
// later events clears it again after Init.
std::vector<std::string> journal;
}

// Records every call so tests can check who was told what, in which order.
class JournalPopulation : public ManageEnemies {
public:
    void Init() override { journal.push_back("population:init"); }
    // The flag picks the entry: a level that has just been set up is expected to write
    // "population:turn", while an end-of-round call would write "population:round".
    void PopulateEnemies(bool isEndOfRound) override {
        journal.push_back(isEndOfRound ? "population:round" : "population:turn");
    }
    void CharacterDamaged(CharacterStateControl*) override { journal.push_back("population:damaged"); }
};

class JournalObjective : public MissionObjective {
public:
    std::string label;
    // The two results are plain switches that a test flips. They are independent, so both can be
    // true at once, which the status test uses to find out which one is asked first.
    bool completed = false;
    bool failed = false;
    bool CheckIsCompleted() override { return completed; }
    bool CheckIsFailed() override { return failed; }
    std::string GetUIStatusUpdate() override { return label + " status"; }
    void CharacterDamaged(CharacterStateControl*) override { journal.push_back(label + ":damaged"); }
    void CharacterKilled(CharacterStateControl*) override { journal.push_back(label + ":killed"); }
    void PickedUpItem(PickupType type) override {
        journal.push_back(label + ":item:" + engine::EnumName(type));
    }
    void AddedAsNewPrimary() override { journal.push_back(label + ":primary"); }
};

class JournalLevelActivity : public LevelActivity {
public:
    std::string label;
    // Number of frames the activity waits between its start and end entries. With 0 the loop
    // awaits nothing, so both entries are written in the same resume.
    int frames = 0;
    engine::Routine StartActivity() override {
        journal.push_back("start:" + label);
        // Each pass suspends the routine until the next frame, so an activity with 2 frames writes
        // its end entry when it is resumed for the second time.
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        journal.push_back("end:" + label);
    }
    void CharacterDamaged(CharacterStateControl*, engine::Component*) override {
        journal.push_back(label + ":damaged");
    }
    void CharacterKilled(CharacterStateControl*) override { journal.push_back(label + ":killed"); }
};

VQZ_COMPONENT(JournalPopulation, game::ManageEnemies) {}
// The label is set on a template's component and read back from the instantiated copy, so a field
// that a test sets on the template belongs in this list too.
VQZ_COMPONENT(JournalObjective, game::MissionObjective) {
    VQZ_FIELDS(r, label, completed, failed);
}
VQZ_COMPONENT(JournalLevelActivity, game::LevelActivity) {
    VQZ_FIELDS(r, label, frames);
}

namespace {

// Two P tiles leave room for a roster of two on separate tiles. The tile (1, 1), which the
// hand-down test reads, lies just inside the border whichever row is counted first.
constexpr const char* kYard =
    "#######\n"
    "#E...E#\n"
    "#.....#\n"
    "#P...P#\n"
    "#######\n";

class LevelControlTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        journal.clear();
        testing_support::UseFreshSave(saveFolder() / "appdata");
        // The loop, the collectibles and the environment are made before any level and are not
        // passed to it. Tests later find loop->currLevelControl set and the collectibles
        // initialised, so the level's set-up has to find these objects in the world.
        loop = SceneObject::Create("Loop")->AddComponent<TurnLoop>();
        collectibles = SceneObject::Create("Collectibles")->AddComponent<CollectibleControl>();
        SceneObject::Create("Environment")->AddComponent<EnvironmentControl>();
        board = CreateBoardObject();
    }
    void TearDown() override {
        // The world goes first, while the preferences and the settings store that its objects may
        // use are still there. The app data folder is put back last, after the base fixture has
        // finished.
        worldPtr.reset();
        ZQPlayerPrefs::Unload();
        engine::StoredSettings::SetStore(nullptr);
        BoardFixture::TearDown();
        engine::Files::SetAppDataFolder({});
    }

    // Looks the instance up at each call and dereferences it unchecked, so it may be used only
    // while the world holds a save.
    SaveControl& save() { return *SaveControl::instance(); }

    // A level template of its own name: a strategy unless told otherwise, and the given objectives.
    engine::SceneObject* BuildLevel(const std::string& name, bool withStrategy = true) {
        // Assigning a new builder destroys the one before it, so don't keep pointers from an
        // earlier BuildLevel or AddObjective. A test that needs two levels instantiates the first
        // before building the second.
        builder = std::make_unique<engine::TemplateBuilder>(name);
        auto* level = builder->root()->AddComponent<LevelControl>();
        level->levelTextResource = WriteLevel(name, kYard);
        // The level's key equals its template name, so a test can address the level in the save by
        // that name, as the replay check does with "Lookups".
        level->levelNameKey = name;
        if (withStrategy) builder->root()->AddComponent<JournalPopulation>();
        return builder->root();
    }
    JournalObjective* AddObjective(const std::string& label, bool primary, bool secret = false) {
        // The order of these calls is the order of the components, which the display order test
        // depends on. The returned pointer belongs to the template: changing it after Instantiate
        // does not reach the level under test.
        auto* o = builder->root()->AddComponent<JournalObjective>();
        o->label = label;
        o->isPrimaryObjective = primary;
        o->secret = secret;
        return o;
    }
    LevelControl* Instantiate(const std::string& path) {
        SceneObject* tpl = builder->Register(path);
        SceneObject* made = engine::Instantiate(tpl);
        // The instance takes the template's plain name, so log texts that name the level can be
        // matched exactly.
        made->name = tpl->name;
        return made->GetComponent<LevelControl>();
    }
    LevelControl* SetUpLevel(const std::string& path) {
        // Instantiate runs neither Init nor SetupLevel. Tests that need no board or party stop
        // after Instantiate or after Init, and so start without players.
        LevelControl* level = Instantiate(path);
        level->Init();
        level->SetupLevel();
        return level;
    }
    std::vector<std::string> JournalWith(const std::string& fragment) const {
        // Returns copies of the entries that contain the fragment, in the order they were written;
        // no match gives an empty list.
        std::vector<std::string> out;
        for (const auto& j : journal)
            if (j.find(fragment) != std::string::npos) out.push_back(j);
        return out;
    }

    TurnLoop* loop = nullptr;
    CollectibleControl* collectibles = nullptr;
    GameField* board = nullptr;
    std::unique_ptr<engine::TemplateBuilder> builder;
};

TEST_F(LevelControlTest, AnEmptyRosterPlaysRoseAlone) {
    BuildLevel("EmptyRoster");
    AddObjective("win", true);
    // The capture has to exist before the set-up, since the fallback to a single player is
    // reported while the level is being set up.
    LogCapture log;
    LevelControl* level = SetUpLevel("Prefabs/Test/EmptyRoster");
    EXPECT_TRUE(log.Contains("Roster is empty.. Loading Blade Face by default."));
    ASSERT_EQ(level->players.size(), 1u);
    ASSERT_TRUE(level->players[0]);
    EXPECT_EQ(level->players[0]->playerType, PlayerType::Rose);
    ASSERT_TRUE(level->players[0]->characterFieldElement);
    EXPECT_TRUE(level->players[0]->characterFieldElement->allowPlayerSpawn);
    // Comparing the whole journal also shows that the strategy was initialised once, before its
    // first populate call, and that no objective was told anything during set-up.
    EXPECT_EQ(journal, (std::vector<std::string>{"population:init", "population:turn"}));
    EXPECT_TRUE(collectibles->initialised());
    EXPECT_EQ(loop->currLevelControl.get(), level);
}

TEST_F(LevelControlTest, TheRosterIsPlacedInOrderOnFreePlayerTiles) {
    save().SetCurrentLevelRoster({PlayerType::Wolf, PlayerType::Rose});
    BuildLevel("TwoPlayers");
    AddObjective("win", true);
    LevelControl* level = SetUpLevel("Prefabs/Test/TwoPlayers");
    ASSERT_EQ(level->players.size(), 2u);
    EXPECT_EQ(level->players[0]->playerType, PlayerType::Wolf);
    EXPECT_EQ(level->players[1]->playerType, PlayerType::Rose);
    EXPECT_NE(level->players[0]->characterFieldElement.get(), level->players[1]->characterFieldElement.get());
    ASSERT_EQ(loop->characterTurnList.size(), 2u);
    // The turn list holds the same objects as level->players, in the same order, so the first of
    // the roster also takes the first turn.
    EXPECT_EQ(loop->characterTurnList[0].get(), level->players[0].get());
    EXPECT_EQ(level->GetCharacterInfo().size(), 2u);
}

TEST_F(LevelControlTest, TheLevelHandsItsFactsDownBeforeTheBoardMakesItsTiles) {
    save().SetDifficulty(SaveControl::Difficulty::Easy);
    // The facts are written to the template's component before SetUpLevel registers and
    // instantiates it, so the new level already carries them when Init runs.
    auto* definition = BuildLevel("Facts")->GetComponent<LevelControl>();
    AddObjective("win", true);
    definition->manualSpawnCollectibleGrid = true;
    definition->justiceCoinAllocation = 5;
    definition->tutorialName = "FirstSteps";
    definition->neverAllowLiveHelp = true;
    SetUpLevel("Prefabs/Test/Facts");
    const BoardContext& facts = BoardContext::Current();
    EXPECT_TRUE(facts.easyMode);
    EXPECT_TRUE(facts.manualSpawnCollectibleGrid);
    EXPECT_EQ(facts.justiceCoinAllocation, 5);
    EXPECT_EQ(facts.tutorialName, "FirstSteps");
    EXPECT_TRUE(facts.neverAllowLiveHelp);
    // A tile takes the mode over when it is made. If the board were built before the level handed
    // its facts down, this tile would not know of the easy mode although the context above is
    // right.
    EXPECT_TRUE(board->GetElement(1, 1)->isEasyMode) << "the tiles are made after the hand-down";
}

TEST_F(LevelControlTest, LevelStatusRulesApplyInTheirOrder) {
    BuildLevel("Status");
    JournalObjective* primary = AddObjective("win", true);
    LevelControl* level = Instantiate("Prefabs/Test/Status");
    // SetupLevel is left out on purpose: the turn list stays empty, so the first status asked for
    // is the one of a level without players.
    level->Init();
    using S = LevelControl::LevelStatus;

    EXPECT_EQ(level->CheckLevelStatus(), S::LevelFailed) << "no player left";
    EXPECT_EQ(level->levelFailedReason, LevelFailReason::ALL_PLAYERS_KILLED);
    // The pointer from AddObjective is the template's component. The status reads the instance's
    // own objective, so the test switches to that one before setting its flags.
    primary = static_cast<JournalObjective*>(level->GetPrimaryObjective());
    primary->completed = true;
    primary->failed = true;
    // The turn list is still empty here, so completion outranks both a failed primary and the loss
    // of all players.
    EXPECT_EQ(level->CheckLevelStatus(), S::LevelCompleted) << "completion comes first";

    primary->completed = false;
    LogCapture log;
    EXPECT_EQ(level->CheckLevelStatus(), S::LevelFailed);
    EXPECT_TRUE(log.Contains("level failed because of : Status"));
    // No player is in the turn list now either, yet the reason is the primary: its failure is
    // checked before the players are.
    EXPECT_EQ(level->levelFailedReason, LevelFailReason::PRIMARY_FAILED);
    primary->failed = false;

    auto* alive = SceneObject::Create("Alive")->AddComponent<PlayerStateControl>();
    auto* fallen = SceneObject::Create("Fallen")->AddComponent<PlayerStateControl>();
    // One living player in the turn list is enough to leave the "no player left" case; from here
    // on only the deaths recorded in charactersKilled can decide.
    loop->characterTurnList.emplace_back(alive);
    EXPECT_EQ(level->CheckLevelStatus(), S::Playing);
    EXPECT_FALSE(level->isCompletedOrFailed());
    loop->charactersKilled.emplace_back(fallen);
    EXPECT_EQ(level->CheckLevelStatus(), S::Playing) << "a death counts only when every player must survive";
    level->allPlayersMustSurvive = true;
    EXPECT_EQ(level->CheckLevelStatus(), S::LevelFailed);
    EXPECT_EQ(level->levelFailedReason, LevelFailReason::PLAYER_KILLED);
}

TEST_F(LevelControlTest, DisplayOrderIsThePrimaryThenThreeVisibleOthers) {
    BuildLevel("Ordered");
    AddObjective("a", false);
    AddObjective("b", false, true);
    AddObjective("main", true);
    AddObjective("c", false);
    AddObjective("d", false, true);
    AddObjective("e", false);
    AddObjective("f", false);
    LevelControl* level = Instantiate("Prefabs/Test/Ordered");
    std::vector<std::string> labels;
    for (MissionObjective* o : level->GetOrderedMissionArray())
        labels.push_back(static_cast<JournalObjective*>(o)->label);
    // Seven objectives are declared as a, b, main, c, d, e, f. The primary moves to the front, the
    // secret b and d are passed over, and a, c and e fill the three places, so f is dropped.
    EXPECT_EQ(labels, (std::vector<std::string>{"main", "a", "c", "e"}))
        << "read from the components before Init";
    level->Init();
    EXPECT_EQ(level->GetPrimaryObjectiveStatusUpdate(), "main status");

    BuildLevel("NoPrimary");
    AddObjective("a", false);
    LevelControl* none = Instantiate("Prefabs/Test/NoPrimary");
    // Created after Instantiate and read before the status update is asked for, so the two errors
    // counted below come from the single GetOrderedMissionArray call.
    LogCapture log;
    EXPECT_TRUE(none->GetOrderedMissionArray().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(none->GetPrimaryObjectiveStatusUpdate(), "");
}

TEST_F(LevelControlTest, SwappingThePrimaryRemovesEveryOldPrimary) {
    BuildLevel("Swap");
    AddObjective("one", true);
    AddObjective("side", false);
    AddObjective("two", true);
    LevelControl* level = Instantiate("Prefabs/Test/Swap");
    level->Init();
    auto* replacement = level->gameObject()->AddComponent<JournalObjective>();
    // Label and flag are set before the swap because the swap calls AddedAsNewPrimary, which
    // writes the label into the journal.
    replacement->label = "new";
    replacement->isPrimaryObjective = true;
    level->SwapPrimaryObjective(replacement);
    // The level had "one", "side" and "two". Both old primaries go, the replacement takes index 0
    // and "side" moves to index 1.
    ASSERT_EQ(level->missionObjectives.size(), 2u);
    EXPECT_EQ(level->missionObjectives[0].get(), replacement);
    EXPECT_EQ(static_cast<JournalObjective*>(level->missionObjectives[1].get())->label, "side");
    // Only the swapped-in objective hears that it became the primary; those that were primary from
    // the start got no such call from Init.
    EXPECT_EQ(JournalWith(":primary"), (std::vector<std::string>{"new:primary"}));
}

TEST_F(LevelControlTest, EventsReachStrategyObjectivesAndActivitiesInThatOrder) {
    BuildLevel("FanOut");
    AddObjective("goal", true);
    auto* activity = builder->root()->AddComponent<JournalLevelActivity>();
    activity->label = "watch";
    builder->root()->GetComponent<LevelControl>()->midLevelActivities.emplace_back(activity);
    LevelControl* level = Instantiate("Prefabs/Test/FanOut");
    level->Init();
    // Drops the "population:init" entry from Init, so that the comparison below holds nothing but
    // the two events.
    journal.clear();
    auto* victim = SceneObject::Create("Victim")->AddComponent<EnemyStateControl>();
    level->CharacterDamaged(victim, nullptr);
    level->CharacterKilled(victim);
    // The kill has no population entry because JournalPopulation does not override
    // CharacterKilled, so the strategy's place at the front is shown by the damage event alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"population:damaged", "goal:damaged", "watch:damaged",
                                                 "goal:killed", "watch:killed"}));
}

TEST_F(LevelControlTest, CoinsAreCountedAfterTheObjectivesHear) {
    BuildLevel("Coins");
    AddObjective("goal", true);
    LevelControl* level = Instantiate("Prefabs/Test/Coins");
    level->Init();
    level->PickedUpItem(PickupType::Coin_Large);
    level->PickedUpItem(PickupType::Coin);
    level->PickedUpItem(PickupType::EvilGem);
    // Three items reach the objective but only two are coins: the gem passes through PickedUpItem
    // without changing the count.
    EXPECT_EQ(level->coinsPickedUpThisLevel, PickupCoin::coinValueLarge + PickupCoin::coinValueSmall);
    EXPECT_EQ(JournalWith(":item:").size(), 3u);
}

TEST_F(LevelControlTest, TheFirstGemOfTheSaveQueuesItsConversationOnce) {
    BuildLevel("Gems");
    AddObjective("goal", true);
    LevelControl* level = Instantiate("Prefabs/Test/Gems");
    level->Init();
    GemInfo gem;
    gem.gemColour = GemColour::Red;
    level->GemPickedUp(gem);
    // The same gem again: both pickups are kept for the level's result, but the second queues no
    // further conversation because the save already has the flag.
    level->GemPickedUp(gem);
    EXPECT_EQ(level->gemsPickedUpThisLevel.size(), 2u);
    ASSERT_TRUE(level->midTurnConversations);
    ASSERT_EQ(level->midTurnConversations->size(), 1u);
    auto* conversation =
        dynamic_cast<LevelActivityMidLevelConversation*>(level->midTurnConversations->front().get());
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->conversationFile, "Comic/Ch1/0.00.A");
    EXPECT_FLOAT_EQ(conversation->delay, 1.0f);
    EXPECT_TRUE(conversation->yieldToActivity);
    EXPECT_EQ(conversation->gameObject()->name, "MidTurnConversation");
    EXPECT_EQ(conversation->gameObject()->parent(), level->gameObject());
    EXPECT_TRUE(save().HasDoneGemsPickupConvo());
    // The flag must have reached the stored preferences as well as memory. It is searched for as a
    // piece of text because the string under this key can hold other flags too.
    EXPECT_NE(ZQPlayerPrefs::GetString(SaveControl::masterBoolKey(), "").find("DONE_GEMS_INTRO!1"),
              std::string::npos);
}

TEST_F(LevelControlTest, ActivitiesThatDoNotYieldLetTheNextStartAtOnce) {
    BuildLevel("Activities");
    AddObjective("goal", true);
    LevelControl* tpl = builder->root()->GetComponent<LevelControl>();
    struct Spec {
        const char* label;
        int frames;
        bool yield;
    } specs[] = {{"a", 3, false}, {"b", 2, true}, {"c", 0, true}};
    for (const Spec& spec : specs) {
        auto* a = builder->root()->AddComponent<JournalLevelActivity>();
        a->label = spec.label;
        a->frames = spec.frames;
        a->yieldToActivity = spec.yield;
        tpl->preLevelActivities.emplace_back(a);
    }
    LevelControl* level = Instantiate("Prefabs/Test/Activities");
    engine::RoutineHandle run = level->StartRoutine(level->ActivateAndWaitForPreMissionActivities());
    // No frame has been stepped yet: the routine runs inside StartRoutine up to its first wait,
    // which is the one for "b".
    EXPECT_EQ(journal, (std::vector<std::string>{"start:a", "start:b"}));
    ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }, 10));
    EXPECT_EQ(journal, (std::vector<std::string>{"start:a", "start:b", "end:b", "start:c", "end:c"}))
        << "the list is done while the activity that does not yield still runs";
    // More frames than "a" has left, so its end entry must be the last one by now.
    Step(3);
    EXPECT_EQ(journal.back(), "end:a");
}

TEST_F(LevelControlTest, BrokenLevelTemplatesAreLoggedAndPlayOnSafely) {
    // This level lacks both a strategy and an objective. The default player is still placed, which
    // is why players[0] can be used further down.
    BuildLevel("NoStrategy", false);
    LogCapture log;
    LevelControl* level = SetUpLevel("Prefabs/Test/NoStrategy");
    EXPECT_TRUE(
        log.Contains("Each level control needs an accompanying levelcontrolmanageenemies component!"));
    EXPECT_TRUE(log.ContainsSubstring("NoStrategy: no enemy population strategy"));
    EXPECT_TRUE(log.ContainsSubstring("NoStrategy: the level has no primary objective"));
    level->RepopulateLevel(true);
    level->CharacterDamaged(level->players[0].get(), nullptr);
    // RepopulateLevel counts the turn even though there is no strategy to call.
    EXPECT_EQ(level->turnCount, 1);
    // A missing primary neither completes nor fails the level, so the living player keeps it in
    // play.
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::Playing);
}

TEST_F(LevelControlTest, BrokenPlayerTemplatesAreReportedWithTheirPath) {
    engine::TemplateBuilder broken("ServitorPlayerControl");
    // The template has two faults at once, no PersistentStateControl and a maxHealth left at 0.
    // Both must be reported, and the player is returned all the same.
    auto* logic = broken.root()->AddComponent<PlayerStateControl>();
    logic->playerType = PlayerType::Servitor;
    broken.Register("Prefabs/PlayerControl/ServitorPlayerControl");
    LogCapture log;
    PlayerStateControl* made = LevelControl::InstantiatePlayer(PlayerType::Servitor, false);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(
        log.Contains("Prefabs/PlayerControl/ServitorPlayerControl: the character template has no "
                     "PersistentStateControl"));
    EXPECT_TRUE(
        log.Contains("Prefabs/PlayerControl/ServitorPlayerControl: the character template has maxHealth 0"));
    // A type without a player gives null, unlike the faulty template above, which still gives an
    // object.
    EXPECT_EQ(LevelControl::InstantiatePlayer(PlayerType::Undefined, false), nullptr);
    EXPECT_FALSE(LevelControl::PlayerResourcePathAR(PlayerType::Servitor));
}

TEST_F(LevelControlTest, LookupsOfExitsDialoguesAndReplays) {
    BuildLevel("Lookups");
    AddObjective("goal", true);
    LevelControl* level = Instantiate("Prefabs/Test/Lookups");
    // With no exit points in the level there is nothing to choose, so the result is null.
    EXPECT_EQ(level->GetNearestExitRunToPoint({}), nullptr);
    SceneObject* west = SceneObject::Create("West");
    SceneObject* east = SceneObject::Create("East");
    west->transform().SetPosition({-2, 0, 0});
    east->transform().SetPosition({2, 0, 0});
    level->exitPointRunToPositions = {west, east};
    EXPECT_EQ(level->GetNearestExitRunToPoint({0, 0, 0}), &west->transform()) << "ties go to the first";
    // From x = 1 the east point is 1 away and the west point 3, so the later entry wins when it is
    // strictly nearer.
    EXPECT_EQ(level->GetNearestExitRunToPoint({1, 0, 0}), &east->transform());

    // A type without its own dialogue list and a type whose list is empty both give an empty
    // result; filling Rose's list changes the answer for her.
    EXPECT_FALSE(level->GetGameOverDialogue(PlayerType::Servitor));
    EXPECT_FALSE(level->GetGameOverDialogue(PlayerType::Rose));
    level->levelDeathDialogueRose = {"Comic/RoseDown"};
    EXPECT_EQ(level->GetGameOverDialogue(PlayerType::Rose), "Comic/RoseDown");

    // The level has to be marked complete before Init, because it is Init that recognises the
    // replay and clears the custom scene.
    save().SetLevelComplete("Lookups", false);
    level->customPostLevelSuccessScene = "Epilogue";
    level->Init();
    EXPECT_EQ(level->customPostLevelSuccessScene, "") << "a replay goes back to the map";
}

TEST_F(LevelControlTest, LevelZeroBuildsItsBoardPartyEnemiesAndScenery) {
    save().SetCurrentLevelRoster({PlayerType::Rose, PlayerType::Wolf});
    // This level comes from the game's own content through the loader, not from the fixture's
    // builder, so its board, enemies and objective are the real ones.
    SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/LevelData/Level0"));
    ASSERT_NE(made, nullptr);
    made->name = "Level0";
    auto* level = made->GetComponent<LevelControl>();
    LogCapture log;
    level->Init();
    level->SetupLevel();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(board->GameFieldCols(), 11);
    ASSERT_EQ(level->players.size(), 2u);
    int enemies = 0;
    for (const auto& c : loop->characterTurnList)
        if (auto* e = dynamic_cast<EnemyStateControl*>(c.get())) {
            ++enemies;
            EXPECT_EQ(e->characterType, CharacterType::Zozezi);
            EXPECT_TRUE(e->preSpawned);
        }
    EXPECT_EQ(enemies, 3);
    // Two party members and three enemies. The enemies counted above must be the only other
    // characters in the list.
    EXPECT_EQ(loop->characterTurnList.size(), 5u);
    EXPECT_EQ(loop->characterTurnList[0].get(), level->players[0].get())
        << "the party first, in roster order";
    ASSERT_TRUE(level->GetPrimaryObjective());
    EXPECT_EQ(level->GetPrimaryObjective()->GetSaveMissionName(), "Level0-ClearTheYard");
    EnvironmentControl* environment = EnvironmentControl::instance();
    ASSERT_TRUE(environment->levelRender);
    EXPECT_TRUE(environment->collectibleStaticMesh);
    EXPECT_EQ(engine::RenderSettings::Current().ambientSkyColor, environment->levelRender->ambientSkyColor)
        << "the scenery lights the world";
    // Rules out that the comparison above holds merely because both colours are plain white.
    EXPECT_NE(environment->levelRender->ambientSkyColor, engine::Color::white());
    EXPECT_TRUE(InventoryKeys::GetShardBucketInitialised(save(), "Level0"));
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::Playing);
}

}  // namespace
