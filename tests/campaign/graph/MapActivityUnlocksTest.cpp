// Shop unlocks: the icon a shop's location shows, and the unlock with its flight into the hub.
#include "campaign/graph/MapActivityUnlocks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "campaign/MapFixture.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/content/TemplateLoader.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UITransitionElement.h"

using namespace game;
using campaign_test::TestAutoActivity;

namespace {

class MapActivityUnlocksTest : public campaign_test::MapFixture {};

TEST_F(MapActivityUnlocksTest, EachShopLocationShowsItsOwnIconAndAnUnknownShopTheGenericOne) {
    struct Case {
        ShopType shop;
        ActivityIconType icon;
    } cases[] = {{ShopType::Info, ActivityIconType::MissionRose},
                 {ShopType::Justice, ActivityIconType::JusticeStation},
                 {ShopType::Talents, ActivityIconType::TalentTerminal},
                 {ShopType::Armoury, ActivityIconType::Armoury},
                 {ShopType::Refinery, ActivityIconType::Refinery}};
    // The same activity serves every case with only shopType rewritten, so activityIconType() has
    // to answer from the field's current value and not from one kept since the first call.
    auto* unlock = Add<MapActivityUnlockLocation>("Unlock");
    for (const Case& c : cases) {
        unlock->shopType = c.shop;
        EXPECT_EQ(unlock->activityIconType(), c.icon) << engine::EnumName(c.shop);
    }
    // The capture begins after the table has run, so the message looked for belongs to the Replay
    // lookup and not to one of the five handled shops.
    engine::LogCapture log;
    unlock->shopType = ShopType::Replay;
    EXPECT_EQ(unlock->activityIconType(), ActivityIconType::MissionGeneric);
    EXPECT_TRUE(log.Contains("Unhandled shop type, new type defined?"));
}

}  // namespace

namespace {

// With the hub bar from its template.
class MapActivityUnlocksHubTest : public campaign_test::MapFixture {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, which is why the tests use hub
    // without checking it again.
    void SetUp() override {
        MapFixture::SetUp();
        hubRoot = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/MapHub"));
        hub = hubRoot->GetComponentInChildren<UITransitionMapNavigation>(true);
        ASSERT_TRUE(hub);
    }
    engine::LogCapture log;
    engine::SceneObject* hubRoot = nullptr;
    UITransitionMapNavigation* hub = nullptr;
};

TEST_F(MapActivityUnlocksHubTest, TheInfoLocationShowsRoseAndItsIconFliesEasedIntoItsHubButton) {
    MapLocation* yard = AddLocation("Yard");
    yard->buttonCharacterIcon = nullptr;
    auto* unlock = Add<MapActivityUnlockLocation>("UnlockInfo");
    unlock->shopType = ShopType::Info;
    unlock->mapLocation = yard;
    // Chained behind the unlock, this activity counts its launches and so shows that the graph
    // moves on exactly once, after completion.
    auto* next = Add<TestAutoActivity>("Next", unlock);
    Open(unlock);
    EXPECT_EQ(yard->mapActivity(), unlock);
    // One second is 64 steps, so this waits at most two seconds. The result of StepUntil is not
    // used; the next line checks the icon and prints both values when they differ.
    StepUntil([&] { return yard->activityIconDisplayed == ActivityIconType::MissionRose; }, 64 * 2);
    EXPECT_EQ(yard->activityIconDisplayed, ActivityIconType::MissionRose);
    // Both ends are read before the flight, because the icon flies by moving the location's own
    // object. Once it moves, the start could no longer be read from it.
    const engine::Vec3 start = yard->gameObject()->transform().position();
    const engine::Vec3 target = hub->GetButtonUI(ShopType::Info)->gameObject()->transform().position();
    const float distance = engine::Vec3::Distance(start, target);
    // The distance divides every sample below, so it must be well away from zero for the shares to
    // mean anything.
    ASSERT_GT(distance, 10.0f);
    std::vector<float> flight;  // the share of the way covered, frame by frame while it moves
    // Frames before take-off cover nothing and are skipped. After the first sample, a zero means
    // the icon is home again and ends the loop, so the size of flight is the number of frames
    // spent moving.
    for (int frame = 0; frame < 64 * 6; ++frame) {
        Step();
        const float covered =
            engine::Vec3::Distance(start, yard->gameObject()->transform().position()) / distance;
        if (covered > 0.0f)
            flight.push_back(covered);
        else if (!flight.empty())
            break;
    }
    ASSERT_FALSE(flight.empty());
    // 0.75 s at 64 steps a second is 48 frames, with two frames of slack for where the start and
    // the end fall.
    EXPECT_NEAR(static_cast<float>(flight.size()), 0.75f * 64, 2.0f) << "0.75 s";
    // Half way in time the eased share is 1 - cos(pi/4), about 0.29. Linear movement would give
    // 0.5, far outside the tolerance of 0.04.
    EXPECT_NEAR(flight[flight.size() / 2], 1.0f - std::cos(0.5f * 3.14159265f / 2), 0.04f) << "eased in";
    EXPECT_EQ(yard->gameObject()->transform().position(), start) << "back at its place";
    EXPECT_EQ(yard->activityIconDisplayed, ActivityIconType::None);
    EXPECT_FALSE(unlock->IsCompleted()) << "1.5 s later";
    // 64 * 3 / 2 is 96 frames, or 1.5 s, and two more let the completion and the launch of the
    // next activity happen.
    Step(64 * 3 / 2 + 2);
    EXPECT_TRUE(unlock->IsCompleted());
    EXPECT_EQ(next->launches, 1);
}

TEST_F(MapActivityUnlocksHubTest, RevealedHubButtonsUnlockAndOnlyShopsWithABadgeShowOne) {
    auto* reveal = Add<MapActivityUnlockMapButton>("Reveal");
    reveal->shopButtons = {ShopType::Info, ShopType::Conversation, ShopType::Replay};
    reveal->showReminder = true;
    auto* next = Add<TestAutoActivity>("Next", reveal);
    Open(reveal);
    // The saved flag is already set when Open returns, while the hub is still locked and the
    // reveal has yet to complete.
    EXPECT_TRUE(save->GetMapConversationsUnlocked());
    EXPECT_TRUE(hub->buttonInteractionLocked);
    EXPECT_TRUE(StepUntil([&] { return hub->replayReminder->isActive(); }, 64 * 2))
        << "the replay button's badge";
    // Checked at the moment the replay badge appears, with the lock still on: showReminder must
    // not light badges of shops that are not in the list.
    EXPECT_FALSE(hub->powerReminder->isActive());
    EXPECT_TRUE(hub->buttonInteractionLocked);
    // The lock is released only with completion, so the checks below wait for IsCompleted() and
    // not for the badge.
    StepUntil([&] { return reveal->IsCompleted(); }, 64 * 4);
    EXPECT_TRUE(reveal->IsCompleted());
    EXPECT_FALSE(hub->buttonInteractionLocked);
    EXPECT_TRUE(hub->conversationButton->gameObject()->activeSelf());
    EXPECT_EQ(next->launches, 1);
}

}  // namespace
