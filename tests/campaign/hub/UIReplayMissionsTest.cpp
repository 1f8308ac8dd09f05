// The replay list: which played missions it lists, its token counts and numbers, an empty chapter, and a row
// that opens the briefing and comes back when the briefing is cancelled.
#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "campaign/MapMasterControl.h"
#include "campaign/graph/MapActivityLevel.h"
#include "campaign/hub/MapHubFixture.h"
#include "campaign/hub/UITransitionMapMissionSummary.h"
#include "engine/ui/Text.h"
#include "items/PickupControl.h"
#include "level/LevelControl.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "scripting/MissionObjective.h"
#include "ui/screens/UITransitionElement.h"

using namespace game;

namespace {

// These cases write wins, skips and objectives straight into the save and then read what the
// replay list makes of them. The list and the character switcher come from the hub fixture.
class UIReplayMissionsTest : public map_hub_test::MapHubFixture {
protected:
    void SetUp() override {
        MapHubFixture::SetUp();
        save = SaveControl::instance();
        // The replay tutorial is marked as seen, so the cases meet the list as a returning player
        // does.
        save->SetDisplayedReplayTutorial();
    }
    // A story level template with a primary objective and optional ones worth the given tokens.
    std::string MakeLevel(const std::string& name, std::vector<int> optionalTokens) {
        // The returned name is the bare level name, which the save calls use as their key, while
        // the template itself is registered under the level folder plus that name.
        engine::TemplateBuilder b(name);
        auto* level = b.root()->AddComponent<LevelControl>();
        level->levelNameKey = name;
        level->allowedCharacters = {PlayerType::Rose, PlayerType::Wolf};
        auto* primary = b.root()->AddComponent<MissionObjective>();
        // The primary gets no reward here, so the one token it adds to the counts below comes from
        // the counting and not from this template.
        primary->isPrimaryObjective = true;
        primary->missionID = "Primary";
        // {2, 3} gives Optional0 worth 2 and Optional1 worth 3. An empty list leaves a level with
        // nothing but its primary.
        for (size_t i = 0; i < optionalTokens.size(); ++i) {
            auto* optional = b.root()->AddComponent<MissionObjective>();
            optional->missionID = "Optional" + std::to_string(i);
            optional->optionalCustomMissionNameKey = optional->missionID;
            optional->rewardTokens = optionalTokens[i];
        }
        b.root()->AddComponent<PickupControl>();
        // Registering comes last, when the root already holds its level, objective and pickup
        // components.
        b.Register(std::string(SessionSettings::kLevelFolder) + name);
        return name;
    }
    // Not owned: the save singleton, fetched again for each test in SetUp.
    SaveControl* save = nullptr;
};

TEST_F(UIReplayMissionsTest, PlayedMissionsAreListedOnceSortedAndWithoutTheirARVersions) {
    // Of these four wins, Ch1-Yard and Ch1-Cistern belong under "Ch1", Ch2-Depot fails that
    // filter, and AR.Ch1-Yard contains "Ch1" but is dropped as a won AR version.
    for (const char* name : {"Ch1-Yard", "AR.Ch1-Yard", "Ch2-Depot", "Ch1-Cistern"})
        save->SetLevelComplete(name, false);
    // Skipped levels are listed beside won ones. AR.Ch1-Roof is skipped and not won, so its AR
    // prefix does not remove it.
    save->SetLevelSkipped("Ch1-Pump", false);
    save->SetLevelSkipped("AR.Ch1-Roof", false);
    // A level both won and skipped was listed twice; it is one mission.
    save->SetLevelSkipped("Ch1-Yard", false);
    // The order is by name and not by when a level was played: AR.Ch1-Roof first, then Cistern,
    // Pump and Yard, although Yard was the first to be saved.
    EXPECT_EQ(UIReplayMissions::ListedMissionNames("Ch1"),
              (std::vector<std::string>{"AR.Ch1-Roof", "Ch1-Cistern", "Ch1-Pump", "Ch1-Yard"}))
        << "only won missions are filtered for AR names";
    // Five is the four Ch1 names plus Ch2-Depot; the won AR level stays out of this count too.
    EXPECT_EQ(UIReplayMissions::ListedMissionNames("").size(), 5u);
    EXPECT_EQ(UIReplayMissions::ListedMissionNames("Ch3").size(), 0u);

    // Numbers are padded to two digits and never cut: 7 becomes "07", while 123 keeps its three
    // digits.
    const std::pair<int, const char*> numbers[] = {{0, "00"}, {7, "07"}, {10, "10"}, {123, "123"}};
    for (const auto& [value, text] : numbers) EXPECT_EQ(UIReplayMissions::FormatInt(value), text);
}

// The chapter tabs' filters as shipped take each level we ship under the tab of the chapter map it stands on,
// and under no other tab; a filter lists its fragments separated by '|'.
TEST_F(UIReplayMissionsTest, EachShippedLevelIsListedUnderTheTabOfItsOwnChapter) {
    // One matching fragment is enough: "Depot02" contains "02" though not "01". "Level0" contains
    // neither, because a lone 0 is not a whole fragment.
    EXPECT_TRUE(UIReplayMissions::MatchesFilter("Depot02", "01|02"));
    EXPECT_FALSE(UIReplayMissions::MatchesFilter("Level0", "01|02"));
    // Both fragments around this separator are empty. A plain substring search finds an empty
    // fragment in every name, so such fragments must be passed over or the filter would take every
    // level.
    EXPECT_FALSE(UIReplayMissions::MatchesFilter("Level0", "|"));
    // Pointers to the filters on the instantiated list, in chapter order, so the filter of tab 1
    // sits at index 0.
    const std::string* filters[] = {&replays->filterCh1, &replays->filterCh2, &replays->filterCh3,
                                    &replays->filterCh4};
    for (Chapter chapter : {Chapter::Chapter1, Chapter::Chapter2, Chapter::Chapter3, Chapter::Chapter4}) {
        engine::SceneObject* holder = engine::SceneObject::Create("Holder");
        // The holder is switched off before the chapter map goes beneath it, so the map is never
        // active in the scene and can be searched as plain data.
        holder->SetActive(false);
        engine::SceneObject* group = engine::Instantiate(
            engine::TemplateLoader::Load(MapMasterControl::ChapterResourceName(chapter)), holder);
        ASSERT_TRUE(group);
        const std::vector<MapActivityLevel*> missions =
            group->GetComponentsInChildren<MapActivityLevel>(true);
        // Without this check a chapter map with no missions would pass, since the loop below would
        // compare nothing.
        ASSERT_FALSE(missions.empty());
        for (MapActivityLevel* mission : missions) {
            const std::string name = MapActivityLevel::LevelNameOf(mission->levelResource);
            // Each level is held against all four tabs, and just one may match. A level on the
            // Chapter2 map has to pass filter 2 and fail filters 1, 3 and 4.
            for (int tab = 1; tab <= 4; ++tab) {
                // The cast compares the tab number with the enum's value, so this relies on
                // Chapter1 to Chapter4 having the values 1 to 4.
                EXPECT_EQ(UIReplayMissions::MatchesFilter(name, *filters[tab - 1]),
                          tab == static_cast<int>(chapter))
                    << name << " under tab " << tab;
            }
        }
    }
}

TEST_F(UIReplayMissionsTest, TokensCountTheStoryPrimaryAsOneAndTheOptionalsByTheirRewards) {
    const std::string name = MakeLevel("ReplayCountsLevel", {2, 3});
    save->SetLevelComplete(name, false);
    // The list of objective names holds the primary at index 0 and the optionals after it, so
    // index 1 below is the optional worth 2.
    const CachedLevelInformation* info = SessionSettings::GetCachedLevelInformation(name, true);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->uiMissionNames.size(), 3u);
    save->SetMissionComplete(name, info->uiMissionNames[1], true);

    replays->BuildList("");
    EXPECT_EQ(replays->visibleRowCount(), 1);
    EXPECT_EQ(replays->tokensCollected->text(), "03") << "1 for the story primary, 2 for the earned optional";
    // The total counts every objective, earned or not: 1 for the primary, plus 2, plus 3.
    EXPECT_EQ(replays->tokensTotal->text(), "06");
    UIReplayMissionButton* row = replays->missionButtons.front().get();
    // The row keeps the full resource path, not the bare name the save knows the level by.
    EXPECT_EQ(row->levelResource, "Prefabs/LevelData/ReplayCountsLevel");
    // Marks are indexed like the objectives: 0 is the primary, 1 and 2 are the optionals. Index 2
    // is therefore the last one in use, even though its objective is not earned, and index 3 is
    // the first spare.
    EXPECT_TRUE(row->starTriggers[2]->gameObject()->activeSelf());
    EXPECT_FALSE(row->starTriggers[3]->gameObject()->activeSelf()) << "three objectives, three marks";

    // Rebuilding with a filter that matches nothing must clear the row and both counts left by the
    // build above.
    replays->BuildList("NoSuchChapter");
    EXPECT_EQ(replays->visibleRowCount(), 0);
    EXPECT_EQ(replays->tokensCollected->text(), "00");
    EXPECT_EQ(replays->tokensTotal->text(), "00");
}

TEST_F(UIReplayMissionsTest, ARowOpensTheBriefingAsAReplayAndACancelComesBackToTheList) {
    // The briefing is a prefab of its own, created before the list opens so that a row has a
    // screen to hand over to.
    auto* summary = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/MapMissionSummary"))
                        ->GetComponentInChildren<UITransitionMapMissionSummary>(true);
    ASSERT_TRUE(summary);
    const std::string name = MakeLevel("ReplayLaunchLevel", {});
    save->SetLevelComplete(name, false);
    replays->Activate();
    // 64 steps make one second, time enough for the list to open and build its rows.
    Step(64);
    ASSERT_EQ(replays->visibleRowCount(), 1);
    EXPECT_TRUE(switcher->isActivated());
    EXPECT_FALSE(switcher->backButtonTransition->skipActivate)
        << "the list allows the back button once built";

    // The click closes the list and the switcher shown with it, and leaves the briefing as the
    // open screen.
    replays->missionButtons.front()->Click();
    Step(64);
    EXPECT_TRUE(summary->isActivated());
    EXPECT_FALSE(replays->isActivated());
    EXPECT_FALSE(switcher->isActivated());

    // Cancelling is the way back: the briefing hands control to the list, which brings its
    // switcher up again in the special case mode.
    summary->MissionCancelled();
    Step(64);
    EXPECT_TRUE(replays->isActivated());
    EXPECT_TRUE(switcher->isActivated());
    EXPECT_TRUE(switcher->inSpecialCaseMode) << "the Crystal figure";

    // After the round trip the back button must still close the list and not just the switcher on
    // top of it.
    switcher->backButton->clickEvents.Invoke();
    Step(64);
    EXPECT_FALSE(replays->isActivated()) << "the switcher's back closes the list";
    EXPECT_FALSE(switcher->isActivated());
}

}  // namespace
