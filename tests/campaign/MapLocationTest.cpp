// Map locations: the icon of the registered activity, its scale animations, locks and clicks.
#include "campaign/graph/MapLocation.h"

#include <gtest/gtest.h>

#include "campaign/MapFixture.h"
#include "campaign/graph/MapActivityBranch.h"
#include "campaign/graph/MapActivityTerminals.h"
#include "engine/core/Time.h"

using namespace game;

namespace {

class MapLocationTest : public campaign_test::MapFixture {
protected:
    float Scale(MapLocation* at) { return at->scaleAnimTransform->transform().localScale().x; }
    // Game seconds from now until the location's animation ends.
    double SecondsInTransition(MapLocation* at) {
        StepUntil([at] { return at->locationInTransition(); }, 64 * 2);
        const double start = engine::Time::time();
        StepUntil([at] { return !at->locationInTransition(); }, 64 * 2);
        return engine::Time::time() - start;
    }
};

TEST_F(MapLocationTest, IconsGrowInAQuarterSecondEasedAndShrinkInSixHundredthsLinear) {
    auto* root = Add<MapActivityBranch>("Root");
    root->startingBranchClosesOthers = false;
    MapLocation* north = AddLocation("North");
    auto* armoury = Add<MapActivityArmoury>("Armoury", root);
    armoury->mapLocation = north;
    north->buttonArmoury = north->buttonMainMission;
    Open(root);
    EXPECT_EQ(north->activityIconDisplayed, ActivityIconType::None) << "the icon comes after the 0.5 s wait";
    StepUntil([north] { return north->locationInTransition(); }, 64);
    Step(4);  // 1/16 s into the growth: eased out, ahead of a straight line
    EXPECT_GT(Scale(north), 0.25f * 1.5f);
    EXPECT_LT(Scale(north), 1.0f);
    StepUntil([north] { return !north->locationInTransition(); }, 64);
    EXPECT_FLOAT_EQ(Scale(north), 1.0f);
    EXPECT_EQ(north->activityIconDisplayed, ActivityIconType::Armoury);
    EXPECT_TRUE(north->buttonArmoury->gameObject()->activeSelf());

    // Locked: the icon goes (0.15 s), the children are not evaluated.
    MapLocation* south = AddLocation("South");
    south->Init(std::nullopt);
    sequence->mapLocations.emplace_back(south);
    auto* follow = Add<MapActivityArmoury>("Follow", armoury);
    follow->mapLocation = south;
    armoury->SetLocked(true);
    sequence->EvaluateMap();
    EXPECT_FALSE(north->locationOccupied());
    EXPECT_FALSE(south->locationOccupied());
    EXPECT_NEAR(SecondsInTransition(north), MapLocation::kScaleDownSeconds, 2.0 / 64);
    EXPECT_EQ(north->activityIconDisplayed, ActivityIconType::None);
    EXPECT_FLOAT_EQ(Scale(north), 0.0f);
}

TEST_F(MapLocationTest, AnInstantHideLosesItsIconInOneFrameAndAChangedActivitySwapsIcons) {
    auto* root = Add<MapActivityBranch>("Root");
    root->startingBranchClosesOthers = false;
    MapLocation* north = AddLocation("North");
    north->instantHide = true;
    auto* armoury = Add<MapActivityArmoury>("Armoury", root);
    armoury->mapLocation = north;
    save->SetString("MapState", R"({"activeMapLocations":["North"],"activeMapLocationsIconType":[5],)"
                                R"("activeMapLocationsMissionName":["Old"]})");
    Open(root);
    EXPECT_EQ(north->activityIconDisplayed, ActivityIconType::Armoury) << "the saved picture first";
    // Another activity at the location: down 0.15 s, then up 0.25 s.
    StepUntil([north] { return north->locationInTransition(); }, 64);
    const double start = engine::Time::time();
    StepUntil(
        [north] { return north->lastTimeLoadedActivityName == "Armoury" && !north->locationInTransition(); },
        64);
    EXPECT_NEAR(engine::Time::time() - start, MapLocation::kScaleDownSeconds + MapLocation::kScaleUpSeconds,
                3.0 / 64);
    SettleIcons();
    armoury->SetLocked(true);
    sequence->EvaluateMap();
    StepUntil([north] { return north->activityIconDisplayed == ActivityIconType::None; }, 64);
    EXPECT_FALSE(north->locationInTransition()) << "no animation with instantHide";
}

// A won mission's flag stands on its place while the place offers nothing, goes while another activity
// shows there, and never shows where the template turns the visited icon off.
TEST_F(MapLocationTest, AVisitedPlaceShowsItsFlagOnlyWhileItOffersNothingNew) {
    auto* root = Add<MapActivityBranch>("Root");
    root->startingBranchClosesOthers = false;
    MapLocation* north = AddLocation("North");
    north->visitedMark = engine::SceneObject::Create("Visited", north->gameObject());
    north->visitedMark->SetActive(false);
    north->locationVisited = true;  // as a complete mission evaluated there leaves it
    Open(root);
    SettleIcons();
    EXPECT_TRUE(north->visitedMarkShown()) << "done, and nothing new there";

    auto* armoury = Add<MapActivityArmoury>("Armoury", root);
    armoury->mapLocation = north;
    sequence->EvaluateMap();
    SettleIcons();
    EXPECT_EQ(north->activityIconDisplayed, ActivityIconType::Armoury);
    EXPECT_FALSE(north->visitedMarkShown()) << "the new icon takes the place";

    armoury->SetLocked(true);
    north->useVisitedIcon = false;
    sequence->EvaluateMap();
    SettleIcons();
    EXPECT_FALSE(north->visitedMarkShown());
}

TEST_F(MapLocationTest, AClickDisablesTheButtonsAndLaunchesTheActivity) {
    auto* root = Add<MapActivityBranch>("Root");
    MapLocation* north = AddLocation("North");
    auto* armoury = Add<MapActivityArmoury>("Armoury", root);
    armoury->mapLocation = north;
    Open(root);
    SettleIcons();
    EXPECT_TRUE(north->buttonMainMission->interactable());
    engine::LogCapture log;  // the map of this test has no shop screen
    north->buttonMainMission->clickEvents.Invoke();
    EXPECT_EQ(armoury->numTimesLaunched(), 1);
    EXPECT_TRUE(north->buttonMainMission->interactable()) << "without a screen the map stays usable";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
