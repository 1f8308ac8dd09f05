// The auto-player's short road: from an empty save on the first scene through the title on Easy, the map, the
// briefings and the party screen into the first levels, each won. The whole campaign is the benchmark's
// (bench/CampaignBench.cpp). Beside it, the end of the story: the last chapter present, won through, plays
// the credits, and the title follows them.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapActivityChapterComplete.h"
#include "campaign/graph/MapActivityLevel.h"
#include "e2e/CampaignAutoPlayer.h"
#include "e2e/StartUpDriver.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"

using namespace game;
using testing_support::CampaignAutoPlayer;

namespace {

class CampaignAutoPlayerTest : public testing_support::StartUpFixture {
protected:
    static std::string Errors(const engine::LogCapture& log) {
        std::string errors;
        for (const auto& m : log.Messages())
            if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
        return errors;
    }

    // Plays only the levels of these names, each from its own template, and expects every one won.
    void ExpectEachWon(const std::set<std::string>& levels) {
        engine::Random::Seed(1234);
        CampaignAutoPlayer player(world());
        player.only = levels;
        CampaignAutoPlayer::Run run = player.PlayEveryLevel();
        EXPECT_EQ(run.stoppedAt, "");
        ASSERT_EQ(run.levels.size(), levels.size());
        for (const auto& level : run.levels) EXPECT_TRUE(level.won) << level.level << ": " << level.problem;
    }
};

TEST_F(CampaignAutoPlayerTest, TheShortRoadGoesFromTheTitleThroughTheMapAndThePartyIntoLevelsOnEasy) {
    engine::LogCapture log;
    CampaignAutoPlayer player(world(), 2);
    CampaignAutoPlayer::Run run = player.Play();
    // The figure for bench/README.md: the short road's wall time, reported, never asserted.
    std::cout << CampaignAutoPlayer::SummaryJson(run);
    for (const auto& level : run.levels) std::cout << CampaignAutoPlayer::LedgerLine(level) << "\n";
    EXPECT_EQ(run.stoppedAt, "");
    EXPECT_TRUE(run.lost.empty()) << run.lost.front() << " was lost on Easy";
    ASSERT_EQ(run.levels.size(), 2u);
    for (const auto& level : run.levels) {
        EXPECT_TRUE(level.won) << level.level << ": " << level.problem;
        EXPECT_GT(level.turns, 0) << level.level;
        EXPECT_GT(level.kills, 0) << level.level;
    }
    EXPECT_EQ(run.levels.front().level, "Tutorial01")
        << "the campaign opens on the map's first mission, the first lesson";
    EXPECT_EQ(run.chapters.front(), "Chapter1");
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->GetDifficulty(), SaveControl::Difficulty::Easy);
    for (const auto& level : run.levels) EXPECT_TRUE(save->GetLevelComplete(level.level)) << level.level;
    EXPECT_EQ(Errors(log), "");
}

// Levels the auto-player once lost on Easy, each for a reason of its own: the sniper street (its mutating
// raiders' replacements never came, so the kill count could not be reached) and Kurtz's ward (his curse
// outlasts a party that fights his orderlies first; it closes on the boss the objective names).
TEST_F(CampaignAutoPlayerTest, TheSniperStreetAndKurtzsWardAreWonOnEasy) {
    ExpectEachWon({"Street01", "Lab02"});
}

// The guests who play from their templates alone, with their levels' loadouts: Prime opens the justice
// terminal with the hack his loadout gives him, and the servitor holds the air plant beside Rose and Wolf.
TEST_F(CampaignAutoPlayerTest, TheTerminalWithPrimeAndTheAirPlantWithTheServitorAreWonOnEasy) {
    ExpectEachWon({"Terminal01", "Holdout01"});
}

// A level not won in its time is given up as a player would (the options' quit) and counted lost; the map
// it returns to still opens the next mission. Chapter 2 is taken past its intro and its first two missions,
// where a mission and a branch stand open at once.
TEST_F(CampaignAutoPlayerTest, ALevelGivenUpIsLeftForTheMapWhichStillOpensTheNextMission) {
    ASSERT_TRUE(world().LoadScene("Start"));
    Step(2);
    SaveControl* started = SaveControl::instance();
    ASSERT_TRUE(started);
    for (const char* done : {"Intro", "Joins", "Training01", "Market01"})
        started->SetBool(std::string("City_ActivityCompleted_") + done, true);
    for (const char* level : {"Training01", "Market01"}) started->SetLevelComplete(level, false);
    started->Save();
    SessionSettings::instance()->currentChapter = Chapter::Chapter2;
    ASSERT_TRUE(world().LoadScene("Map"));
    engine::LogCapture log;
    CampaignAutoPlayer player(world(), 2);
    player.levelFrames = 64 * 4;
    CampaignAutoPlayer::Run run = player.Continue();
    std::cout << CampaignAutoPlayer::SummaryJson(run);
    ASSERT_EQ(run.levels.size(), 2u) << run.stoppedAt;
    for (const auto& level : run.levels) {
        EXPECT_FALSE(level.won) << level.level;
        EXPECT_EQ(level.problem, "not finished in 4 s of game time") << level.level;
        EXPECT_GT(level.turns, 0) << level.level;
    }
    EXPECT_NE(run.levels[0].level, run.levels[1].level) << "a level given up is not offered again";
    EXPECT_EQ(run.lost.size(), 2u);
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    EXPECT_FALSE(save->GetLevelComplete(run.levels[0].level));
}

// The last chapter group there is, every mission won: its completion plays the credits, which roll by
// themselves, and the title follows.
TEST_F(CampaignAutoPlayerTest, TheLastChapterWonThroughPlaysTheCreditsAndThenTheTitle) {
    Chapter last = Chapter::Chapter1;
    for (Chapter c : {Chapter::Chapter2, Chapter::Chapter3, Chapter::Chapter4})
        if (engine::TemplateLoader::Exists(MapMasterControl::ChapterResourceName(c))) last = c;
    engine::SceneObject* group = engine::TemplateLoader::Load(MapMasterControl::ChapterResourceName(last));
    ASSERT_TRUE(group);
    ASSERT_TRUE(world().LoadScene("Start"));
    Step(2);
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    for (MapActivityLevel* level : group->GetComponentsInChildren<MapActivityLevel>(true))
        save->SetLevelComplete(MapActivityLevel::LevelNameOf(level->levelResource), false);
    // Its conversations and hub steps are through as well: only the completion is left.
    const std::string area = group->GetComponentInChildren<MapMissionSequence>(true)->mapAreaName;
    for (MapActivity* activity : group->GetComponentsInChildren<MapActivity>(true))
        if (!dynamic_cast<MapActivityChapterComplete*>(activity))
            save->SetBool(area + "_ActivityCompleted_" + activity->gameObject()->name, true);
    save->Save();
    SessionSettings::instance()->currentChapter = last;

    engine::LogCapture log;
    ASSERT_TRUE(world().LoadScene("Map"));
    ASSERT_TRUE(WaitForScene(MapActivityChapterComplete::kCreditsScene, 64 * 60))
        << "the map of " << engine::EnumName(last) << " ends in the credits";
    EXPECT_TRUE(save->GetChapterCompletedStory(last));
    ASSERT_TRUE(WaitForScene("Start", 64 * 60)) << "the credits end on the title";
    EXPECT_EQ(Errors(log), "");
}

// Skipped, the credits leave at once for the scene their caller asked for.
TEST_F(CampaignAutoPlayerTest, CancelLeavesTheCreditsForTheSceneAskedFor) {
    ASSERT_TRUE(world().LoadScene("Start"));
    Step(2);
    SessionSettings::instance()->sceneToLoadAfterMovie = "Map";
    ASSERT_TRUE(world().LoadScene(MapActivityChapterComplete::kCreditsScene));
    Step(30);
    Press(engine::KeyCode::Escape, 2);
    EXPECT_TRUE(WaitForScene("Map", 64 * 4));
}

}  // namespace
