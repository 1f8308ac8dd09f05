// The state-setting story steps: new powers, power slots, known characters, save values and hidden icons.
#include "campaign/graph/MapActivityStateSteps.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/MapFixture.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "save/CharacterKeys.h"
#include "scene/effects/GameplayEffects.h"
#include "shops/powers/UIPowerNotices.h"
#include "ui/screens/UIButtonOutlineColor.h"

using namespace game;
using campaign_test::TestAutoActivity;

namespace {

// Adds nothing to the map fixture. The steps tested here do their work by writing to the save or
// changing icons, so the tests mostly open the map on one step and read the save back. When the
// story moves on differs from step to step, and the tests check that through a child activity's
// launches.
class MapActivityStateStepsTest : public campaign_test::MapFixture {};

TEST_F(MapActivityStateStepsTest, OnePowerForTwoPlayersIsListedOnceAndUnlockedForBoth) {
    // Shock Dart is given to two players and Lucky Shot to Wolf alone. The list of new powers is
    // shared and holds each name once, in the order given, while the unlocks are kept per player.
    auto* powers = Add<MapActivityNewPowersAvailable>("Powers");
    powers->newPowers = {{{PlayerType::Rose, PlayerType::Wolf}, "SpecialShockDart"},
                         {{PlayerType::Wolf}, "SpecialLuckyShot"}};
    auto* next = Add<TestAutoActivity>("Next", powers);
    Open(powers);
    EXPECT_EQ(CharacterKeys::GetNewPowers(*save),
              (std::vector<std::string>{"SpecialShockDart", "SpecialLuckyShot"}));
    EXPECT_TRUE(CharacterKeys::GetPowerUnlocked(*save, PlayerType::Rose, "SpecialShockDart"));
    EXPECT_TRUE(CharacterKeys::GetPowerUnlocked(*save, PlayerType::Wolf, "SpecialShockDart"));
    EXPECT_FALSE(CharacterKeys::GetPowerUnlocked(*save, PlayerType::Rose, "SpecialLuckyShot"));
    EXPECT_TRUE(CharacterKeys::GetPowerAvailPopupAndReset(*save));
    EXPECT_TRUE(CharacterKeys::GetNewPowersIconInMapMenuAndReset(*save));
    EXPECT_TRUE(powers->IsCompleted());
    EXPECT_EQ(next->launches, 0) << "the map moves on half a second later";
    // Half a second is 32 frames; the one extra puts the check past it.
    Step(33);
    EXPECT_EQ(next->launches, 1);
}

// The notice of new powers opens half a second in, flashes the hub's Justice button while it shows, and
// the map moves on only once it has closed.
TEST_F(MapActivityStateStepsTest, TheNewPowerNoticeFlashesTheJusticeButtonAndHoldsTheMapUntilItCloses) {
    engine::SceneObject* hubRoot = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/MapHub"));
    engine::SceneObject* noticeRoot =
        engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/NewPowerAvailable"));
    ASSERT_TRUE(hubRoot && noticeRoot);
    auto* hub = hubRoot->GetComponentInChildren<UITransitionMapNavigation>(true);
    auto* notice = noticeRoot->GetComponentInChildren<UINewPowerAvailable>(true);
    ASSERT_TRUE(hub && notice);
    // The screens get one frame to start before the button's effect is looked up.
    Step();
    ShopIconFX* flash = hub->GetShopButtonFX(ShopType::Justice);
    ASSERT_TRUE(flash);
    // Leaves the button's image disabled, which the assertion below makes sure of. The image being
    // enabled later is then a sign of the flash and not of the starting state.
    flash->SetupForReveal();
    auto* image = hub->justiceButton->GetComponent<engine::Image>();
    ASSERT_FALSE(image->enabled());

    auto* powers = Add<MapActivityNewPowersAvailable>("Powers");
    powers->newPowers = {{{PlayerType::Rose}, "SpecialNerveStrike"}};
    auto* next = Add<TestAutoActivity>("Next", powers);
    Open(powers);
    // 32 frames are the half second before the notice opens, with two to spare.
    Step(34);
    EXPECT_TRUE(notice->isActivated());
    Step(24);
    EXPECT_TRUE(image->enabled()) << "the Justice button flashed";
    EXPECT_EQ(next->launches, 0) << "the map waits for the notice";
    // Nothing closes the notice from here: it has to close by itself, within three seconds.
    ASSERT_TRUE(StepUntil([notice] { return !notice->isActivated(); }, 64 * 3));
    Step(2);
    EXPECT_EQ(next->launches, 1);
}

TEST_F(MapActivityStateStepsTest, SettingPowersFillsTheSlotsAndAnEmptyOneStaysEmptyAndUnbought) {
    // Slot 2 is filled beforehand, so that the empty name in the setup is seen to clear it and not
    // just to leave it alone.
    CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Wolf, 2, "SpecialToxinGrenade", false);
    auto* slots = Add<MapActivitySetPowers>("Slots");
    // After the player come the powers of slots 0 to 4 in order, so the empty name belongs to slot
    // 2 and the last one to slot 4.
    slots->setUpPowers = {{PlayerType::Wolf, "SpecialPointBlankShotTargeted", "SpecialLuckyShot", "",
                           "SpecialAgilityRush", "SpecialOrbitalStrike"}};
    Open(slots);
    EXPECT_TRUE(slots->IsCompleted());
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(*save, PlayerType::Wolf, 1), "SpecialLuckyShot");
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(*save, PlayerType::Wolf, 2), "");
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(*save, PlayerType::Wolf, 4), "SpecialOrbitalStrike");
    const std::vector<std::string> bought = CharacterKeys::GetPurchasedSpecialPowers(*save, PlayerType::Wolf)
                                                .value_or(std::vector<std::string>{});
    for (const char* power : {"SpecialPointBlankShotTargeted", "SpecialLuckyShot", "SpecialAgilityRush"})
        EXPECT_NE(std::find(bought.begin(), bought.end(), power), bought.end()) << power;
    EXPECT_EQ(std::find(bought.begin(), bought.end(), ""), bought.end())
        << "nothing bought for the empty slot";
    // Complete, it leaves the slots alone at later visits.
    CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Wolf, 2, "SpecialToxinGrenade", false);
    // The setup has an empty slot 2, so a second run would wipe the power just placed there.
    sequence->EvaluateMap();
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(*save, PlayerType::Wolf, 2), "SpecialToxinGrenade");
}

TEST_F(MapActivityStateStepsTest, KnownCharactersFollowTheFlagsAndNoFlagsStillComplete) {
    // Read first, so that the test compares with what the save starts from and does not depend on
    // who is known by default.
    const bool known[] = {save->GetIsPlayerKnownToUser(PlayerType::Wolf),
                          save->GetIsPlayerKnownToUser(PlayerType::Doc),
                          save->GetIsPlayerKnownToUser(PlayerType::Seven)};
    auto* none = Add<MapActivitySetCharacterKnown>("None");
    Open(none);
    EXPECT_TRUE(none->IsCompleted());
    EXPECT_EQ(save->GetIsPlayerKnownToUser(PlayerType::Wolf), known[0]);
    EXPECT_EQ(save->GetIsPlayerKnownToUser(PlayerType::Doc), known[1]);
    EXPECT_EQ(save->GetIsPlayerKnownToUser(PlayerType::Seven), known[2]);
    auto* doc = Add<MapActivitySetCharacterKnown>("Doc");
    doc->doc = true;
    // The map is already open, so the second step becomes the seed and is evaluated directly.
    sequence->seedActivity = doc;
    sequence->EvaluateMap();
    EXPECT_TRUE(save->GetIsPlayerKnownToUser(PlayerType::Doc));
    // Only the flag that was set takes effect; a character without one keeps the earlier state.
    EXPECT_EQ(save->GetIsPlayerKnownToUser(PlayerType::Seven), known[2]);
}

TEST_F(MapActivityStateStepsTest, AlwaysRunSaveDataWritesAtTheFirstEvaluationOfAVisitAndItsChildrenFollow) {
    auto* values = Add<MapActivitySetSaveData>("Values");
    // With this set, the step leaves no completion in the save and relies on the object itself to
    // remember that it has run. A new visit makes a new object, which writes again.
    values->alwaysRun = true;
    values->stringData = {{"MapSunriseCurrentAnim", "Sunrise02"}};
    values->boolData = {{"SomeFlag", true}};
    values->intData = {{"SomeCount", 3}};
    auto* next = Add<TestAutoActivity>("Next", values);
    Open(values);
    EXPECT_EQ(save->GetString("MapSunriseCurrentAnim"), "Sunrise02");
    EXPECT_TRUE(save->GetBool("SomeFlag"));
    EXPECT_EQ(save->GetInt("SomeCount"), 3);
    EXPECT_EQ(next->launches, 0) << "the children wait for the next evaluation";
    EXPECT_FALSE(save->GetBool("Test_ActivityCompleted_Values")) << "no key: it runs at every visit";
    // Changed by hand between the two evaluations, so that a second write in the same visit would
    // be noticed.
    save->SetString("MapSunriseCurrentAnim", "Changed");
    // The first evaluation was used up by writing the values; this one finds the step done and
    // goes on to the child.
    sequence->EvaluateMap();
    EXPECT_EQ(next->launches, 1);
    EXPECT_EQ(save->GetString("MapSunriseCurrentAnim"), "Changed") << "once per visit";
}

TEST_F(MapActivityStateStepsTest, HidingLocationsBlanksEveryIconWhileTheStepIsIncomplete) {
    MapLocation* yard = AddLocation("Yard");
    // Stands for a state left by an earlier visit. The three lists run in parallel, so the first
    // entry of each describes Yard: its name, its icon type and its mission. Without it there
    // would be no icon to hide.
    save->SetString("MapState", R"({"activeMapLocations":["Yard"],"activeMapLocationsIconType":[1],)"
                                R"("activeMapLocationsMissionName":["Old"]})");
    auto* hide = Add<MapActivityHideLocationsInstant>("Hide");
    Open(hide);
    // Checked without SettleIcons or a single step after Open, since the icon must not be visible
    // even briefly.
    EXPECT_EQ(yard->activityIconDisplayed, ActivityIconType::None) << "during the evaluation, at once";
    EXPECT_TRUE(hide->IsCompleted()) << "launched as the auto activity, it finishes";
    EXPECT_EQ(hide->numTimesLaunched(), 1);
}

}  // namespace
