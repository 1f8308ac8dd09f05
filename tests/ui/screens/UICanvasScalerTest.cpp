// The fixed-height canvas scaler: the width a screen shape gives, and the 4:3 stand-in when the camera has no
// size yet.
#include "ui/screens/UICanvasScaler.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace {

// Puts a scaler on a canvas object and reads back the width it sets on the RectTransform beside
// it. The expected widths are one fixed height of about 18.4 times the screen ratio: 1920 / 1080 =
// 1.778 gives 32.71, and 1024 / 768 = 1.333 gives 24.53.
class UICanvasScalerTest : public testing_support::WorldFixture {
protected:
    game::UICanvasScaler* Make() {
        auto* o = engine::SceneObject::Create("Canvas");
        o->AddComponent<engine::RectTransform>();
        return o->AddComponent<game::UICanvasScaler>();
    }
    static float Width(game::UICanvasScaler* s) {
        return s->gameObject()->GetComponent<engine::RectTransform>()->rect().width;
    }
};

TEST_F(UICanvasScalerTest, TheWidthFollowsTheScreenShapeAtTheFixedHeight) {
    game::UICanvasScaler* scaler = Make();
    scaler->UpdateWidth(1920, 1080);
    EXPECT_NEAR(Width(scaler), 32.71f, 0.01f);
    scaler->UpdateWidth(1024, 768);
    EXPECT_NEAR(Width(scaler), 24.53f, 0.01f);
}

TEST_F(UICanvasScalerTest, ACameraWithNoSizeWarnsAndFallsBackToFourByThree) {
    auto* cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    camera->rect = {0, 0, 0, 0};
    engine::LogCapture log;
    game::UICanvasScaler* scaler = Make();
    // Drops whatever was logged while the scaler was created, so the message looked for below must
    // come from the UpdateWidth call.
    log.Clear();
    scaler->UpdateWidth(0, 0);
    // The same width as 1024 x 768 gives, since 0 / 0 yields no usable ratio.
    EXPECT_NEAR(Width(scaler), 24.53f, 0.01f);
    EXPECT_TRUE(log.Contains("UICanvasScaller.UpdateWidth(): screenRatio is NaN. Manually setting to 4:3"));
}

}  // namespace
