// CameraControl: the zoom keeps the touched ground point under the pointer and takes 0.1 s, a drag pans by a
// quarter of the ground movement each frame, a release goes back to the rest pose in about 0.3 s; the zoom
// setting off or AR mode never zoom; the desktop flash controller is the one registered; the damage blur
// fades over 2 s with its mask squeezed to the screen's shape.
#include "scene/CameraControl.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "save/SaveControl.h"
#include "scene/BlurHighlight.h"
#include "scene/FlashFXControlHI.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

class CameraControlTest : public testing_support::WorldFixture {
protected:
    CameraControl* MakeRig() {
        engine::SceneObject* root = engine::SceneObject::Create("Camera Rig");
        root->SetActive(false);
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
    const engine::Vec3 touched = GroundUnder(touch);
    engine::ScriptedInput::MouseDown(0, touch);
    Step();
    rig->Zoom();
    EXPECT_TRUE(rig->isZoomed());
    Step(7);  // 0.1 s
    EXPECT_NEAR(zoom->transform().localPosition.z, rig->zoomDistance, 1e-4f)
        << "in within a tenth of a second";
    const engine::Vec3 under = GroundUnder(touch);
    EXPECT_NEAR(under.x, touched.x, 1e-3f) << "the touched point stays under the pointer";
    EXPECT_NEAR(under.z, touched.z, 1e-3f);

    // A drag: each frame the rig follows a quarter of the ground the pointer crossed.
    const engine::Vec3 before = rig->transform().position();
    const engine::Vec3 groundFrom = GroundUnder(touch), groundTo = GroundUnder({touch.x + 40, touch.y});
    engine::ScriptedInput::MouseMove({touch.x + 40, touch.y});
    Step();
    const engine::Vec3 moved = rig->transform().position() - before;
    EXPECT_NEAR(moved.x, (groundTo.x - groundFrom.x) * 0.25f, 0.02f);

    engine::ScriptedInput::MouseUp(0, {touch.x + 40, touch.y});
    Step(2);
    EXPECT_FALSE(rig->isZoomed());
    Step(20);  // about 0.3 s
    EXPECT_NEAR((rig->transform().position() - rest).magnitude(), 0.0f, 1e-4f) << "back at rest";
    EXPECT_NEAR(zoom->transform().localPosition.z, 0.0f, 1e-4f);
}

TEST_F(CameraControlTest, TheDamageBlurFadesOverTwoSecondsWithItsMaskFittedToTheScreen) {
    engine::RenderSystem::Of(world());
    MakeRig();
    EXPECT_FALSE(blur->enabled()) << "costs nothing until a damage";
    engine::SceneObject* hurt = engine::SceneObject::Create("Rose");
    Step();
    rig->ActivateBlurDamageFX(&hurt->transform());
    EXPECT_TRUE(blur->enabled());
    const float f =
        std::min(1.0f, (float(engine::Screen::width()) / float(engine::Screen::height())) / 2.1653333f);
    EXPECT_NEAR(blur->maskScale().x, f, 1e-5f);
    EXPECT_NEAR(blur->maskOffset().x, (1 - f) * 0.5f, 1e-5f);
    Step(64);
    EXPECT_NEAR(blur->blurBlend, 0.5f, 0.02f) << "half gone after one second";
    ASSERT_EQ(blur->lastPasses().size(), 2u + 2u * blur->blurIterations + 1u);
    EXPECT_EQ(blur->lastPasses()[blur->lastPasses().size() - 2].program, "Blur");
    EXPECT_EQ(blur->lastPasses()[blur->lastPasses().size() - 2].pass, 3);

    // A second damage on another player: the mask follows the second; the first fade ends quietly.
    engine::SceneObject* other = engine::SceneObject::Create("Doc");
    rig->ActivateBlurDamageFX(&other->transform());
    Step(70);
    EXPECT_TRUE(blur->enabled()) << "the first fade's end does not switch the second off";
    Step(70);
    EXPECT_FALSE(blur->enabled());
}

TEST_F(CameraControlTest, NoBlurWhenThePlayerSwitchedItOff) {
    SaveControl::DisableCameraBlur();
    MakeRig();
    rig->ActivateBlurDamageFX(&rig->transform());
    EXPECT_FALSE(blur->enabled());
    SaveControl::EnableCameraBlur();
}

}  // namespace
