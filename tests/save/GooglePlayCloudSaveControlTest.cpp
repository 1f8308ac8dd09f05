// Tests of the snapshot cloud save: the payload's bytes, snapshot names, the autosave's conditions and the
// load's confirmation, against the desktop game service in the test's folder; the waiting panel against a
// slow scripted service.
#include "save/GooglePlayCloudSaveControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "SaveFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/DesktopGameService.h"
#include "engine/services/FakeDeviceInfo.h"
#include "engine/services/FakeGameService.h"
#include "engine/services/ServiceDispatcher.h"
#include "engine/services/ServiceLocator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/UIPleaseWait.h"

namespace {

using game::GooglePlayCloudSaveControl;

// Drives the cloud save control through its routines while the world is stepped, so a test reads
// in order although the service answers through callbacks. The control's two static hooks are
// replaced for each test: messages collect in a list, and a confirmation is answered from
// `confirm`. A typical test signs in, makes a control, runs one routine to its end, then compares
// the snapshots in the service or the values in the save. The last test swaps the service for a
// scripted one whose answers come late or fail.
class GooglePlayCloudSaveControlTest : public save_test::SaveFixture {
protected:
    // Held by pointer so it can be built in SetUp, where its folder is passed in, and ended early:
    // the panel test resets it before installing its own service.
    std::unique_ptr<engine::ScopedService<engine::GameService, engine::DesktopGameService>> service;
    engine::ScopedService<engine::DeviceInfo, engine::FakeDeviceInfo> device;
    std::vector<std::string> messages;
    // Read at the moment the question is asked, so a test can change the answer between two loads
    // on the same control.
    bool confirm = true;

    void SetUp() override {
        SaveFixture::SetUp();
        service = std::make_unique<engine::ScopedService<engine::GameService, engine::DesktopGameService>>(
            saveFolder() / "cloud");
        GooglePlayCloudSaveControl::showMessage = [this](const std::string& text) {
            messages.push_back(text);
        };
        // Exactly one of the two callbacks runs, and it runs inside the call itself, so the
        // player's answer is never left pending.
        GooglePlayCloudSaveControl::askConfirmation = [this](const std::string&, std::function<void()> ok,
                                                             std::function<void()> cancel) {
            confirm ? ok() : cancel();
        };
    }
    void TearDown() override {
        // The hooks are static and their lambdas hold `this`. Left in place, they would point to a
        // destroyed fixture when the next user of the control calls them.
        GooglePlayCloudSaveControl::showMessage = nullptr;
        GooglePlayCloudSaveControl::askConfirmation = nullptr;
        service.reset();
        SaveFixture::TearDown();
    }
    // The answer comes through a callback, so the world is stepped until it has arrived, with a
    // limit of 10. `done` means answered; the result itself is not inspected.
    void SignIn() {
        bool done = false;
        (*service)->SignIn({}, [&](const engine::SignInResult&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }, 10));
    }
    // The save is obtained before the component is added. Each call makes a new object, so a test
    // that follows `tempData` or the premade cover from one routine to the next must keep the
    // returned pointer.
    GooglePlayCloudSaveControl* Control() {
        save();
        return engine::SceneObject::Create("Cloud")->AddComponent<GooglePlayCloudSaveControl>();
    }
    // The routine runs on its owner and the handle is polled until it stops. An ASSERT in a helper
    // returns only from the helper, so after a timeout the calling test continues with the failure
    // recorded.
    void RunToEnd(engine::Routine routine, GooglePlayCloudSaveControl* owner) {
        engine::RoutineHandle handle = owner->StartRoutine(std::move(routine), "test");
        ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }, 600));
    }
    // Sorting makes the order independent of how the service lists its snapshots. "VQZ_AUTOSAVE"
    // comes before every "VQZ_SAVE..." name because 'A' sorts before 'S'.
    std::vector<std::string> SnapshotNames() {
        std::vector<std::string> names;
        bool done = false;
        (*service)->ListSnapshots(
            [&](bool, const engine::ServiceError&, std::vector<engine::SnapshotMetadata> list) {
                for (const auto& m : list) names.push_back(m.name);
                done = true;
            });
        StepUntil([&] { return done; }, 10);
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Each UTF-16 unit is stored low byte first, so U+20AC becomes AC 20. A character beyond U+FFFF
// takes two units: U+1F600 less 0x10000 is 0xF600, whose upper ten bits give D83D and lower ten
// DE00, stored as 3D D8 00 DE.
TEST_F(GooglePlayCloudSaveControlTest, ThePayloadIsUtf16LittleEndianWithoutMark) {
    struct Case {
        std::string text;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"", {}},
        {"Ab", {0x41, 0x00, 0x62, 0x00}},
        {"\xC3\xA9", {0xE9, 0x00}},                      // one unit above ASCII
        {"\xE2\x82\xAC", {0xAC, 0x20}},                  // the euro sign
        {"\xF0\x9F\x98\x80", {0x3D, 0xD8, 0x00, 0xDE}},  // a surrogate pair
    };
    // Both directions are compared with fixed bytes, because a round trip alone would also pass if
    // the two functions shared the same mistake.
    for (const Case& c : cases) {
        EXPECT_EQ(GooglePlayCloudSaveControl::GetBytes(c.text), c.bytes) << c.text;
        EXPECT_EQ(GooglePlayCloudSaveControl::GetString(c.bytes), c.text) << c.text;
    }
    // 2n + 1 bytes are n + 1 units, the last with a zero high byte.
    EXPECT_EQ(GooglePlayCloudSaveControl::GetString({0x41, 0x00, 0x42}), "AB");
    // A lone surrogate from outside is not passed on as broken text.
    EXPECT_EQ(GooglePlayCloudSaveControl::GetString({0x00, 0xD8, 0x41, 0x00}),
              "\xEF\xBF\xBD"
              "A");
}

// Four saves leave three snapshots: each manual save gets a name of its own, while the second
// autosave replaces the first under the fixed name.
TEST_F(GooglePlayCloudSaveControlTest, ManualSavesAreNewSnapshotsAndTheAutosaveIsAlwaysOne) {
    SignIn();
    auto* cloud = Control();
    RunToEnd(cloud->MakeScreenshotAndSaveGameData(false, false), cloud);
    RunToEnd(cloud->MakeScreenshotAndSaveGameData(false, false), cloud);
    RunToEnd(cloud->DoAutosave(true), cloud);
    RunToEnd(cloud->DoAutosave(true), cloud);
    std::vector<std::string> names = SnapshotNames();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "VQZ_AUTOSAVE");
    names.erase(names.begin());
    EXPECT_NE(names[0], names[1]);
    for (int i = 0; i < 2; ++i) {
        // The name is the 8 characters of the prefix followed by a 36-character id in groups of 8,
        // 4, 4, 4 and 12, which puts the hyphens at 8, 13, 18 and 23.
        ASSERT_EQ(names[i].size(), 8u + 36u) << names[i];
        EXPECT_EQ(names[i].rfind("VQZ_SAVE", 0), 0u);
        const std::string guid = names[i].substr(8);
        for (size_t k : {8u, 13u, 18u, 23u}) EXPECT_EQ(guid[k], '-') << guid;
        // Letters must be lower case. The cast is needed because std::isdigit is undefined for
        // negative char values.
        EXPECT_TRUE(std::all_of(guid.begin(), guid.end(), [](char c) {
            return c == '-' || std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
        })) << guid;
    }
    // Two manual saves told the player twice; the autosaves were silent.
    EXPECT_EQ(messages.size(), 2u);
    // Back at zero, so every save that was counted in was also counted out, silent ones included.
    EXPECT_EQ(cloud->savesInProgress(), 0);
}

// A blocked autosave is not an error: the routine still ends by itself, and the only visible
// effect is that no snapshot appears.
TEST_F(GooglePlayCloudSaveControlTest, AnAutosaveWaitsForASignedInPlayerAndTheNetwork) {
    auto* cloud = Control();
    RunToEnd(cloud->DoAutosave(false), cloud);
    EXPECT_TRUE(SnapshotNames().empty());
    SignIn();
    device->reachability = engine::NetworkReachability::NotReachable;
    // The static check follows the device at the time of the call. With the same player signed in,
    // reachability alone turns the answer from false to true further down.
    EXPECT_FALSE(GooglePlayCloudSaveControl::AutosaveWanted());
    RunToEnd(cloud->DoAutosave(false), cloud);
    EXPECT_TRUE(SnapshotNames().empty());
    device->reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    EXPECT_TRUE(GooglePlayCloudSaveControl::AutosaveWanted());
}

TEST_F(GooglePlayCloudSaveControlTest, ALoadChangesTheSaveOnlyWhenConfirmedAndAccepted) {
    SignIn();
    auto* cloud = Control();
    save().SetString("probe", "saved");
    save().Save();
    // Capturing starts before the autosave so that the check on the log below covers the upload as
    // well as both loads.
    engine::LogCapture log;
    RunToEnd(cloud->DoAutosave(false), cloud);
    // Changed after the snapshot was taken, so the local value and the cloud value differ and the
    // checks can tell which one is in force.
    save().SetString("probe", "changed since");

    confirm = false;
    RunToEnd(cloud->LoadSnapshotRoutine("VQZ_AUTOSAVE"), cloud);
    // The condition is never true, so the whole limit of 3 is used. Work put off beyond the
    // routine's end gets its chance to run before the checks.
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(save().GetString("probe"), "changed since") << "a cancelled load changes nothing";
    // The downloaded text waits here for the player's answer. If a cancel left it behind, a later
    // LoadNewSaveGame could still apply it.
    EXPECT_TRUE(cloud->tempData.empty());

    confirm = true;
    RunToEnd(cloud->LoadSnapshotRoutine("VQZ_AUTOSAVE"), cloud);
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(save().GetString("probe"), "saved");
    EXPECT_TRUE(cloud->tempData.empty());
    // Neither the save nor the load writes the save itself to the log.
    for (const auto& m : log.Messages()) EXPECT_EQ(m.text.find("probe"), std::string::npos) << m.text;

    // Data the save refuses leaves it as it was and says so.
    messages.clear();
    // Puts the text where a download would leave it and calls the last step directly, so only the
    // refusal is tested, without service or question.
    cloud->tempData = "not a save";
    save().SetString("probe", "kept");
    cloud->LoadNewSaveGame();
    EXPECT_EQ(save().GetString("probe"), "kept");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(cloud->tempData.empty());
}

// The expected bytes start with 11, which is base 1 plus 10 for row 1 plus column 0: the top row
// goes out first. Each pixel gives three bytes, and the alpha of 200 is dropped.
TEST_F(GooglePlayCloudSaveControlTest, TheAutosavesCoverIsThePremadeFrameTopRowFirst) {
    // A 3 x 2 frame whose every pixel differs; the capture's row 0 is the bottom one.
    auto frame = [](uint8_t base) {
        auto t = std::make_shared<engine::Texture>(3, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                t->SetPixel32(x, y, engine::Color32(uint8_t(base + 10 * y + x), uint8_t(base + 100), 7, 200));
        return t;
    };
    auto shown = frame(1);
    // The grabber refers to `shown` itself, so assigning a new frame later changes what the next
    // capture returns.
    engine::ScreenCapture::SetGrabber([&] { return shown; });
    // Clears the grabber also when a failed ASSERT leaves the test early; it refers to a local
    // variable and must not outlive it.
    struct ResetGrabber {
        ~ResetGrabber() { engine::ScreenCapture::SetGrabber(nullptr); }
    } resetGrabber;
    SignIn();
    auto* cloud = Control();
    RunToEnd(cloud->MakePremadeScreenshot(), cloud);
    shown = frame(50);  // the victory cards cover the board before the autosave goes out
    RunToEnd(cloud->DoAutosave(true), cloud);
    EXPECT_FALSE(cloud->premadeScreenshot) << "the premade cover serves one autosave";
    // Reads the cover back from the service's list, not from the control, so it is the one really
    // stored. Without an autosave the cover stays empty.
    auto autosaveCover = [&] {
        bool done = false;
        engine::CoverImage cover;
        (*service)->ListSnapshots(
            [&](bool, const engine::ServiceError&, std::vector<engine::SnapshotMetadata> list) {
                for (auto& m : list)
                    if (m.name == "VQZ_AUTOSAVE") cover = m.cover;
                done = true;
            });
        EXPECT_TRUE(StepUntil([&] { return done; }, 10));
        return cover;
    };
    engine::CoverImage cover = autosaveCover();
    EXPECT_EQ(cover.width, 3);
    EXPECT_EQ(cover.height, 2);
    EXPECT_EQ(cover.rgb,
              (std::vector<uint8_t>{11, 101, 7, 12, 101, 7, 13, 101, 7, 1, 101, 7, 2, 101, 7, 3, 101, 7}));

    // Without a premade one the cover is the frame at the save.
    RunToEnd(cloud->DoAutosave(true), cloud);
    cover = autosaveCover();
    // 3 x 2 pixels of three bytes make 18. The first byte is 60, from base 50 plus 10 for the top
    // row, so this cover comes from the second frame.
    ASSERT_EQ(cover.rgb.size(), 18u);
    EXPECT_EQ(cover.rgb[0], 60);
    EXPECT_EQ(cover.rgb[17], 7);
}

}  // namespace

// The control brings its waiting panel from its template: it stands while a slow save or load runs, with the
// note about the slow cloud once the wait is long, and goes when the operation ends, also when it fails.
TEST_F(GooglePlayCloudSaveControlTest, TheWaitingPanelStandsWhileASlowSaveOrLoadRunsAndGoesWhenItEnds) {
    // The desktop service has to go before the scripted one takes its place. The second reset in
    // TearDown then acts on an empty pointer and does nothing.
    service.reset();
    engine::ScopedService<engine::GameService, engine::FakeGameService> slow;
    slow->account = slow->accountOnSignIn;
    engine::ServiceDispatcher::Ensure();  // the replies are delivered by the world's dispatcher
    slow->snapshots["VQZ_SAVE-stored"].metadata.name = "VQZ_SAVE-stored";
    save();
    // A load that succeeds ends with the question answered no, so the stored snapshot, which has
    // no save data set here, is never applied.
    confirm = false;
    GooglePlayCloudSaveControl* cloud = GooglePlayCloudSaveControl::instance();
    ASSERT_NE(cloud, nullptr);
    game::UIPleaseWait* wait = game::UIPleaseWait::instance();
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->transform().IsChildOf(&cloud->transform()));
    EXPECT_FALSE(wait->isActivated());
    engine::Transform* note = wait->transform().Find("Panel/Slow/Note");
    ASSERT_NE(note, nullptr);
    auto noteShown = [&] { return note->gameObject()->GetComponent<engine::Text>()->enabled(); };
    engine::Transform* stripe = wait->transform().Find("Panel/Stripe");
    ASSERT_NE(stripe, nullptr);
    // An image without a material counts as offset 0, so the lambda can be called before the panel
    // has given it one.
    auto stripeOffset = [&] {
        auto* image = stripe->gameObject()->GetComponent<engine::Image>();
        return image->material() ? image->material()->GetTextureOffset("_MainTex").x : 0.0f;
    };

    // The 60 and 200 frame delays lie on either side of the wait after which the note appears.
    // Changing that wait in the panel may require new delays here.
    struct Case {
        const char* what;
        bool load, fail;
        int replyFrames;  // each answer of the service comes this many frames later
        bool noteExpected;
    } cases[] = {
        {"a save", false, false, 60, false},
        {"a save that fails", false, true, 60, false},
        {"a load", true, false, 60, false},
        {"a load that fails", true, true, 60, false},
        {"a save the cloud is slow to take", false, false, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slow->replyFrames = c.replyFrames;
        slow->failOpen = c.fail;
        engine::RoutineHandle running =
            cloud->StartRoutine(c.load ? cloud->LoadSnapshotRoutine("VQZ_SAVE-stored")
                                       : cloud->MakeScreenshotAndSaveGameData(false, false),
                                "test");
        // Half the delay is before the service's first answer, so the operation is certainly still
        // waiting and the panel must be up.
        Step(c.replyFrames / 2);
        EXPECT_TRUE(wait->isActivated());
        const float scrolled = stripeOffset();
        Step(4);
        EXPECT_NE(stripeOffset(), scrolled) << "the stripe scrolls while the panel waits";
        // Remembers that the note was shown at any step, since it is hidden again by the time the
        // loop ends.
        bool noteSeen = false;
        // The routine's end alone is not enough: the service must have been asked to open a
        // snapshot, and the panel must have begun to close.
        ASSERT_TRUE(StepUntil(
            [&] {
                noteSeen = noteSeen || noteShown();
                return !running.IsRunning() && !slow->openedNames.empty() && !wait->isActivated();
            },
            2000));
        EXPECT_EQ(noteSeen, c.noteExpected);
        // The panel stops being activated before its closing transition is over; these frames let
        // it reach Off.
        Step(30);
        EXPECT_EQ(wait->currentState(), game::UITransition::State::Off);
        EXPECT_FALSE(noteShown());
        // Otherwise the names opened in this case would already satisfy the wait condition of the
        // next one.
        slow->openedNames.clear();
    }
}
