// The map scene carries the road to a level: the briefing, the party screen and the game-tip pop-up the
// briefing shows, each found by its accessor once the scene has loaded.
#include <gtest/gtest.h>

#include "campaign/hub/UITransitionMapMissionSummary.h"
#include "campaign/hub/UITransitionMapSelectParty.h"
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

}  // namespace
