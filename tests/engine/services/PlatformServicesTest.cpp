// The smaller platform services: the cloud key/value store and its external changes, native alerts,
// store links, device queries and the expansion-data check.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/DesktopCloudKeyValueStore.h"
#include "engine/services/DesktopDeviceInfo.h"
#include "engine/services/DesktopNativeAlerts.h"
#include "engine/services/DesktopStoreLinks.h"
#include "engine/services/ExpansionData.h"
#include "engine/services/FakeCloudKeyValueStore.h"
#include "engine/services/FakeNativeAlerts.h"
#include "engine/services/FakeStoreLinks.h"
#include "engine/services/ServiceLocator.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Checks each small platform service through its fake, its desktop form or both. Services reached
// through Current() are replaced for a test by ScopedService, and the others are used as plain
// objects. Key/value changes and alert answers are delivered in a later frame, so those tests
// first check that nothing has arrived, then call Step and look again.
class PlatformServicesTest : public testing_support::WorldFixture {};

TEST_F(PlatformServicesTest, ExternalKeyValueChangesArriveInALaterFrame) {
    ScopedService<CloudKeyValueStore, FakeCloudKeyValueStore> store;
    std::vector<KeyValueChange> seen;
    CloudKeyValueStore::Current().externalChange.Add([&](const KeyValueChange& c) { seen.push_back(c); });
    store->SimulateExternalChange({KeyValueChangeReason::ServerChange, {{"VQZ_SAVE", "exported"}}});
    EXPECT_TRUE(seen.empty());
    // The new value can be read at once; only the notice of it waits for the next frame.
    EXPECT_EQ(CloudKeyValueStore::Current().GetString("VQZ_SAVE"), "exported");
    Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].changed[0].first, "VQZ_SAVE");
    store->failSynchronize = true;
    EXPECT_FALSE(CloudKeyValueStore::Current().Synchronize());
}

TEST_F(PlatformServicesTest, DesktopKeyValueStoreSeesWhatAnotherRunWrote) {
    auto file = saveFolder() / "cloud" / "keyvalue.json";
    // Two stores on one file stand for two runs of the game. They exchange values through
    // Synchronize, so each side must call it before the other can see its changes.
    DesktopCloudKeyValueStore mine(file);
    EXPECT_FALSE(mine.GetString("VQZ_SAVE"));
    mine.SetString("VQZ_SAVE", "from me");
    ASSERT_TRUE(mine.Synchronize());
    {
        DesktopCloudKeyValueStore other(file);
        EXPECT_EQ(other.GetString("VQZ_SAVE"), "from me");
        other.SetString("VQZ_SAVE", "from the other run");
        other.SetString("Extra", "1");
        ASSERT_TRUE(other.Synchronize());
    }
    std::vector<KeyValueChange> seen;
    mine.externalChange.Add([&](const KeyValueChange& c) { seen.push_back(c); });
    // This store has set nothing since its last Synchronize, so the values from the file replace
    // its own.
    ASSERT_TRUE(mine.Synchronize());
    EXPECT_EQ(mine.GetString("VQZ_SAVE"), "from the other run");
    EXPECT_EQ(mine.GetString("Extra"), "1");
    Step();
    ASSERT_EQ(seen.size(), 1u);
    // One notice carries both differences: the replaced VQZ_SAVE and the added Extra.
    EXPECT_EQ(seen[0].changed.size(), 2u);
}

TEST_F(PlatformServicesTest, AlertsShowUpToThreeButtonsAndAnswerLater) {
    ScopedService<NativeAlerts, FakeNativeAlerts> alerts;
    std::vector<std::string> pressed;
    LogCapture log;
    // Four buttons are given where three are allowed: the alert is still shown with the first
    // three, and the dropped "Never" is logged as an error. "Later" has no action, which is
    // allowed.
    NativeAlerts::Current().Show("Game Data Not Found", "Required game data is missing. Download it now?",
                                 {{"Yes", [&] { pressed.push_back("Yes"); }},
                                  {"No", [&] { pressed.push_back("No"); }},
                                  {"Later", {}},
                                  {"Never", [&] { pressed.push_back("Never"); }}});
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    ASSERT_EQ(alerts->Pending().size(), 1u);
    EXPECT_EQ(alerts->Pending()[0].buttons.size(), 3u);
    // Buttons count from 0, so 1 is "No". The press takes the alert off the pending list, but its
    // action runs only in the next frame.
    EXPECT_TRUE(alerts->Press(1));
    EXPECT_TRUE(pressed.empty());
    Step();
    EXPECT_EQ(pressed, std::vector<std::string>{"No"});
    EXPECT_FALSE(alerts->Press(0));  // nothing pending any more

    // From here the fake presses button 0 by itself, so the alert is never left pending, though it
    // stays in the shown list.
    alerts->autoPress = 0;
    NativeAlerts::Current().Show("Game Data Downloaded", "Please quit and relaunch the game to continue.",
                                 {});
    // An alert without buttons could not be answered, so it gets a single "OK".
    ASSERT_EQ(alerts->shown.back().buttons.size(), 1u);
    EXPECT_EQ(alerts->shown.back().buttons[0].label, "OK");
    EXPECT_TRUE(alerts->Pending().empty());
}

TEST_F(PlatformServicesTest, DesktopAlertsUseThePresenterOrWait) {
    DesktopNativeAlerts alerts;
    int answered = 0;
    {
        LogCapture log;
        alerts.Show("T", "M", {{"A", [&] { ++answered; }}});
        // Logged for the developer only: no player can see or answer it.
        EXPECT_EQ(log.Count(LogLevel::Info), 1);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
    // Without a presenter the alert waits unanswered.
    EXPECT_EQ(alerts.Pending().size(), 1u);
    // The presenter receives the title, the message and the labels and returns the index of the
    // pressed button. This one takes the last: with two labels, 2 - 1 = 1, which is "B".
    DesktopNativeAlerts::SetPresenter(
        [](const std::string&, const std::string&, const std::vector<std::string>& l) {
            return static_cast<int>(l.size()) - 1;
        });
    // Removes the waiting alert without running its action; otherwise the total at the end would
    // be 11 and not 10.
    alerts.Dismiss();
    alerts.Show("T", "M", {{"A", {}}, {"B", [&] { answered += 10; }}});
    // The presenter is shared by all desktop alerts, so it is cleared for later tests. The choice
    // is already made by now and only the action waits for the step.
    DesktopNativeAlerts::SetPresenter({});
    Step();
    EXPECT_EQ(answered, 10);
}

TEST_F(PlatformServicesTest, OnlyWebAndMailAddressesAreOpened) {
    for (const char* ok : {"https://example.com/page", "http://example.com", "mailto:team@example.com"})
        EXPECT_TRUE(StoreLinks::IsAllowedAddress(ok)) << ok;
    // The address with the line break has an allowed scheme and is refused all the same.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://a\nb", ""})
        EXPECT_FALSE(StoreLinks::IsAllowedAddress(bad)) << bad;
    FakeStoreLinks links;
    LogCapture log;
    links.OpenURL("https://example.com/vqz");
    links.OpenURL("file:///tmp/x");
    links.OpenStorePage("vqz");
    EXPECT_EQ(links.openedAddresses, std::vector<std::string>{"https://example.com/vqz"});
    EXPECT_EQ(links.openedStorePages, std::vector<std::string>{"vqz"});
    // The one error comes from the refused file address, which is not recorded as opened either.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // Headless desktop runs only log what they would open.
    DesktopStoreLinks desktop;
    // The page name takes the place of {id}.
    desktop.storePageAddress = "https://store.example.com/app/{id}";
    desktop.OpenStorePage("vqz");
    EXPECT_TRUE(log.Contains("Open address: https://store.example.com/app/vqz"));
}

TEST_F(PlatformServicesTest, DesktopDeviceAnswersFromTheSystem) {
    DesktopDeviceInfo device;
    EXPECT_EQ(device.platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(device.operatingSystem().empty());
    EXPECT_GT(device.screenWidth(), 0);
    EXPECT_GT(device.screenHeight(), 0);
    EXPECT_TRUE(device.supportsImageEffects());
    (void)device.internetReachability();  // depends on the machine; it must simply answer
}

TEST_F(PlatformServicesTest, ExpansionDataIsAbsentOnDesktopAndScriptedInTheFake) {
    EXPECT_FALSE(ExpansionData::Current().IsAvailable());
    EXPECT_TRUE(ExpansionData::Current().MainFilePath().empty());
    FakeExpansionData fake;
    // The flag alone changes nothing: the path stays empty until Fetch is called.
    fake.fetchCompletes = true;
    EXPECT_TRUE(fake.MainFilePath().empty());
    fake.Fetch();
    EXPECT_EQ(fake.fetchCount, 1);
    EXPECT_EQ(fake.MainFilePath(), "/fake/obb/main.obb");
}

}  // namespace
