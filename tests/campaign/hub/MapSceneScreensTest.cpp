// The map scene carries the road to a level: the briefing, the party screen and the game-tip pop-up the
// briefing shows, each found by its accessor once the scene has loaded; and the clouds the map UI root
// switches on, drifting.
#include <gtest/gtest.h>

#include "campaign/hub/MapInfoOverlay.h"
#include "campaign/hub/MapScreens.h"
#include "campaign/hub/UIMapCloud.h"
#include "campaign/hub/UIReplayMissions.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionLocationInfo.h"
#include "campaign/hub/UITransitionMapIconPickerGamepad.h"
#include "campaign/hub/UITransitionMapMissionSummary.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "campaign/hub/UITransitionMapSelectParty.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "hud/TutorialGameTip.h"
#include "support/GameWorldFixture.h"

using namespace game;

namespace {

using MapSceneScreensTest = testing_support::GameWorldFixture;

TEST_F(MapSceneScreensTest, TheMapSceneHoldsTheBriefingThePartyScreenAndTheTipClosed) {
    ASSERT_TRUE(world().LoadScene("Map"));
    Step(2);
    UITransitionMapMissionSummary* summary = UITransitionMapMissionSummary::instance();
    UITransitionMapSelectParty* party = UITransitionMapSelectParty::instance();
    ASSERT_TRUE(summary);
    ASSERT_TRUE(party);
    ASSERT_TRUE(TutorialGameTip::instance());
    EXPECT_FALSE(party->isActivated());
    EXPECT_EQ(party->titleTextSuffix(), "</color> TEAM MEMBERS");
}

TEST_F(MapSceneScreensTest, TheMapSceneHoldsTheHubItsScreensAndInfoButtonsOverChapterOnesPlaces) {
    ASSERT_TRUE(world().LoadScene("Map"));
    Step(2);
    EXPECT_TRUE(UITransitionMapNavigation::instance());
    EXPECT_TRUE(UITransitionCharacterSwitcher::instance());
    EXPECT_TRUE(UIReplayMissions::instance());
    EXPECT_TRUE(UITransitionMapIconPickerGamepad::instance());
    EXPECT_TRUE(UITransitionMapInfoOverlay::instance());
    EXPECT_TRUE(UITransitionLocationInfo::instance());
    const MapInfoOverlay* overlay = MapInfoOverlay::instance();
    ASSERT_TRUE(overlay);
    ASSERT_EQ(overlay->locationImages.size(), 4u);
    for (const auto& button : overlay->locationImages) {
        EXPECT_TRUE(engine::Localization::HasTerm("Map/InfoOverlay/LocationName/" + button->titleKey));
        EXPECT_TRUE(engine::Localization::HasTerm("Map/InfoOverlay/LocationText/" + button->bodyKey));
    }
}

TEST_F(MapSceneScreensTest, TheMapRootSwitchesOnItsDriftingClouds) {
    ASSERT_TRUE(world().LoadScene("Map"));
    Step(2);
    UIMasterMap* root = UIMasterMap::instance();
    ASSERT_TRUE(root);
    for (const auto& object : root->enableGameObjectsAtRuntime)
        EXPECT_TRUE(object && object->activeInHierarchy()) << (object ? object->name : "a missing object");

    std::vector<UIMapCloud*> clouds = world().FindObjectsOfType<UIMapCloud>();
    ASSERT_FALSE(clouds.empty());
    // Wider than the view by a cloud on either side: a cloud wraps round where nobody sees it jump.
    EXPECT_GE(clouds[0]->rectSize().x, 1280 + 2 * 480);
    const float before = clouds[0]->transform().localPosition().x;
    Step(64);
    EXPECT_NE(clouds[0]->transform().localPosition().x, before) << "a cloud drifts";
}

}  // namespace
