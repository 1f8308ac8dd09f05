// Shop unlocks: the icon a shop's location shows, and the unlock with its flight into the hub.
#include "campaign/graph/MapActivityUnlocks.h"

#include <gtest/gtest.h>

#include "campaign/MapFixture.h"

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
    auto* unlock = Add<MapActivityUnlockLocation>("Unlock");
    for (const Case& c : cases) {
        unlock->shopType = c.shop;
        EXPECT_EQ(unlock->activityIconType(), c.icon) << engine::EnumName(c.shop);
    }
    engine::LogCapture log;
    unlock->shopType = ShopType::Replay;
    EXPECT_EQ(unlock->activityIconType(), ActivityIconType::MissionGeneric);
    EXPECT_TRUE(log.Contains("Unhandled shop type, new type defined?"));
}

}  // namespace
