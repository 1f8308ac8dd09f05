// Each later chapter begun as a player begins it: the save holds the earlier chapters won, the last one up to
// its completion, which the map then runs as the game does (the title, then the next chapter's map, its own
// intro conversation); the auto-player wins that chapter's first mission with what the save holds. The save's
// profile is a newcomer's, made on the title.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapActivityChapterComplete.h"
#include "campaign/graph/MapActivityLevel.h"
#include "e2e/CampaignAutoPlayer.h"
#include "e2e/StartUpDriver.h"
#include "engine/content/Enum.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"

using namespace game;
using testing_support::CampaignAutoPlayer;

namespace {

class ChapterStartPlaythroughTest : public testing_support::StartUpFixture {
protected:
    // Every mission and step of the chapters up to `last` done, but `last`'s own completion, left to its map.
    static void WriteSaveAtTheEndOf(Chapter last, SaveControl& save) {
        for (int c = static_cast<int>(Chapter::Chapter1); c <= static_cast<int>(last); ++c) {
            const Chapter chapter = static_cast<Chapter>(c);
            engine::SceneObject* group = engine::TemplateLoader::Load(MapMasterControl::ChapterResourceName(chapter));
            ASSERT_NE(group, nullptr);
            for (MapActivityLevel* level : group->GetComponentsInChildren<MapActivityLevel>(true))
                save.SetLevelComplete(MapActivityLevel::LevelNameOf(level->levelResource), false);
            const std::string area = group->GetComponentInChildren<MapMissionSequence>(true)->mapAreaName;
            for (MapActivity* activity : group->GetComponentsInChildren<MapActivity>(true))
                if (chapter != last || !dynamic_cast<MapActivityChapterComplete*>(activity))
                    save.SetBool(area + "_ActivityCompleted_" + activity->gameObject()->name, true);
            if (chapter != last) {
                save.SetChapterCompletedStory(chapter);
                save.SetChapterUnlocked(static_cast<Chapter>(c + 1));
            }
            save.SetHasShownMapIntroPages(chapter, true, false);
        }
        save.SetDifficulty(SaveControl::Difficulty::Easy);
        save.Save();
    }
};

struct ChapterStartCase {
    Chapter chapter;
    const char* firstMission;
};

class ChapterStartPlaythroughCases : public ChapterStartPlaythroughTest,
                                     public testing::WithParamInterface<ChapterStartCase> {};

TEST_P(ChapterStartPlaythroughCases, TheChapterStartsFromTheSaveTheLastOneLeftAndItsFirstMissionIsWon) {
    const ChapterStartCase c = GetParam();
    const Chapter before = static_cast<Chapter>(static_cast<int>(c.chapter) - 1);
    // A profile of the player's own, made on the title as a newcomer makes it (the first lesson played).
    {
        CampaignAutoPlayer newcomer(world(), 1);
        ASSERT_EQ(newcomer.Play().stoppedAt, "");
    }
    ASSERT_TRUE(WaitForScene("Map", 64 * 10));
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    WriteSaveAtTheEndOf(before, *save);
    SessionSettings::instance()->currentChapter = before;
    ASSERT_TRUE(world().LoadScene("Map"));

    CampaignAutoPlayer player(world(), 1);
    CampaignAutoPlayer::Run run = player.Continue();
    std::cout << CampaignAutoPlayer::SummaryJson(run);
    ASSERT_EQ(run.levels.size(), 1u) << run.stoppedAt;
    EXPECT_EQ(run.levels[0].chapter, engine::EnumName(c.chapter));
    EXPECT_EQ(run.levels[0].level, c.firstMission);
    EXPECT_TRUE(run.levels[0].won) << run.levels[0].problem;
    save = SaveControl::instance();
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->GetChapterCompletedStory(before));
    EXPECT_TRUE(save->GetLevelComplete(c.firstMission));
    engine::SceneObject* group = engine::TemplateLoader::Load(MapMasterControl::ChapterResourceName(c.chapter));
    ASSERT_NE(group, nullptr);
    const std::string area = group->GetComponentInChildren<MapMissionSequence>(true)->mapAreaName;
    EXPECT_TRUE(save->GetBool(area + "_ActivityCompleted_Intro")) << "the chapter's own intro conversation";
}

INSTANTIATE_TEST_SUITE_P(LaterChapters, ChapterStartPlaythroughCases,
                         testing::Values(ChapterStartCase{Chapter::Chapter2, "Training01"},
                                         ChapterStartCase{Chapter::Chapter3, "Workshop01"},
                                         ChapterStartCase{Chapter::Chapter4, "Lobby01"}),
                         [](const testing::TestParamInfo<ChapterStartCase>& info) {
                             return std::string(engine::EnumName(info.param.chapter));
                         });

}  // namespace
