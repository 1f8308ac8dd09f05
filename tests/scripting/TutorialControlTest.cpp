// Tests of the tutorial director: the guided-path and attack gates, live help, and the tutorial scripts
// against a recording stand-in for the level around them.
#include "scripting/TutorialControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/EnemyPathFinder.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "save/SaveControl.h"
#include "support/BoardFixture.h"
#include "support/FreshSave.h"
#include "support/ObjectiveSession.h"

namespace {

using game::CharacterStateControl;
using game::FieldElement;
using game::GameField;
using game::TutorialControl;
using State = TutorialControl::TutorialState;

// A level session that is also the tutorial's stage: it records what the scripts ask of the level, and its
// text boxes stay open until the test taps them.
class StageSession : public testing_support::ObjectiveSession, public game::TutorialStage {
public:
    std::vector<std::string> calls;
    std::vector<std::string> texts;
    Closed pendingTap;
    std::map<int, double> effectTimes;
    engine::Ref<CharacterStateControl> enemies[3];
    bool allSpawned = true;

    bool ShowTutorialText(TextBox, const std::string& text, const std::string&, Closed closed) override {
        texts.push_back(text);
        pendingTap = std::move(closed);
        return true;
    }
    void Tap() {
        if (auto tap = std::move(pendingTap)) tap();
    }
    void HideTutorialTexts() override { calls.push_back("hide texts"); }
    void BlockEnemyStatusPanel(bool blocked) override {
        if (!blocked) calls.push_back("enemy status free");
    }
    void EnablePanelAndTurnList() override { calls.push_back("panel and turn list"); }
    void RestoreOptionsButton() override { calls.push_back("options button"); }
    void ReleaseManualPlayerInfo() override { calls.push_back("player info"); }
    void FirePowerButtonEffect(int slot) override { effectTimes[slot] = engine::Time::time(); }
    CharacterStateControl* TutorialEnemy(int index) const override { return enemies[index].get(); }
    std::vector<engine::SceneObject*> litWhileDimmed;
    void TintBoard(engine::Color, bool, const std::vector<engine::SceneObject*>& lit) override {
        litWhileDimmed = lit;
    }
    bool TutorialEnemiesAllSpawned() const override { return allSpawned; }
};

// A move generator that always suggests the same tiles.
class FixedMove : public game::EnemyPathFinder {
public:
    TilePath move;
    TilePath GenerateMove() override { return move; }
};

class TutorialControlTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::Localization::SetLanguage("English");
        tutorial = engine::SceneObject::Create("Tutorial")->AddComponent<TutorialControl>();
    }
    void TearDown() override {
        testing_support::ForgetSave();
        BoardFixture::TearDown();
    }

    // A 5 x 3 board; the guided path "Walk" runs along the bottom row A-B-C-D from (0,0) to (3,0).
    GameField* GuidedBoard() {
        GameField* board = CreateBoard(
            ".....\n.....\n.....\nFOOTER\n10,PATH:Walk-0\n11,PATH:Walk-1\n12,PATH:Walk-2\n13,PATH:Walk-3\n");
        EXPECT_TRUE(tutorial->GetTutorialPath("Walk"));
        return board;
    }
    std::vector<FieldElement*> Tiles(GameField* board, std::initializer_list<std::pair<int, int>> cells) {
        std::vector<FieldElement*> out;
        for (auto [col, row] : cells) out.push_back(board->GetElement(col, row));
        return out;
    }
    StageSession* Stage() {
        if (!stage) stage = engine::SceneObject::Create("Level")->AddComponent<StageSession>();
        return stage;
    }

    TutorialControl* tutorial = nullptr;
    StageSession* stage = nullptr;
};

TEST_F(TutorialControlTest, ThePathGateTakesADragThatStartsAndEndsWhereTheGuidedPathDoes) {
    GameField* board = GuidedBoard();
    const auto guided = Tiles(board, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    struct Case {
        const char* what;
        std::vector<FieldElement*> drag;
        bool accepted;
    };
    const Case cases[] = {
        {"short of the end", Tiles(board, {{0, 0}, {1, 0}, {2, 0}}), false},
        {"backwards", Tiles(board, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}), false},
        {"another end", Tiles(board, {{0, 0}, {1, 1}, {2, 1}, {3, 1}}), false},
        {"nothing", {}, false},
        {"a detour between the ends", Tiles(board, {{0, 0}, {1, 1}, {2, 1}, {3, 0}}), true},
    };
    tutorial->ActivateTutorialPath("Walk");
    for (const Case& c : cases) {
        ASSERT_EQ(tutorial->currentState, State::AWAITING_PATH) << c.what;
        EXPECT_EQ(tutorial->AcceptSelection(c.drag), c.accepted) << c.what;
        EXPECT_EQ(tutorial->canAdvanceTutorial, c.accepted) << c.what;
    }
    EXPECT_EQ(tutorial->currentState, State::DISABLED);
    EXPECT_TRUE(tutorial->currentTutorialPath.empty());
    EXPECT_TRUE(tutorial->AcceptSelection(Tiles(board, {{4, 2}, {4, 1}}))) << "an open gate takes any drag";

    EXPECT_TRUE(tutorial->SelectionMatchesPath(guided, "Walk"));
    EXPECT_FALSE(tutorial->SelectionMatchesPath(cases[4].drag, "Walk"));
    EXPECT_EQ(tutorial->GetValidPath(Tiles(board, {{3, 0}, {0, 0}, {2, 0}, {1, 0}})), "Walk");
    EXPECT_EQ(tutorial->GetValidPath(cases[4].drag), "");

    // Waiting for an attack (or an item) no path is taken.
    for (State waiting : {State::AWAITING_ATTACK, State::AWAITING_COLLECT_ITEM}) {
        tutorial->currentState = waiting;
        EXPECT_FALSE(tutorial->AcceptSelection(guided));
    }
}

TEST_F(TutorialControlTest, TheAttackGateTakesOnlyTheChosenTarget) {
    GameField* board = CreateBoard("...\n");
    auto* target = CreateStandingCharacter<game::EnemyStateControl>(board, "Target", 1, 0, 10);
    auto* other = CreateStandingCharacter<game::EnemyStateControl>(board, "Other", 2, 0, 10);
    EXPECT_TRUE(tutorial->AcceptAttack(other)) << "no gate yet";
    tutorial->ActivateTutorialTarget(target);
    EXPECT_FALSE(tutorial->AcceptAttack(other));
    EXPECT_FALSE(tutorial->canAdvanceTutorial);
    EXPECT_TRUE(tutorial->AcceptAttack(target));
    EXPECT_TRUE(tutorial->canAdvanceTutorial);
    tutorial->DeactivateTarget();
    EXPECT_EQ(tutorial->currentState, State::DISABLED);
    EXPECT_TRUE(tutorial->AcceptAttack(other));
}

TEST_F(TutorialControlTest, AGuidedPathTheLevelLacksIsLoggedAndTheNextDragIsTakenInItsPlace) {
    GameField* board = GuidedBoard();
    engine::LogCapture log;
    tutorial->ActivateTutorialPath("Tutorial9");
    EXPECT_TRUE(log.ContainsSubstring("none found with name: Tutorial9"));
    EXPECT_FALSE(tutorial->SelectionRoughlyMatchesPath(Tiles(board, {{0, 0}, {1, 0}}), "Tutorial9"));
    EXPECT_TRUE(tutorial->AcceptSelection(Tiles(board, {{4, 2}, {4, 1}})));
    EXPECT_TRUE(tutorial->canAdvanceTutorial) << "the script waiting for the path moves on";
    EXPECT_EQ(tutorial->currentState, State::DISABLED);
}

TEST_F(TutorialControlTest, LiveHelpIsDueAfterShortMovesByTheLengthOfTheSuggestedMove) {
    GameField* board = CreateBoard("......\n......\n");
    auto* hero = CreateStandingCharacter<game::PlayerStateControl>(board, "Hero", 0, 0, 10);
    auto* generator = hero->gameObject()->AddComponent<FixedMove>();
    Stage()->current = hero;
    auto drag = [&](int tiles) {
        std::vector<FieldElement*> path;
        for (int col = 0; col < tiles; ++col) path.push_back(board->GetElement(col, 0));
        return path;
    };
    struct Case {
        const char* what;
        int suggested;
        std::vector<int> drags;
        // Whether live help is due after each drag.
        std::vector<bool> due;
    };
    const Case cases[] = {
        {"a long suggestion: the first short drag", 6, {2}, {true}},
        {"a long suggestion: a middling drag", 6, {3, 4}, {false, false}},
        {"a 4-tile suggestion: the third short drag in a row", 4, {2, 1, 2}, {false, false, true}},
        {"a 3-tile drag restarts the count",
         4,
         {2, 2, 3, 2, 2, 2},
         {false, false, false, false, false, true}},
        {"a 5-tile drag ends live help for the level", 6, {5, 2, 2}, {false, false, false}},
        {"a short suggestion never calls for help", 2, {2, 2, 2, 2}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        tutorial->hasAlreadyDoneLiveHelp = false;
        tutorial->numTimesHasMovedOneTile = 0;
        generator->move.clear();
        for (int col = 0; col < c.suggested; ++col) generator->move.emplace_back(board->GetElement(col, 1));
        for (size_t i = 0; i < c.drags.size(); ++i) {
            tutorial->TestSelectionForLiveHelpActivate(drag(c.drags[i]));
            EXPECT_EQ(tutorial->showLiveHelp, c.due[i]) << c.what << ", drag " << i;
            if (tutorial->showLiveHelp) {
                EXPECT_EQ(tutorial->liveHelpPath.size(), size_t(c.suggested));
            }
        }
    }
}

TEST_F(TutorialControlTest, LiveHelpNeedsTheSaveSettingAndALevelThatAllowsIt) {
    testing_support::UseFreshSave(saveFolder() / "appdata");
    game::SaveControl* save = game::SaveControl::instance();
    ASSERT_TRUE(save);
    save->SetLiveHelpEnabled(false, false);
    tutorial->Init();
    EXPECT_FALSE(tutorial->liveHelpEnabled);
    save->SetLiveHelpEnabled(true, false);
    tutorial->Init();
    EXPECT_TRUE(tutorial->liveHelpEnabled);
}

TEST_F(TutorialControlTest, TheShownLiveHelpWaitsForBothTextsThenEndsForTheLevel) {
    GameField* board = CreateBoard("......\n");
    StageSession* level = Stage();
    level->current = CreateStandingCharacter<game::PlayerStateControl>(board, "Hero", 0, 0, 10);
    tutorial->showLiveHelp = true;
    tutorial->liveHelpPath = {board->GetElement(0, 0), board->GetElement(1, 0), board->GetElement(2, 0)};
    engine::RoutineHandle help = tutorial->StartRoutine(tutorial->TestForLiveHelpYield());
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(level->pendingTap); }, 64));
    EXPECT_EQ(level->texts.back(), engine::Localization::Get("Tutorial/LiveHelp_1"));
    level->Tap();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(level->pendingTap); }, 64));
    EXPECT_EQ(level->texts.back(), engine::Localization::Get("Tutorial/LiveHelp_2"));
    level->Tap();
    ASSERT_TRUE(StepUntil([&] { return !help.IsRunning(); }, 128));
    EXPECT_TRUE(tutorial->hasAlreadyDoneLiveHelp);
    EXPECT_FALSE(tutorial->showLiveHelp);
    tutorial->TestSelectionForLiveHelpActivate({board->GetElement(0, 0)});
    EXPECT_FALSE(tutorial->showLiveHelp) << "once per level";
}

// ---- The scripts ----

TEST_F(TutorialControlTest, TheFirstTutorialOrdersTheFirstRoundBeforeItIsSorted) {
    Stage();
    testing_support::UseFreshSave(saveFolder() / "appdata");
    tutorial->currentTutorial = "FirstTutorial";
    tutorial->BeginTutorial();
    EXPECT_EQ(tutorial->customTurnOrder, TutorialControl::CustomTurnOrder::FirstTurnBiasPlayers)
        << "set in the routine's first step, before BeginTutorial returns";
}

TEST_F(TutorialControlTest, TheFirstTutorialWalksItsFourPathsAndTwoAttacksThenEndsWithTheLastRoach) {
    GameField* board = CreateBoard(".....\n.....\n");
    StageSession* level = Stage();
    for (int i = 0; i < 3; ++i)
        level->enemies[i] =
            CreateStandingCharacter<game::EnemyStateControl>(board, "roach" + std::to_string(i), i, 1, 8);
    level->allSpawned = false;
    tutorial->currentTutorial = "FirstTutorial";
    tutorial->BeginTutorial();

    std::vector<std::string> gates;
    auto attackOf = [&](int roach) { return level->enemies[roach].get(); };
    for (int frame = 0; frame < 64 * 120 && !tutorial->tutorialCompleted; ++frame) {
        Step();
        if (level->pendingTap) level->Tap();
        if (tutorial->currentState == State::AWAITING_PATH) {
            gates.push_back(tutorial->currentTutorialPath);
            tutorial->AcceptSelection({});  // the level has none of these paths: any drag moves on
        } else if (tutorial->currentState == State::AWAITING_ATTACK && !tutorial->canAdvanceTutorial &&
                   tutorial->currentTutorialTarget && tutorial->currentTutorialTarget->IsAlive()) {
            CharacterStateControl* target = tutorial->currentTutorialTarget.get();
            gates.push_back(target->gameObject()->name);
            EXPECT_FALSE(tutorial->AcceptAttack(attackOf(2))) << "only the chosen roach";
            // The first roach dies some other way (a hazard, say); the second is attacked as asked.
            if (target == attackOf(0))
                target->currHealth = 0;
            else
                tutorial->AcceptAttack(target);
        }
        const bool waitingForLastRoach =
            std::find(level->calls.begin(), level->calls.end(), "enemy status free") != level->calls.end();
        if (waitingForLastRoach && level->enemies[2] && level->enemies[2]->IsAlive()) {
            // Waiting for the last roach now: it is alive, then it dies.
            Step(30);
            EXPECT_FALSE(tutorial->tutorialCompleted);
            level->enemies[2]->currHealth = 0;
        }
    }
    EXPECT_EQ(gates, (std::vector<std::string>{"Tutorial1", "Tutorial2", "Tutorial3", "roach0", "Tutorial4",
                                               "roach1"}));
    EXPECT_TRUE(tutorial->tutorialCompleted);
}

TEST_F(TutorialControlTest, TheFirstTutorialEndsWhenItsLastRoachNeverCame) {
    StageSession* level = Stage();
    level->allSpawned = true;  // the manager is done, yet roach2 never came
    tutorial->currentTutorial = "FirstTutorial";
    tutorial->BeginTutorial();
    for (int frame = 0; frame < 64 * 120 && !tutorial->tutorialCompleted; ++frame) {
        Step();
        if (level->pendingTap) level->Tap();
        if (tutorial->currentState == State::AWAITING_PATH) tutorial->AcceptSelection({});
    }
    EXPECT_TRUE(tutorial->tutorialCompleted);
}

TEST_F(TutorialControlTest, AFlaggedScriptSkipsItselfAndStillReleasesThePartsItHoldsBack) {
    testing_support::UseFreshSave(saveFolder() / "appdata");
    game::SaveControl* save = game::SaveControl::instance();
    ASSERT_TRUE(save);
    struct Case {
        const char* script;
        const char* flag;
        bool restoresOptions;
    };
    const Case cases[] = {{"RangedTutorial", "RangedTutorialComplete", false},
                          {"PowerTutorial", "PowerTutorialComplete", true},
                          {"CoverTutorial", "CoverTutorialComplete", true},
                          {"JusticeTerminalTutorial", "JusticeTerminalComplete", true},
                          {"SevenTutorial", "SevenTutorialComplete", true}};
    StageSession* level = Stage();
    for (const Case& c : cases) {
        save->SetBool(c.flag, true);
        level->calls.clear();
        level->texts.clear();
        tutorial->currentTutorial = c.script;
        tutorial->BeginTutorial();
        Step(3);
        EXPECT_TRUE(level->texts.empty()) << c.script;
        std::vector<std::string> expected{"panel and turn list", "player info"};
        if (c.restoresOptions) expected.push_back("options button");
        EXPECT_EQ(level->calls, expected) << c.script;
    }
}

TEST_F(TutorialControlTest, TheRangedTutorialSetsItsFlagOnceTaught) {
    testing_support::UseFreshSave(saveFolder() / "appdata");
    game::SaveControl* save = game::SaveControl::instance();
    ASSERT_TRUE(save);
    StageSession* level = Stage();
    tutorial->currentTutorial = "RangedTutorial";
    tutorial->BeginTutorial();
    for (int frame = 0; frame < 64 * 30 && !save->GetBool("RangedTutorialComplete"); ++frame) {
        Step();
        if (level->pendingTap) level->Tap();
        if (tutorial->currentState == State::AWAITING_PATH) tutorial->AcceptSelection({});
    }
    EXPECT_TRUE(save->GetBool("RangedTutorialComplete"));
    EXPECT_EQ(level->texts.size(), 3u);
    EXPECT_FALSE(tutorial->tutorialCompleted) << "the ranged lesson leaves the level's objective alone";
}

TEST_F(TutorialControlTest, ThePowerTutorialLightsTheFourButtonsOneFifthOfASecondApart) {
    testing_support::UseFreshSave(saveFolder() / "appdata");
    StageSession* level = Stage();
    tutorial->currentTutorial = "PowerTutorial";
    tutorial->BeginTutorial();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(level->pendingTap); }, 64));
    level->Tap();
    const double closedAt = engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return level->effectTimes.size() == 4; }, 64 * 3));
    const double expected[] = {0.5, 0.7, 0.9, 1.1};
    for (int slot = 0; slot < 4; ++slot)
        // The script sees the close a frame later, so each time may run up to two frames over.
        EXPECT_NEAR(level->effectTimes[slot] - closedAt, expected[slot] + 1.0 / 64, 1.01 / 64)
            << "button " << slot;
}

TEST_F(TutorialControlTest, TheTutorialTextsExistInEveryLanguage) {
    const char* terms[] = {"Tutorial/Melee_1",    "Tutorial/Melee_8",       "Tutorial/Ranged_3",
                           "Tutorial/Power_4",    "Tutorial/Cover_2",       "Tutorial/Seven_2",
                           "Tutorial/LiveHelp_1", "Tutorial/LiveHelp_Need", "Tutorial/JusticeTerminal_2"};
    for (const char* term : terms)
        for (const char* language : engine::Localization::languages)
            EXPECT_FALSE(engine::Localization::Translation(term, language).empty())
                << term << " " << language;
    EXPECT_NE(engine::Localization::Get("Tutorial/Power_4").find('#'), std::string::npos);
}

TEST_F(TutorialControlTest, TheSevenTutorialDimsTheBoardButKeepsTheEnemiesLit) {
    GameField* board = CreateBoard("....\n");
    StageSession* level = Stage();
    testing_support::UseFreshSave(saveFolder() / "appdata");
    auto* seven = CreateStandingCharacter<game::PlayerStateControl>(board, "Seven", 0, 0, 10);
    seven->characterType = game::CharacterType::Player_Char;
    auto* enemy = CreateStandingCharacter<game::EnemyStateControl>(board, "Gunman", 3, 0, 10);
    level->characterTurnList = {seven, enemy};
    level->current = seven;
    tutorial->currentTutorial = "SevenTutorial";
    tutorial->BeginTutorial();
    Step(2);
    ASSERT_EQ(level->litWhileDimmed.size(), 1u);
    EXPECT_EQ(level->litWhileDimmed[0], enemy->characterModelRef->gameObject());
}

}  // namespace
