// The hub bar: shop buttons by their unlock flags (none in the AR and retail chapters), the credits counter,
// the reminder nags and their timing, the click debounce, and the hub reopening once its screens close.
#include <gtest/gtest.h>

#include <chrono>

#include "campaign/MapMasterControl.h"
#include "campaign/graph/MapChapterGroup.h"
#include "campaign/hub/MapHubFixture.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UITransitionElement.h"

using namespace game;

namespace {

class UITransitionMapNavigationTest : public map_hub_test::MapHubFixture {
protected:
    void SetUp() override {
        MapHubFixture::SetUp();
        save = SaveControl::instance();
    }
    // Puts together a minimal map, a master with one chapter group, for the hub to read its
    // chapter from. The map stays switched off until both are in place, so the master does not
    // wake without its group.
    MapMasterControl* MakeMaster(Chapter chapter) {
        engine::SceneObject* map = engine::SceneObject::Create("Map");
        map->SetActive(false);
        auto* master = map->AddComponent<MapMasterControl>();
        engine::SceneObject::Create("Chapter", map)->AddComponent<MapChapterGroup>();
        map->SetActive(true);
        // Written after the map is switched on, so waking up cannot replace the chapter the test
        // asked for.
        master->currChapter = chapter;
        return master;
    }
    // Writes a time stamp relative to the engine's clock, in the save's own text format, so the
    // cases can set how long ago something happened without waiting.
    void MinutesAgo(const char* key, int minutes) {
        save->SetString(
            key, SaveControl::DateTimeToSaveString(engine::Time::Now() - std::chrono::minutes(minutes)));
    }
    bool Shown(UITransitionElement* reminder) const { return reminder->isActive(); }
    SaveControl* save = nullptr;
};

TEST_F(UITransitionMapNavigationTest, ShopButtonsFollowTheirUnlockFlagsAndStayHiddenInTheARChapters) {
    save->SetJusticeStationUnlocked();
    save->SetReplayUnlocked();
    // The flags were changed after the hub was set up, so the buttons have to be refreshed to
    // follow them.
    hub->RefreshShopButtons();
    EXPECT_TRUE(hub->justiceButton->gameObject()->activeSelf());
    EXPECT_TRUE(hub->replayButton->gameObject()->activeSelf());
    EXPECT_TRUE(hub->infoButton->gameObject()->activeSelf()) << "the info button is always there";
    // None of these four has been unlocked here, so the refresh must leave them hidden while the
    // two unlocked ones show.
    for (UIButtonOutlineColor* hidden : {hub->talentButton.get(), hub->armouryButton.get(),
                                         hub->refineryButton.get(), hub->conversationButton.get()})
        EXPECT_FALSE(hidden->gameObject()->activeSelf()) << hidden->gameObject()->name;

    for (Chapter chapter : {Chapter::AR, Chapter::iOSRetailDemo}) {
        MapMasterControl* master = MakeMaster(chapter);
        // The pass before leaves the group hidden, so it is shown again to make sure that this
        // opening is what hides it.
        hub->shopLocationButtons->gameObject()->SetActive(true);
        hub->Activate();
        EXPECT_FALSE(hub->shopLocationButtons->gameObject()->activeSelf());
        EXPECT_FALSE(hub->areaNameGroup->gameObject()->activeSelf());
        // The old master goes, and one step passes, before the next chapter's master is made, so
        // the hub never has two to choose from.
        engine::Destroy(master->gameObject());
        Step();
    }
}

TEST_F(UITransitionMapNavigationTest, ARiseInCreditsRollsUpOnceAndAFallShowsAtOnce) {
    // The save keeps the amount last shown apart from the real one, and the roll runs from the
    // first to the second, here from 100 to 300.
    InventoryKeys::SetMoneyDisplayedInMap(*save, 100, false);
    InventoryKeys::SetMoney(*save, 300);
    hub->Activate();
    EXPECT_EQ(hub->moneyText->text(), "100");
    // About 0.2 seconds pass before the roll starts (13 steps); the other 32 steps are half of it.
    Step(13 + 32);
    const int midway = std::stoi(hub->moneyText->text());
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 300) << "half a second into the one-second roll";
    // 85 steps in all, past the 77 that the delay and the one-second roll need.
    Step(40);
    EXPECT_EQ(hub->moneyText->text(), "300");
    // The shown amount is saved too, so a later hub does not roll the same rise again.
    EXPECT_EQ(InventoryKeys::GetMoneyDisplayedInMap(*save), 300);

    InventoryKeys::SetMoney(*save, 900);
    // The hub is closed and opened again as the same object, which has already used its one roll,
    // so the rise from 300 to 900 shows directly.
    hub->Deactivate();
    hub->Activate();
    EXPECT_EQ(hub->moneyText->text(), "900") << "one roll per hub";
    Step();
    EXPECT_EQ(hub->moneyText->text(), "900");

    // A fresh hub whose credits fell since the last display shows them at once.
    UITransitionMapNavigation* fresh = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/MapHub"))
                                           ->GetComponentInChildren<UITransitionMapNavigation>(true);
    // A new hub could still roll, so only the fall from 900 to 400 can be the reason for showing
    // the amount at once.
    InventoryKeys::SetMoneyDisplayedInMap(*save, 900, false);
    InventoryKeys::SetMoney(*save, 400);
    Step();
    fresh->Activate();
    EXPECT_EQ(fresh->moneyText->text(), "400");
    EXPECT_EQ(InventoryKeys::GetMoneyDisplayedInMap(*save), 400);
}

TEST_F(UITransitionMapNavigationTest,
       RemindersWaitTwentyMinutesAndThePowerReminderNeedsCreditsAndAnOldVisit) {
    save->SetJusticeStationUnlocked();
    InventoryKeys::SetMoney(*save, 1000);
    struct Case {
        int lastNagMinutesAgo;  // -1: never nagged
        int visitMinutesAgo;    // -1: never visited
        int credits;
        bool shown;
    };
    // The rows sit on both sides of each limit. 1000 credits are enough and 999 are not; a visit
    // 31 minutes ago is old enough and one 29 minutes ago is not; a nag 20 minutes ago still
    // blocks and one 21 minutes ago does not. A shop never visited gives no reminder, whatever the
    // credits.
    const Case cases[] = {
        {-1, 31, 1000, true},  {-1, 31, 999, false},  {-1, -1, 5000, false},
        {-1, 29, 5000, false}, {20, 31, 1000, false}, {21, 31, 1000, true},
    };
    for (const Case& c : cases) {
        // A row that shows its reminder stamps the nag, which would block the rows after it. Both
        // stamps are cleared first, and -1 leaves them so.
        save->SetString("DATETIME_LAST_NAGGED_SHOPS", "");
        save->SetString("DATETIME_VISITED_POWERSHOP", "");
        if (c.lastNagMinutesAgo >= 0) MinutesAgo("DATETIME_LAST_NAGGED_SHOPS", c.lastNagMinutesAgo);
        if (c.visitMinutesAgo >= 0) MinutesAgo("DATETIME_VISITED_POWERSHOP", c.visitMinutesAgo);
        InventoryKeys::SetMoney(*save, c.credits);
        hub->powerReminder->Deactivate();
        hub->Activate();
        // A little over three seconds, by when a reminder that is due has appeared.
        Step(64 * 3 + 8);
        EXPECT_EQ(Shown(hub->powerReminder.get()), c.shown)
            << "nag " << c.lastNagMinutesAgo << " visit " << c.visitMinutesAgo << " credits " << c.credits;
        if (c.shown) {
            // Showing the reminder must stamp the time, or the twenty-minute wait would never
            // begin.
            EXPECT_GE(save->GetMinutesSinceLastNaggedShops(), 0) << "the nag is stamped";
        }
        hub->Deactivate();
        // Two seconds let the hub and its reminder finish closing before the next row opens them.
        Step(64 * 2);
    }
}

TEST_F(UITransitionMapNavigationTest, ShownRemindersCloseAfterFiveSecondsEachOrAtATap) {
    save->SetJusticeStationUnlocked();
    MinutesAgo("DATETIME_VISITED_POWERSHOP", 60);
    InventoryKeys::SetMoney(*save, 2000);
    hub->Activate();
    Step(64 * 3 + 8);
    ASSERT_TRUE(Shown(hub->powerReminder.get()));
    // Four more seconds are still within the reminder's five, and the two after them go beyond.
    Step(64 * 4);
    EXPECT_TRUE(Shown(hub->powerReminder.get())) << "one reminder stays five seconds";
    Step(64 * 2);
    EXPECT_FALSE(Shown(hub->powerReminder.get()));

    // The first showing has just stamped the nag, so without this the reminder would not come back
    // for the tap.
    save->SetString("DATETIME_LAST_NAGGED_SHOPS", "");
    hub->Deactivate();
    hub->Activate();
    Step(64 * 3 + 8);
    ASSERT_TRUE(Shown(hub->powerReminder.get()));
    engine::ScriptedInput::MouseDown(0, {640, 360});
    // The press is held for two steps so that the hub has a chance to see it before the release.
    Step(2);
    engine::ScriptedInput::MouseUp(0, {640, 360});
    EXPECT_FALSE(Shown(hub->powerReminder.get())) << "a tap closes it";
}

TEST_F(UITransitionMapNavigationTest,
       AShopClickClosesTheHubWhichReopensOnceTheScreenClosesAndASecondClickWaits) {
    save->SetReplayUnlocked();
    save->SetDisplayedReplayTutorial();
    hub->RefreshShopButtons();
    hub->Activate();
    Step(40);
    hub->ReplayButtonClicked();
    EXPECT_FALSE(hub->isActivated());
    EXPECT_TRUE(replays->isActivated());
    EXPECT_GT(hub->clickTimerLeft(), 0.0f);
    // A full second is far longer than the 0.25 s click timer, so it is the open list and not the
    // timer that keeps the hub closed.
    Step(64);
    EXPECT_FALSE(hub->isActivated()) << "held closed while the list is up";
    // The list is closed without telling the hub, which has to notice it by itself within a few
    // steps.
    replays->Deactivate();
    Step(4);
    EXPECT_TRUE(hub->isActivated());

    // By now the timer of the first click has run out, so this click counts. The list is closed
    // straight away to get back to an open hub quickly.
    hub->ReplayButtonClicked();
    replays->Deactivate();
    Step(4);
    ASSERT_TRUE(hub->isActivated());
    // Just 4 steps, about 0.06 s, have passed since the last click, so this one is dropped: the
    // hub stays open and no list appears.
    hub->ReplayButtonClicked();
    EXPECT_TRUE(hub->isActivated()) << "within 0.25 s of the last click";
    EXPECT_FALSE(replays->isActivated());
}

}  // namespace

namespace {

// A pad first touched while the hub is already open for the pointer: the hub takes it at once, marker on
// the info button; back to the pointer, the marker goes and the pad's keys no longer reach the hub. A
// closed hub with nothing else up opens for the pad.
TEST_F(UITransitionMapNavigationTest, APadTouchedWhileTheHubIsOpenTakesTheFocusAtOnce) {
    // With the justice button unlocked, the pad has a second button to move to.
    save->SetJusticeStationUnlocked();
    hub->RefreshShopButtons();
    hub->Activate();
    Step(40);
    ASSERT_FALSE(pad->gamepadInputEnabled);
    EXPECT_FALSE(hub->currentButtonIndicator->activeSelf());

    // Called directly, as when a pad is first touched; the hub is open already, so no new opening
    // can be what gives it the focus.
    pad->OnGamepadEnabled();
    Step(2);
    EXPECT_TRUE(hub->currentButtonIndicator->activeSelf());
    EXPECT_EQ(hub->gamepadButton(), hub->infoButton.get());
    // Down from the info button reaches justice, which also proves that the pad's keys now arrive
    // at the hub.
    pad->downEvent.Invoke();
    EXPECT_EQ(hub->gamepadButton(), hub->justiceButton.get());

    pad->OnGamepadDisabled();
    EXPECT_FALSE(hub->currentButtonIndicator->activeSelf());
    // A hub still listening would move up to the info button here, so the unchanged button shows
    // that it has let go of the pad.
    pad->upEvent.Invoke();
    EXPECT_EQ(hub->gamepadButton(), hub->justiceButton.get()) << "the hub dropped the pad";

    hub->Deactivate();
    Step(40);
    ASSERT_FALSE(hub->isActivated());
    // No step follows: the closed hub has to open and show its marker within this call.
    pad->OnGamepadEnabled();
    EXPECT_TRUE(hub->isActivated());
    EXPECT_TRUE(hub->currentButtonIndicator->activeSelf());
}

}  // namespace
