// Level missions: completion from the mission lists, conversations added once, and the store-rating prompt.
#include "campaign/graph/MapActivityLevel.h"

#include <gtest/gtest.h>

#include <chrono>

#include "campaign/MapFixture.h"
#include "campaign/graph/MapActivityBranch.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/FakeNativeAlerts.h"
#include "engine/services/FakeStoreLinks.h"
#include "engine/services/ServiceLocator.h"
#include "level/LevelControl.h"
#include "level/SessionSettings.h"
#include "save/ZQPlayerPrefs.h"

using namespace game;

namespace {

// Runs one level mission, QuarryMission, through the map's own evaluation and checks what follows:
// its completion key, queued conversation, place at the location and rating prompt. SetUp
// registers a bare level template and hangs the mission under a branch that the tests pass to Open
// as the seed. Level results go in through the save and time through the member now; after a
// change the tests call EvaluateMap or IsCompleted so that the mission notices it.
class MapActivityLevelTest : public campaign_test::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        engine::TemplateBuilder level("Quarry");
        level.root()->AddComponent<LevelControl>();
        level.Register("Prefabs/LevelData/Quarry");
        root = Add<MapActivityBranch>("Root");
        at = AddLocation("Quarry");
        mission = Add<MapActivityLevel>("QuarryMission", root);
        mission->levelResource = "Prefabs/LevelData/Quarry";
        mission->mapLocation = at;
        mission->mapConvosAddedOnComplete.push_back(
            {ConversationCharacterType::Wolf, "WolfAfterQuarry", false});
        // The lambda reads now at each call, so a change made by Later counts at once, without a
        // frame.
        engine::Time::SetWallClock([this] { return now; });
    }
    void TearDown() override {
        // The clock lambda holds this; left installed, it would read a destroyed fixture.
        engine::Time::SetWallClock(nullptr);
        MapFixture::TearDown();
    }
    void Later(int minutes) { now += std::chrono::minutes(minutes); }

    MapActivityBranch* root = nullptr;
    MapLocation* at = nullptr;
    MapActivityLevel* mission = nullptr;
    // Starts 24 * 365 * 50 = 438,000 hours past the clock's zero value and moves only through
    // Later, so no result depends on the machine's time.
    engine::Time::WallClock now = engine::Time::WallClock{} + std::chrono::hours(24 * 365 * 50);
};

TEST_F(MapActivityLevelTest, AWonLevelSetsItsKeyAndAddsItsConversationsOnceAndASkippedOneNeither) {
    Open(root);
    EXPECT_FALSE(mission->IsCompleted());
    EXPECT_TRUE(at->locationOccupied());

    save->SetLevelSkipped("Quarry", false);
    EXPECT_TRUE(mission->IsCompleted());
    // A skip also answers true above, so only the key and the conversations tell it from a win.
    // The full key is Test_ActivityCompleted_QuarryMission.
    EXPECT_FALSE(Key("_ActivityCompleted_", "QuarryMission"));
    EXPECT_TRUE(save->GetMapConversations().empty());

    save->SetLevelSkipped("Quarry", false, false);
    save->SetLevelComplete("Quarry", false);
    EXPECT_TRUE(mission->IsCompleted());
    EXPECT_TRUE(Key("_ActivityCompleted_", "QuarryMission"));
    EXPECT_TRUE(mission->IsCompleted());
    // Emptying the queue makes a second adding visible: the key is already set, so the next call
    // must queue nothing.
    save->ClearAllConversations();
    EXPECT_TRUE(mission->IsCompleted());
    EXPECT_TRUE(save->GetMapConversations().empty()) << "the conversations come with the first sighting only";

    mission->neverComplete = true;
    EXPECT_FALSE(mission->IsCompleted());
}

TEST_F(MapActivityLevelTest, TheFirstSightingOfAWinQueuesItsConversationForThePartyChat) {
    // The win is saved before the map opens, so the evaluation inside Open is the first sighting.
    save->SetLevelComplete("Quarry", false);
    Open(root);
    EXPECT_FALSE(at->locationOccupied());
    const auto queues = save->GetMapConversations();
    ASSERT_EQ(queues.count(ConversationCharacterType::Wolf), 1u);
    EXPECT_EQ(queues.at(ConversationCharacterType::Wolf), std::vector<std::string>{"WolfAfterQuarry"});
    EXPECT_EQ(save->GetNewConversationData(),
              std::vector<ConversationCharacterType>{ConversationCharacterType::Wolf});

    // The location was given up above, so the flag has to bring the mission back to it at the next
    // evaluation.
    sequence->allLevelsIncompleteAndAvailable = true;
    sequence->EvaluateMap();
    EXPECT_EQ(at->mapActivity(), mission) << "a won mission keeps its place on such a map";
}

TEST_F(MapActivityLevelTest, AMissingLevelKeepsTheMissionOffTheMapWithAnError) {
    mission->levelResource = "Prefabs/LevelData/Nowhere";
    // Capturing starts before Open because the level is looked up during the evaluation.
    engine::LogCapture log;
    Open(root);
    EXPECT_FALSE(at->locationOccupied());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("QuarryMission could not load level: Prefabs/LevelData/Nowhere"));
}

TEST_F(MapActivityLevelTest, TheRatingPromptFollowsAWinAtMostOnceInTwoHours) {
    engine::ScopedService<engine::NativeAlerts, engine::FakeNativeAlerts> alerts;
    engine::ScopedService<engine::StoreLinks, engine::FakeStoreLinks> store;
    Open(root);
    // Earlier icon work and writes finish first, so a pack pending after the prompt comes from the
    // prompt itself.
    SettleIcons();
    ZQPlayerPrefs::WaitForWrites();
    ASSERT_FALSE(ZQPlayerPrefs::PackIsPending());
    // Set once for the whole test: the win still counts at later evaluations, and only the time
    // stamp and the answers decide whether the prompt returns.
    SessionSettings::instance()->wonLastMission = true;
    sequence->EvaluateMap();
    ASSERT_EQ(alerts->shown.size(), 1u);
    EXPECT_EQ(alerts->shown[0].title, engine::Localization::Get("UI/RateGameTitle"));
    ASSERT_EQ(alerts->shown[0].buttons.size(), 3u);
    EXPECT_EQ(alerts->shown[0].buttons[0].label, "No, thanks");
    EXPECT_EQ(alerts->shown[0].buttons[1].label, "Remind me later");
    EXPECT_EQ(alerts->shown[0].buttons[2].label, "Rate");
    // The time stamp is written with the save at once, not left to whatever saves next.
    EXPECT_TRUE(ZQPlayerPrefs::PackIsPending());
    ZQPlayerPrefs::WaitForWrites();
    EXPECT_NE(ZQPlayerPrefs::GetString(SaveControl::masterStringKey(), "").find("DATETIME_LAST_NAGGED"),
              std::string::npos);

    engine::Analytics::Recording()->Clear();
    alerts->Press(1);
    Step();
    EXPECT_EQ(engine::Analytics::Recording()->Events().back().Value("rated"), "remind");
    sequence->EvaluateMap();
    // The stamp was saved when the prompt appeared. At 119 minutes the wait is still short; one
    // more makes exactly 120, which already counts as elapsed.
    Later(119);
    sequence->EvaluateMap();
    EXPECT_EQ(alerts->shown.size(), 1u) << "not again at once, nor after 119 minutes";
    Later(1);
    sequence->EvaluateMap();
    EXPECT_EQ(alerts->shown.size(), 2u) << "again after 120 minutes";

    alerts->Press(2);
    Step();
    EXPECT_EQ(store->openedStorePages.size(), 1u);
    EXPECT_FALSE(save->GetString("RATED_GAME_DATETIME").empty());
    // 24 * 60 = 1440 minutes is twelve times the wait, so the silence comes from the Rate answer.
    Later(24 * 60);
    sequence->EvaluateMap();
    EXPECT_EQ(alerts->shown.size(), 2u) << "never after Rate";
}

TEST_F(MapActivityLevelTest, NoPromptAfterADefeatAfterNoThanksOrOnAMissionThatNeverAsks) {
    engine::ScopedService<engine::NativeAlerts, engine::FakeNativeAlerts> alerts;
    SessionSettings* settings = SessionSettings::instance();
    Open(root);
    EXPECT_TRUE(alerts->shown.empty()) << "the last mission was not won";

    settings->wonLastMission = true;
    mission->nagForStoreRatingDisabled = true;
    sequence->EvaluateMap();
    EXPECT_TRUE(alerts->shown.empty()) << "this mission never asks";

    // The win and the clock are unchanged, so the prompt appearing now shows that the mission's
    // flag alone held it back.
    mission->nagForStoreRatingDisabled = false;
    sequence->EvaluateMap();
    ASSERT_EQ(alerts->shown.size(), 1u);
    alerts->Press(0);
    Step();
    EXPECT_TRUE(save->GetDeclinedRatings());
    EXPECT_EQ(engine::Analytics::Recording()->Events().back().Value("rated"), "declined");
    Later(24 * 60);
    sequence->EvaluateMap();
    EXPECT_EQ(alerts->shown.size(), 1u) << "never after No, thanks";
}

}  // namespace
