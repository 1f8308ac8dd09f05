// The AR placement guide in the AR level with the scripted session: a second start changes nothing, the
// button waits for normal tracking (polled in real time), a confirmation is refused while tracking has
// fallen back to limited, and a guide without a rig or placer only opens and closes.
#include "frontend/ar/UITransitionARPlacementHelp.h"

#include <gtest/gtest.h>

#include "engine/ar/FakeARSession.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scene/ar/ARBoxPlacer.h"
#include "scene/ar/ARCameraDoubleManager.h"
#include "support/GameWorldFixture.h"

using namespace game;

namespace {

// Opens the AR level against a scripted session and drives the placement guide by calling its
// methods directly. The fake session decides when tracking becomes normal, the guide polls it to
// enable its button, and SetPlacement asks for the tracking state again before it accepts. Each
// test must install the session before the level loads, since the guide opens together with the
// level. The target camera's culling mask shows whether the box has really been placed.
class UITransitionARPlacementHelpTest : public testing_support::GameWorldFixture {
protected:
    UITransitionARPlacementHelp* OpenLevel() {
        SwitchLiveHelpOff();
        if (!world().LoadScene("Puzzle_AR")) return nullptr;
        UITransitionARPlacementHelp* help = nullptr;
        // The condition also assigns help, because the instance appears only some frames after the
        // scene has loaded. It waits up to 320 frames, and help stays null if no instance turns
        // up, which the callers assert on.
        StepUntil([&] { return (help = UITransitionARPlacementHelp::instance()) && help->isPlacementInProgress(); },
                  64 * 5);
        return help;
    }
};

TEST_F(UITransitionARPlacementHelpTest, TheButtonWaitsForNormalTrackingAndAConfirmationWaitsForItAgain) {
    engine::ScopedService<engine::ARSession, engine::FakeARSession> ar;
    // Holds normal tracking back for 20 frames, which leaves time to check the disabled button and
    // the refused confirmation first.
    ar->framesUntilTracking = 20;
    ar->planes = engine::FakeARSession::MakeTableTop()->planes;
    ar->cameraPosition = {0.0f, 0.6f, 0.0f};
    ar->cameraRotation = engine::Quat::Euler(50, 0, 0);
    UITransitionARPlacementHelp* help = OpenLevel();
    ASSERT_TRUE(help) << "the guide opens with the level";
    auto* manager = world().FindObjectOfType<ARCameraDoubleManager>();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(help->placementButton->IsInteractable());
    EXPECT_EQ(help->tipText->text(), engine::Localization::Get("UI/Help/AR/Tip1"));

    help->SetPlacement();
    EXPECT_TRUE(help->isPlacementInProgress()) << "no confirmation before tracking is normal";
    // The guide was opened by the level with quitOnCancelRequested true. Had this call been
    // accepted, its false argument would have replaced that value.
    help->StartPlacement(false);
    EXPECT_TRUE(help->quitOnCancelRequested) << "a second start changes nothing";

    ASSERT_TRUE(StepUntil([&] { return help->placementButton->IsInteractable(); }, 64 * 3));
    // The button is enabled by a poll and not in the very frame tracking turns normal, so the
    // frame count has a lower bound but no exact value.
    EXPECT_GE(ar->framesSinceRun(), 20);
    EXPECT_EQ(help->tipText->text(), engine::Localization::Get("UI/Help/AR/Tip2"));

    // Overrides the scripted state until it is reset, which imitates tracking that is lost after
    // the button was enabled.
    ar->forcedTracking = engine::ARTrackingState::Limited;
    Step(2);
    EXPECT_TRUE(help->placementButton->IsInteractable()) << "the button stays enabled";
    help->SetPlacement();
    EXPECT_TRUE(help->isPlacementInProgress()) << "but limited tracking confirms nothing";
    // A mask of 0 selects no layer, so the target camera draws nothing until a placement is
    // confirmed.
    EXPECT_EQ(manager->m_targetCamera->cullingMask, 0u);

    // Removes the override, so the session reports normal tracking again and the same call to
    // SetPlacement now succeeds.
    ar->forcedTracking.reset();
    Step(2);
    help->SetPlacement();
    EXPECT_FALSE(help->isPlacementInProgress());
    EXPECT_NE(manager->m_targetCamera->cullingMask, 0u);
}

TEST_F(UITransitionARPlacementHelpTest, WithoutTheRigTheGuideOnlyOpensAndCloses) {
    engine::ScopedService<engine::ARSession, engine::FakeARSession> ar;
    UITransitionARPlacementHelp* help = OpenLevel();
    ASSERT_TRUE(help);
    // The level is opened complete, so that the guide starts as usual, and only then loses its
    // placer and camera manager. The step that follows lets the destruction take effect before the
    // guide is used.
    if (ARBoxPlacer* placer = world().FindObjectOfType<ARBoxPlacer>()) engine::Destroy(placer);
    if (ARCameraDoubleManager* manager = world().FindObjectOfType<ARCameraDoubleManager>())
        engine::Destroy(manager);
    Step();
    help->SetPlacement();
    EXPECT_FALSE(help->isPlacementInProgress()) << "without a rig a confirmation only closes the guide";
    help->StartPlacement(false);
    EXPECT_TRUE(help->isPlacementInProgress());
    // One second of frames gives the polling several chances to enable the button, so finding it
    // disabled is not a matter of checking too early.
    Step(64);
    EXPECT_FALSE(help->placementButton->IsInteractable()) << "no placer: the button stays disabled";
    help->SetPlacement();
    EXPECT_FALSE(help->isPlacementInProgress()) << "the guide closes";
}

}  // namespace
