// CameraControl: the zoom keeps the touched ground point under the pointer and takes 0.1 s, a drag pans by a
// quarter of the ground movement each frame, a release goes back to the rest pose in about 0.3 s; the zoom
// setting off or AR mode never zoom; the desktop flash controller is the one registered; the damage blur
// fades over 2 s with its mask squeezed to the screen's shape.
#include "scene/CameraControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/FieldElement.h"
#include "board/WayPoint.h"
#include "board/WayPointPath.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "save/SaveControl.h"
#include "scene/BlurHighlight.h"
#include "scene/FlashFXControlHI.h"
#include "support/NullCharacterView.h"
#include "support/WorldFixture.h"
#include "ui/input/InputTracker.h"

using namespace game;

namespace {

// Runs a hand-built camera rig through zoom, drag, damage blur, attack framing and gamepad
// selection. MakeRig has to come first in a test, since the pointers and GroundUnder depend on it.
// The tests then act through scripted input, direct calls or character events, advance the world
// with Step, and compare the rig's transform, the zoom node's local position or the blur's state
// with values noted earlier. 64 steps make one second, which is where the step counts come from.
class CameraControlTest : public testing_support::WorldFixture {
protected:
    CameraControl* MakeRig() {
        engine::SceneObject* root = engine::SceneObject::Create("Camera Rig");
        // The root stays inactive until its references are filled in, so the components first
        // become active on a complete rig.
        root->SetActive(false);
        // From height 10 with a pitch of 55 degrees, the middle of the view meets height 0 about 7
        // units ahead, near z = -1.
        root->transform().SetPosition({0, 10, -8});
        root->transform().SetRotation(engine::Quat::Euler(55, 0, 0));
        zoom = engine::SceneObject::Create("Zoom", root);
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera", zoom);
        eye->tag = "MainCamera";
        camera = eye->AddComponent<engine::Camera>();
        hi = eye->AddComponent<FlashFXControlHI>();
        blur = eye->AddComponent<BlurHighlight>();
        rig = root->AddComponent<CameraControl>();
        rig->gameCamera = camera;
        rig->zoomNode = zoom;
        rig->flashFXControlHI = hi;
        rig->blurHighlight = blur;
        root->SetActive(true);
        return rig;
    }
    // The answer depends on the camera's present pose, so the same pixel gives another ground
    // point once the rig has zoomed or panned.
    engine::Vec3 GroundUnder(engine::Vec2 p) { return rig->GetMouseWorldPositionPlane({p.x, p.y, 0}); }
    engine::SceneObject* zoom = nullptr;
    engine::Camera* camera = nullptr;
    FlashFXControlHI* hi = nullptr;
    BlurHighlight* blur = nullptr;
    CameraControl* rig = nullptr;
};

TEST_F(CameraControlTest, ZoomsOnThePointPansGentlyAndComesBack) {
    MakeRig();
    EXPECT_EQ(FlashFXControl::instance(), hi) << "the desktop path keeps the image effect";
    EXPECT_FALSE(hi->enabled());
    Step();
    const engine::Vec3 rest = rig->transform().position();
    const engine::Vec2 touch{700, 300};
    // Noted before the press, as the zoom moves the camera and this is the point it has to keep in
    // place.
    const engine::Vec3 touched = GroundUnder(touch);
    engine::ScriptedInput::MouseDown(0, touch);
    Step();
    rig->Zoom();
    EXPECT_TRUE(rig->isZoomed());
    // Seven steps are 0.109 s, the first whole number of steps past 0.1 s.
    Step(7);  // 0.1 s
    EXPECT_NEAR(zoom->transform().localPosition().z, rig->zoomDistance, 1e-4f)
        << "in within a tenth of a second";
    const engine::Vec3 under = GroundUnder(touch);
    EXPECT_NEAR(under.x, touched.x, 1e-3f) << "the touched point stays under the pointer";
    EXPECT_NEAR(under.z, touched.z, 1e-3f);

    // A drag: each frame the rig follows a quarter of the ground the pointer crossed.
    const engine::Vec3 before = rig->transform().position();
    // Both ground points are read before the pointer moves, because the pan itself shifts the
    // camera and would change the second one. If the 40 pixels span 0.8 units of ground, the rig
    // is expected to move 0.2 in this frame.
    const engine::Vec3 groundFrom = GroundUnder(touch), groundTo = GroundUnder({touch.x + 40, touch.y});
    engine::ScriptedInput::MouseMove({touch.x + 40, touch.y});
    Step();
    const engine::Vec3 moved = rig->transform().position() - before;
    EXPECT_NEAR(moved.x, (groundTo.x - groundFrom.x) * 0.25f, 0.02f);

    engine::ScriptedInput::MouseUp(0, {touch.x + 40, touch.y});
    Step(2);
    EXPECT_FALSE(rig->isZoomed());
    // With the two steps above this makes 22, or 0.34 s, enough for both the rig and the zoom node
    // to settle.
    Step(20);  // about 0.3 s
    EXPECT_NEAR((rig->transform().position() - rest).magnitude(), 0.0f, 1e-4f) << "back at rest";
    EXPECT_NEAR(zoom->transform().localPosition().z, 0.0f, 1e-4f);
}

TEST_F(CameraControlTest, TheDamageBlurFadesOverTwoSecondsWithItsMaskFittedToTheScreen) {
    engine::RenderSystem::Of(world());
    MakeRig();
    EXPECT_FALSE(blur->enabled()) << "costs nothing until a damage";
    engine::SceneObject* hurt = engine::SceneObject::Create("Rose");
    Step();
    rig->ActivateBlurDamageFX(&hurt->transform());
    EXPECT_TRUE(blur->enabled());
    // The expected mask scale is the screen's aspect over 2.1653333, capped at 1. At 16:9 that is
    // 1.778 / 2.165 = 0.821, and the offset (1 - 0.821) / 2 = 0.09 centres the mask; on a screen
    // wider than the limit the scale is 1 and the offset 0.
    const float f =
        std::min(1.0f, (float(engine::Screen::width()) / float(engine::Screen::height())) / 2.1653333f);
    EXPECT_NEAR(blur->maskScale().x, f, 1e-5f);
    EXPECT_NEAR(blur->maskOffset().x, (1 - f) * 0.5f, 1e-5f);
    Step(64);
    EXPECT_NEAR(blur->blurBlend, 0.5f, 0.02f) << "half gone after one second";
    // With 3 iterations the list would hold 2 + 6 + 1 = 9 passes, and the checks below would look
    // at index 7. This has to be an ASSERT, because size() - 2 wraps round on an empty list.
    ASSERT_EQ(blur->lastPasses().size(), 2u + 2u * blur->blurIterations + 1u);
    EXPECT_EQ(blur->lastPasses()[blur->lastPasses().size() - 2].program, "Blur");
    EXPECT_EQ(blur->lastPasses()[blur->lastPasses().size() - 2].pass, 3);

    // A second damage on another player: the mask follows the second; the first fade ends quietly.
    engine::SceneObject* other = engine::SceneObject::Create("Doc");
    rig->ActivateBlurDamageFX(&other->transform());
    // The first fade is now 134 steps old, past its 2 s end at 128, while the second is only 70
    // steps in. The next 70 bring the second to 140 and so past its own end.
    Step(70);
    EXPECT_TRUE(blur->enabled()) << "the first fade's end does not switch the second off";
    Step(70);
    EXPECT_FALSE(blur->enabled());
}

TEST_F(CameraControlTest, NoBlurWhenThePlayerSwitchedItOff) {
    // The setting is reached through static calls, not through the rig, so it is switched back on
    // at the end. The check between is an EXPECT, which lets the test run on to that line even
    // when it fails.
    SaveControl::DisableCameraBlur();
    MakeRig();
    rig->ActivateBlurDamageFX(&rig->transform());
    EXPECT_FALSE(blur->enabled());
    SaveControl::EnableCameraBlur();
}

// Two characters standing 2 apart along x, each with a collider on its view.
CharacterStateControl* Standing(const char* name, const char* logicName, engine::Vec3 at) {
    engine::SceneObject* body = engine::SceneObject::Create(name);
    body->transform().SetPosition(at);
    body->AddComponent<engine::BoxCollider>();
    auto* view = body->AddComponent<testing_support::NullCharacterView>();
    // The logic sits on an object of its own that is never moved; characterModelRef is its only
    // tie to the body standing at the given position.
    auto* logic = engine::SceneObject::Create(logicName)->AddComponent<EnemyStateControl>();
    logic->characterModelRef = view;
    return logic;
}

// Makes a path through the four corners of a square centred on the origin, in order round its
// edge; a half of 50 spans -50 to 50 in x and z. It is built as a template first, so the path is
// instantiated together with its way points.
WayPointPath* Square(float half) {
    engine::TemplateBuilder b("FrameExtents");
    b.root()->AddComponent<WayPointPath>();
    const engine::Vec3 corners[] = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    static const char* const kCorners[] = {"P0", "P1", "P2", "P3"};
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* child = b.AddChild(b.root(), kCorners[i]);
        child->transform().SetLocalPosition(corners[i]);
        child->AddComponent<WayPoint>();
    }
    return engine::Instantiate(b.Build())->GetComponent<WayPointPath>();
}

TEST_F(CameraControlTest, FramingLooksAtBothFromTheSideWhileTheAttackLastsThenComesBack) {
    MakeRig();
    Step();
    const engine::Vec3 rest = rig->transform().position();
    const float restFov = camera->fieldOfView;
    CharacterStateControl* attacker = Standing("Attacker", "AttackerLogic", {1, 0, 0});
    CharacterStateControl* other = Standing("Other", "OtherLogic", {-1, 0, 0});

    rig->FrameCharacters(attacker, other);
    EXPECT_EQ(rig->transform().position(), rest) << "no frame extents: no allowed position, nothing changes";

    rig->frameExtents = Square(50);
    // The state has to be Attack before the call, since the framing lasts only as long as the
    // attack does.
    attacker->state = CharacterStateControl::State::Attack;
    rig->FrameCharacters(attacker, other);
    const engine::Vec3 at = rig->transform().position();
    EXPECT_NE(at, rest);
    EXPECT_EQ(camera->fieldOfView, static_cast<float>(rig->cameraFOVFramed));
    // Both characters stand at z = 0, so the distance from the line between them is simply the
    // size of z.
    EXPECT_GT(std::abs(at.z), 1.0f) << "beside the line between the two, not along it";
    const engine::Vec3 look = rig->transform().forward();
    EXPECT_LT(look.y, 0.0f) << "looking down at the frame centre";
    Step(5);
    EXPECT_EQ(rig->transform().position(), at) << "held while the attack lasts";
    attacker->state = CharacterStateControl::State::TurnComplete;
    Step(2);
    // Position and field of view are compared exactly: two steps after the attack the saved values
    // are back, with no easing left over.
    EXPECT_EQ(rig->transform().position(), rest);
    EXPECT_EQ(camera->fieldOfView, restFov);
}

TEST_F(CameraControlTest, WithAGamepadTheZoomFollowsTheSelectionNotThePointer) {
    SaveControl::SetCameraZoomEnabled(true);
    auto* session = engine::SceneObject::Create("Loop")->AddComponent<LevelSession>();
    MakeRig();
    engine::SceneObject* playerObject = engine::SceneObject::Create("Hero");
    playerObject->SetActive(false);
    auto* tracker = playerObject->AddComponent<InputTracker>();
    auto* selection = playerObject->AddComponent<SelectionControl>();
    auto* player = playerObject->AddComponent<PlayerStateControl>();
    player->selectionControlRef = selection;
    playerObject->SetActive(true);
    Step();  // the rig hears the turns from its start on
    tracker->inputMode = InputTracker::InputMode::GAMEPAD;
    // The start of the turn is what ties the rig to this player's selection events, so it must
    // precede the selection calls below.
    session->turnStartedEvents.Invoke(player);

    auto* tile = engine::SceneObject::Create("Tile")->AddComponent<FieldElement>();
    selection->SelectionUpdatedEvent.Invoke({tile});
    Step(10);
    EXPECT_FALSE(rig->isZoomed()) << "the touch of the own tile is the pointer's rule";
    selection->SelectionStartedEvent.Invoke();
    EXPECT_TRUE(rig->isZoomed());
    Step(20);
    EXPECT_TRUE(rig->isZoomed()) << "held while the selection lasts, with no button down";
    selection->SelectionEndedEvent.Invoke({});
    Step(2);
    EXPECT_FALSE(rig->isZoomed());
    // Waits up to half a second for the zoom node to return to exactly 0, so that the turn ends
    // with the rig at rest.
    ASSERT_TRUE(StepUntil([&] { return zoom->transform().localPosition().z == 0.0f; }, 32));
    session->turnCompletedEvents.Invoke(player);
    // A handler left behind would let a player whose turn is over go on zooming the camera.
    EXPECT_EQ(selection->SelectionStartedEvent.Count(), 0) << "the rig lets go at the end of the turn";
    SaveControl::SetCameraZoomEnabled(false);
}

}  // namespace
