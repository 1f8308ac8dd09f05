// Tests of the title's game-service screen: when the automatic sign-in runs, the stored flag after each
// outcome, and what the sign-in asks of the player.
#include "frontend/title/UITransitionGooglePlayConnect.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/services/FakeDeviceInfo.h"
#include "engine/services/FakeGameService.h"
#include "engine/services/ServiceLocator.h"
#include "save/SaveFixture.h"
#include "save/ZQPlayerPrefs.h"

namespace {

using game::UITransitionGooglePlayConnect;
using game::ZQPlayerPrefs;

// Keeps the options of the last sign-in.
class RecordingService : public engine::FakeGameService {
public:
    engine::SignInOptions lastOptions;
    void SignIn(const engine::SignInOptions& options,
                std::function<void(const engine::SignInResult&)> done) override {
        // The options are kept before the call goes on to the fake, so they are there even if the
        // callback runs at once. The fake gets them unchanged and behaves as it would without the
        // recorder.
        lastOptions = options;
        FakeGameService::SignIn(options, std::move(done));
    }
};

class UITransitionGooglePlayConnectTest : public save_test::SaveFixture {
protected:
    // As members of the fixture, both fakes are in place before a test body creates the screen,
    // and every test gets fresh ones.
    engine::ScopedService<engine::GameService, RecordingService> service;
    engine::ScopedService<engine::DeviceInfo, engine::FakeDeviceInfo> device;

    // No scene is loaded. Adding the component to a new object stands for the title's start, and
    // the delay of the automatic sign-in is counted from there.
    UITransitionGooglePlayConnect* TitleStarts() {
        return engine::SceneObject::Create("GooglePlayConnect")
            ->AddComponent<UITransitionGooglePlayConnect>();
    }
};

TEST_F(UITransitionGooglePlayConnectTest, TheAutomaticSignInRunsHalfASecondInExactlyWhenItShould) {
    // A sign-in is due only when the device is online, nobody is signed in, the automatic sign-in
    // is on and the flag is not 0. A flag that was never stored counts like 1, which is why a
    // fresh install signs in.
    struct Case {
        const char* what;
        bool online, signedIn;
        int flag;  // -1: never stored
        bool autoConnect, signsIn;
    } cases[] = {
        {"fresh install", true, false, -1, true, true},
        {"after a success", true, false, 1, true, true},
        {"after a sign-out or failure", true, false, 0, true, false},
        {"automatic sign-in off", true, false, 1, false, false},
        {"already signed in", true, true, 1, true, false},
        {"offline", false, false, 1, true, false},
    };
    for (const Case& c : cases) {
        Restart();
        // Removes the key first, so that a row with -1, which skips SetInt, really runs without a
        // stored flag.
        ZQPlayerPrefs::DeleteKey(UITransitionGooglePlayConnect::ZQPlayerPrefs_GooglePlayConnectSuccessful);
        if (c.flag >= 0)
            ZQPlayerPrefs::SetInt(UITransitionGooglePlayConnect::ZQPlayerPrefs_GooglePlayConnectSuccessful,
                                  c.flag);
        ZQPlayerPrefs::SetGooglePlayAutoConnect(c.autoConnect);
        device->reachability = c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable;
        // Starts from nobody signed in. The signed-in row gets its account directly and not
        // through SignIn, and the counter is set to zero last, so it counts only what the screen
        // itself does.
        service->account.reset();
        if (c.signedIn) service->account = service->accountOnSignIn;
        service->signInCalls = 0;
        TitleStarts();
        Step(16);  // a quarter of a second
        // After 16 steps nothing may have been asked yet. The next 40 bring the total to 56, or
        // 0.875 seconds, well past the half second. The count must then be exactly 1, so a
        // repeated sign-in fails as well.
        EXPECT_EQ(service->signInCalls, 0) << c.what;
        Step(40);
        EXPECT_EQ(service->signInCalls, c.signsIn ? 1 : 0) << c.what;
    }
}

TEST_F(UITransitionGooglePlayConnectTest, TheFlagIsZeroAfterAFailureOrASignOutAndOneAfterASuccess) {
    // The three outcomes run on one screen in an order that makes the flag go from 0 to 1 and back
    // to 0, so a step that forgot to write it would show. They take 15 steps in all, less than a
    // quarter of a second, so the automatic sign-in has not yet come into play.
    auto* screen = TitleStarts();
    service->failSignIn = true;
    screen->HandleConnect();
    Step(5);
    EXPECT_EQ(UITransitionGooglePlayConnect::ConnectFlag(), 0);
    EXPECT_FALSE(service->IsSignedIn());

    service->failSignIn = false;
    screen->HandleConnect();
    Step(5);
    EXPECT_EQ(UITransitionGooglePlayConnect::ConnectFlag(), 1);
    EXPECT_TRUE(service->IsSignedIn());
    // The sign-in never asks for the player's e-mail address.
    EXPECT_FALSE(service->lastOptions.requestEmail);
    // The player's id is asked for, and these options come from the successful connect just
    // before, since the recorder keeps only the last call.
    EXPECT_TRUE(service->lastOptions.requestId);

    screen->HandleDisconnect();
    Step(5);
    EXPECT_EQ(UITransitionGooglePlayConnect::ConnectFlag(), 0);
    EXPECT_FALSE(service->IsSignedIn());
    // Kept across starts.
    Restart();
    // The flag is read through a static function, so no new screen is needed and the pointer from
    // before the restart is not touched.
    EXPECT_EQ(UITransitionGooglePlayConnect::ConnectFlag(), 0);
}

}  // namespace
