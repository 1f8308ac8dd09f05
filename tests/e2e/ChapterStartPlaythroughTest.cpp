// Each later chapter begun as a player begins it: the save holds the earlier chapters won, the last one up to
// its completion, which the map then runs as the game does (the title, then the next chapter's map, its own
// intro conversation); the auto-player wins that chapter's first mission with what the save holds, buying in
// the shops what the mission asks for with the money the earlier missions paid. The save's profile is a
// newcomer's, made on the title.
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
#include "level/LevelControl.h"
#include "level/SessionSettings.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "scripting/MissionObjective.h"

using namespace game;
using testing_support::CampaignAutoPlayer;

namespace {

class ChapterStartPlaythroughTest : public testing_support::StartUpFixture {
protected:
    // What winning a level pays for certain: its primary objectives, which the win completes.
    static int WinPay(const std::string& resource) {
        engine::SceneObject* tpl = engine::TemplateLoader::Load(resource);
        LevelControl* level = tpl ? tpl->GetComponent<LevelControl>() : nullptr;
        int pay = 0;
        for (MissionObjective* objective : level ? level->GetOrderedMissionArray() : std::vector<MissionObjective*>{})
            if (objective->isPrimaryObjective) pay += objective->rewardCredits;
        return pay;
    }

    // Every mission and step of the chapters up to `last` done, but `last`'s own completion, left to its map;
    // the money is what those missions' wins paid, each won once, none of it spent.
    static void WriteSaveAtTheEndOf(Chapter last, SaveControl& save) {
        int paid = 0;
        for (int c = static_cast<int>(Chapter::Chapter1); c <= static_cast<int>(last); ++c) {
            const Chapter chapter = static_cast<Chapter>(c);
            engine::SceneObject* group = engine::TemplateLoader::Load(MapMasterControl::ChapterResourceName(chapter));
            ASSERT_NE(group, nullptr);
            for (MapActivityLevel* level : group->GetComponentsInChildren<MapActivityLevel>(true)) {
                save.SetLevelComplete(MapActivityLevel::LevelNameOf(level->levelResource), false);
                paid += WinPay(level->levelResource);
            }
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
        InventoryKeys::SetMoney(save, paid);
        save.SetDifficulty(SaveControl::Difficulty::Easy);
        save.Save();
    }
};

struct ChapterStartCase {
    Chapter chapter;
    const char* firstMission;
    // A power the mission's objectives name that no hero has yet: bought before it, or nullptr.
    PlayerType buyer = PlayerType::Undefined;
    const char* power = nullptr;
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
    std::cout << CampaignAutoPlayer::LedgerLine(run.levels[0]) << "\n";
    EXPECT_TRUE(run.levels[0].unmet.empty()) << CampaignAutoPlayer::LedgerLine(run.levels[0]);
    EXPECT_EQ(run.levels[0].chapter, engine::EnumName(c.chapter));
    EXPECT_EQ(run.levels[0].level, c.firstMission);
    EXPECT_TRUE(run.levels[0].won) << run.levels[0].problem;
    save = SaveControl::instance();
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->GetChapterCompletedStory(before));
    EXPECT_TRUE(save->GetLevelComplete(c.firstMission));
    if (c.power) {
        ASSERT_EQ(run.levels[0].bought.size(), 1u) << CampaignAutoPlayer::LedgerLine(run.levels[0]);
        EXPECT_NE(run.levels[0].bought[0].find(c.power), std::string::npos);
        EXPECT_GT(run.levels[0].spent, 0);
        bool equipped = false;
        for (int slot = 0; slot < CharacterKeys::kPowerSlotCount; ++slot)
            equipped = equipped || CharacterKeys::GetPlayerSpecialPower(*save, c.buyer, slot) == c.power;
        EXPECT_TRUE(equipped) << "bought in the shop and equipped from its popup";
    } else {
        EXPECT_TRUE(run.levels[0].bought.empty()) << CampaignAutoPlayer::LedgerLine(run.levels[0]);
    }
    engine::SceneObject* group = engine::TemplateLoader::Load(MapMasterControl::ChapterResourceName(c.chapter));
    ASSERT_NE(group, nullptr);
    const std::string area = group->GetComponentInChildren<MapMissionSequence>(true)->mapAreaName;
    EXPECT_TRUE(save->GetBool(area + "_ActivityCompleted_Intro")) << "the chapter's own intro conversation";
}

INSTANTIATE_TEST_SUITE_P(LaterChapters, ChapterStartPlaythroughCases,
                         testing::Values(ChapterStartCase{Chapter::Chapter2, "Training01"},
                                         ChapterStartCase{Chapter::Chapter3, "Workshop01", PlayerType::Wolf, "SpecialEMPRound"},
                                         ChapterStartCase{Chapter::Chapter4, "Lobby01"}),
                         [](const testing::TestParamInfo<ChapterStartCase>& info) {
                             return std::string(engine::EnumName(info.param.chapter));
                         });

}  // namespace
