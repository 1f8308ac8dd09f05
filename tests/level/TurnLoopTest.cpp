// The turn loop's wiring of a placed player: on a notch-shaped screen, each time the player starts waiting
// for input under the home bar the camera tilts again, and never elsewhere or on other screens.
#include "level/TurnLoop.h"

#include <gtest/gtest.h>

#include <memory>

#include "characters/PlayerStateControl.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/render/MediaSystems.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/MasterControl.h"
#include "level/SessionSettings.h"
#include "scene/CameraControl.h"
#include "scene/iPhoneX_CameraAdjuster.h"
#include "support/LevelHarness.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

class TurnLoopTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::EnsureMediaSystems(world());
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
    }
    void TearDown() override {
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }
    std::unique_ptr<testing_support::LevelHarness> harness;
};

TEST_F(TurnLoopTest, APlayerWaitingUnderTheHomeBarOfANotchScreenTiltsTheCameraEachTime) {
    struct Case {
        int col;
        bool notch, tilts;
    };
    for (const Case& c : {Case{6, true, true}, Case{1, true, false}, Case{6, false, false}}) {
        SCOPED_TRACE(testing::Message() << "column " << c.col << (c.notch ? " notch" : " plain"));
        worldPtr.reset();
        worldPtr = std::make_unique<engine::World>();
        engine::EnsureMediaSystems(world());
        MasterControl* master = harness->LoadPuzzle("........\n........\n........\n",
                                                    {{"Prefabs/PlayerControl/RosePlayerControl", c.col, 0},
                                                     {"Prefabs/EnemyControl/EnemyZozeziControl", 0, 2}});
        ASSERT_TRUE(master);
        master->uiTransitionGameBegins->displaySeconds = 0;
        SessionSettings::instance()->appleiPhoneXDisplay = c.notch;
        ASSERT_TRUE(
            StepUntil([] { return testing_support::LevelZeroDriver::WaitingPlayer() != nullptr; }, 64 * 60));
        PlayerStateControl* rose = testing_support::LevelZeroDriver::WaitingPlayer();
        CameraControl* rig = CameraControl::instance();
        ASSERT_TRUE(rig && rig->iPhoneXCameraAdjuster);
        iPhoneX_CameraAdjuster* tilt = rig->iPhoneXCameraAdjuster.get();
        EXPECT_EQ(tilt->activated(), c.tilts);
        // Untilted meanwhile (as a turn start elsewhere would), the next wait for input tilts again.
        tilt->Deactivate();
        rose->waitingForInputEvents.Invoke(rose);
        EXPECT_EQ(tilt->activated(), c.tilts);
        SessionSettings::instance()->appleiPhoneXDisplay = false;
    }
}

}  // namespace
