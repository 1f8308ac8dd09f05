// The AR level "Puzzle_AR" played headless with the scripted session (a table top before the device): the
// guide opens with the level, the board stays hidden until it is placed, the confirmed board is drawn and
// played through the aligned target camera, and the options place it again, once cancelled and once
// floating. Without AR the same scene plays as a normal level.
#include <gtest/gtest.h>

#include <set>

#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/ar/FakeARSession.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "frontend/UITransitionOptions.h"
#include "frontend/ar/UITransitionARPlacementHelp.h"
#include "level/EnvironmentControl.h"
#include "level/LevelRender.h"
#include "level/MasterControl.h"
#include "scene/ar/ARBoxPlacer.h"
#include "scene/ar/ARCameraDoubleManager.h"
#include "support/GameWorldFixture.h"
#include "ui/screens/UIButtonSimple.h"

using namespace game;

namespace {

// Plays the AR level through placement, one turn and two more placements, then starts the same
// scene with no AR session. The tests own the frame loop: the level starter and the pointer
// drivers get a function that calls Step. Whether the board is being placed shows in the guide's
// isPlacementInProgress and in the target camera's culling mask, which is zero while the board is
// hidden. The first test is one sequence, so each part relies on the state the part before it
// left.
class ARPlacementPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    // Each match overwrites the last, so the result is the field of the last character in the turn
    // list that has one. It is null without a session or when no character stands on a field.
    static engine::SceneObject* TileNearCentre() {
        engine::SceneObject* best = nullptr;
        if (LevelSession* session = LevelSession::instance())
            for (const auto& c : session->characterTurnList)
                if (c && c->characterFieldElement) best = c->characterFieldElement->gameObject();
        return best;
    }
    // Whether the main camera shows the point inside the screen, in front of it.
    static bool OnScreen(engine::Vec3 world) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return false;
        const engine::Vec3 v = camera->WorldToViewportPoint(world);
        // Inside the screen, x and y lie between 0 and 1. The check on z is needed because a point
        // behind the camera can also project into that range.
        return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
    }
    bool StepUntilTheButtonEnables(UITransitionARPlacementHelp* help) {
        // Waits at most 320 frames, or five seconds, and returns false when the button stays
        // disabled.
        return StepUntil([help] { return help->placementButton->IsInteractable(); }, 64 * 5);
    }
    void ClickPlace(UITransitionARPlacementHelp* help) {
        // This is a pointer click on the screen, not a direct call of the event, so the button
        // must be where the pointer can hit it.
        testing_support::BootIntroDriver pointer([this] { Step(); });
        pointer.Click(testing_support::BootIntroDriver::CentreOf(help->placementButton->gameObject()));
    }
};

TEST_F(ARPlacementPlaythroughTest, PlaceConfirmPlayATurnThenPlaceAgainFromTheOptions) {
    // The session has to be installed before the level starts, so that the scene finds AR working
    // from its first frame.
    engine::ScopedService<engine::ARSession, engine::FakeARSession> installed;
    engine::FakeARSession& ar = *installed;
    {
        // The ready-made table top only lends its camera pose and planes; the installed session is
        // the one the game sees.
        auto table = engine::FakeARSession::MakeTableTop();
        ar.cameraPosition = table->cameraPosition;
        ar.cameraRotation = table->cameraRotation;
        ar.planes = table->planes;
    }
    SwitchLiveHelpOff();
    // The scene is the AR one but the level data is that of Level0, which LevelZeroDriver plays
    // further down.
    MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/Level0", [this] { Step(); }, "Puzzle_AR");
    ASSERT_TRUE(master) << "the AR level never reached its first turn";
    EXPECT_TRUE(master->inARMode());
    auto* manager = world().FindObjectOfType<ARCameraDoubleManager>();
    auto* placer = world().FindObjectOfType<ARBoxPlacer>();
    UITransitionARPlacementHelp* help = UITransitionARPlacementHelp::instance();
    ASSERT_TRUE(manager && placer && help);
    engine::Camera* target = manager->m_targetCamera.get();
    ASSERT_EQ(target, engine::Camera::main()) << "the board is picked through the target camera";

    ASSERT_TRUE(help->isPlacementInProgress()) << "the guide opens with the level";
    EXPECT_EQ(target->cullingMask, 0u) << "the board stays hidden until placed";
    // What the interface draws (and hits): the guide's layer alone while placing, the HUD too after.
    const int arui = engine::Layers::NameToLayer("ARUI");
    // The canvas update runs first so that the list matches the current frame. Entries without a
    // canvas are passed over, and several canvases on one layer count once because the result is a
    // set.
    auto drawnLayers = [] {
        engine::CanvasUpdate::Run();
        std::set<int> layers;
        for (const engine::CanvasUpdate::Layer& l : engine::CanvasUpdate::Layers())
            if (l.canvas) layers.insert(l.canvas->rootCanvas()->gameObject()->layer);
        return layers;
    };
    EXPECT_EQ(drawnLayers(), std::set<int>{arui}) << "only the AR guide shows while the board is placed";
    ASSERT_TRUE(StepUntilTheButtonEnables(help)) << "tracking turns normal after the session's first frames";
    // An enabled button is not enough: it also enables with no surface in reach, as the last part
    // shows, and a click then confirms the board as floating.
    ASSERT_TRUE(StepUntil([placer] { return placer->currentlyPlacedOnSurface; }, 64 * 3));
    ClickPlace(help);
    EXPECT_FALSE(help->isPlacementInProgress());
    EXPECT_NE(target->cullingMask, 0u) << "the board is shown through the target camera";
    EXPECT_GT(drawnLayers().size(), 1u) << "the level's interface is back";
    EnvironmentControl* environment = EnvironmentControl::instance();
    ASSERT_TRUE(environment);
    EXPECT_EQ(environment->levelRender.get(), environment->levelRenderBase.get()) << "placed on a surface";

    // Aligned: the board lies in view of the device's camera, as the marker did.
    engine::SceneObject* tile = TileNearCentre();
    ASSERT_TRUE(tile);
    Step(2);
    EXPECT_TRUE(OnScreen(tile->transform().position()));
    EXPECT_TRUE(OnScreen(manager->m_TargetObjectTransform->transform().position()));

    // A turn, played by pointer through the aligned camera.
    testing_support::LevelZeroDriver driver([this] { Step(); });
    PlayerStateControl* player = nullptr;
    // WaitingPlayer gives null until a player's turn is waiting for input, so the lambda stores
    // the pointer and tests it in one go, for up to 60 seconds.
    ASSERT_TRUE(StepUntil([&] { return (player = testing_support::LevelZeroDriver::WaitingPlayer()) != nullptr; },
                          64 * 60));
    // Taken before the first action, so a drag that did nothing shows as an unchanged count in the
    // loop.
    const int actionsBefore = player->numActionsRemainThisTurn;
    ASSERT_TRUE(driver.Act(player));
    bool turnEnded = false;
    // Each pass does one thing: it notices the turn's end, lets the driver read a conversation,
    // acts again, or steps a frame. The bound of 3840 passes keeps a stuck turn from hanging the
    // test.
    for (int frame = 0; frame < 64 * 60 && !turnEnded; ++frame) {
        turnEnded = master->currCharacter() != player;
        if (turnEnded || driver.ReadConversation()) continue;
        // The same player waiting again still has actions left in this turn, so another one is
        // played.
        if (testing_support::LevelZeroDriver::WaitingPlayer() == player) {
            EXPECT_LT(player->numActionsRemainThisTurn, actionsBefore) << "the drag through the aligned camera acted";
            // When no further action can be made the loop stops with turnEnded still false, and
            // the assertion below reports it.
            if (!driver.Act(player)) break;
        } else {
            Step();
        }
    }
    ASSERT_TRUE(turnEnded) << "the turn never ended";

    // Placement again from the options, cancelled: the board comes back as it stood.
    const engine::Vec3 seenFrom = target->transform().position();
    master->OptionsOpened();
    // The master holds the screen by a more general type; the cast gives null if it is some other
    // screen, which the next line catches.
    auto* options = dynamic_cast<UITransitionOptions*>(master->uiTransitionOptions.get());
    ASSERT_TRUE(options && options->buttonSetupAR);
    Step(30);
    // activeInHierarchy also requires the parents to be on, so the options themselves must have
    // opened within the 30 frames.
    ASSERT_TRUE(options->buttonSetupAR->gameObject()->activeInHierarchy()) << "offered where AR works";
    options->buttonSetupAR->clickEvents.Invoke();
    Step();
    EXPECT_TRUE(help->isPlacementInProgress());
    EXPECT_EQ(target->cullingMask, 0u);
    EXPECT_TRUE(master->isPaused) << "the game waits while the board is placed";
    help->cancelButton->clickEvents.Invoke();
    Step(3);
    EXPECT_FALSE(help->isPlacementInProgress());
    EXPECT_NE(target->cullingMask, 0u);
    EXPECT_FALSE(master->isPaused) << "the options gave the level back";
    EXPECT_FALSE(master->levelEnded()) << "a cancel from the options does not quit";
    EXPECT_LT((target->transform().position() - seenFrom).magnitude(), 1e-3f) << "the alignment stays";

    // Once more, with nothing in reach: the board is confirmed floating.
    ar.planes.clear();
    master->OptionsOpened();
    Step(30);
    options->buttonSetupAR->clickEvents.Invoke();
    ASSERT_TRUE(StepUntilTheButtonEnables(help));
    // One more second gives the placer time to find a surface, so the flag being false is not just
    // a matter of an early look.
    Step(64);
    EXPECT_FALSE(placer->currentlyPlacedOnSurface);
    ClickPlace(help);
    // The first confirmation selected levelRenderBase; this one must have switched to the floating
    // render.
    EXPECT_EQ(environment->levelRender.get(), environment->levelRenderARFloat.get()) << "confirmed floating";
    Step(3);
    EXPECT_FALSE(master->isPaused);
}

// No session is installed here: the other test's scoped one ended with that test. The scene and
// level data are the same, so the differences come from AR being absent.
TEST_F(ARPlacementPlaythroughTest, WithoutARTheSceneIsANormalLevel) {
    SwitchLiveHelpOff();
    MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/Level0", [this] { Step(); }, "Puzzle_AR");
    ASSERT_TRUE(master);
    auto* manager = world().FindObjectOfType<ARCameraDoubleManager>();
    ASSERT_TRUE(manager);
    // A mask of zero would mean the scene had hidden the board for a placement that never comes.
    EXPECT_NE(manager->m_targetCamera->cullingMask, 0u) << "the board is shown, never hidden";
    UITransitionARPlacementHelp* help = UITransitionARPlacementHelp::instance();
    ASSERT_TRUE(help);
    EXPECT_FALSE(help->isPlacementInProgress()) << "no guide where AR does not work";
    engine::SceneObject* tile = TileNearCentre();
    ASSERT_TRUE(tile);
    // No alignment has taken place, so the scene's ordinary view must already show the board.
    EXPECT_TRUE(OnScreen(tile->transform().position()));
    master->OptionsOpened();
    Step(30);
    auto* options = dynamic_cast<UITransitionOptions*>(master->uiTransitionOptions.get());
    ASSERT_TRUE(options && options->buttonSetupAR);
    // activeSelf looks at the button's own switch, so a closed options screen could not make this
    // pass by itself.
    EXPECT_FALSE(options->buttonSetupAR->gameObject()->activeSelf()) << "no AR set-up offered";
}

}  // namespace
