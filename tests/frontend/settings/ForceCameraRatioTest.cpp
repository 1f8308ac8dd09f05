// The forced camera ratio's viewports and letter box, and the frame-time read-out.
#include "frontend/settings/ForceCameraRatio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/Screen.h"
#include "frontend/settings/DisplayComponents.h"
#include "support/WorldFixture.h"

using game::CameraRatio;
using game::ForceCameraRatio;

namespace {

class ForceCameraRatioTest : public testing_support::WorldFixture {
protected:
    // The screen's size is static state, so it is put back for the tests that follow.
    void TearDown() override {
        engine::Screen::ResetToDefaults();
        WorldFixture::TearDown();
    }
};

// Failures are reported at these lines for each caller alike, which is why the table test below
// adds a trace with the case's name.
void ExpectRect(const engine::Rect& r, engine::Rect e) {
    EXPECT_NEAR(r.x, e.x, 1e-4f);
    EXPECT_NEAR(r.y, e.y, 1e-4f);
    EXPECT_NEAR(r.width, e.width, 1e-4f);
    EXPECT_NEAR(r.height, e.height, 1e-4f);
}

TEST_F(ForceCameraRatioTest, ScreensNarrowerOrWiderThanTheTargetGetBarsAndEqualOnesOnlyTheLetterBox) {
    // The target shape is 16:9. For 1024 by 768 the height becomes 1.3333 / 1.7778 = 0.75, and the
    // 0.25 left over is split into 0.125 above and below, or put wholly on top when anchored at
    // the bottom. For 2520 by 1080 the width becomes 1.7778 / 2.3333 = 0.7619, with 0.119 on each
    // side.
    struct Case {
        const char* name;
        int width, height;
        CameraRatio::CameraAnchor anchor;
        engine::Rect expected;
    } cases[] = {
        {"4:3", 1024, 768, CameraRatio::CameraAnchor::Center, {0, 0.125f, 1, 0.75f}},
        {"16:9", 1280, 720, CameraRatio::CameraAnchor::Center, {0, 0, 1, 1}},
        {"4:3 at the bottom", 1024, 768, CameraRatio::CameraAnchor::Bottom, {0, 0, 1, 0.75f}},
        {"21:9", 2520, 1080, CameraRatio::CameraAnchor::Center, {0.119047f, 0, 0.761905f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetResolution(c.width, c.height, false);
        // The camera has to exist before Activate(), which makes a ratio entry for it.
        auto* cam = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
        auto* force = engine::SceneObject::Create("Force")->AddComponent<ForceCameraRatio>();
        force->Activate();
        ASSERT_TRUE(force->GetCameraRatioByCamera(cam));
        if (c.anchor != CameraRatio::CameraAnchor::Center) {
            force->GetCameraRatioByCamera(cam)->anchor = c.anchor;
            // The first fit has already shrunk the viewport, so it is set back to full before the
            // second calculation with the new anchor.
            cam->rect = {0, 0, 1, 1};
            force->CalculateAndSetAllCameraRatios();
        }
        ExpectRect(cam->rect, c.expected);
        ASSERT_TRUE(force->letterBoxCamera);
        // Drawn before cameras of greater depth and with no layer in its mask, it does nothing but
        // paint the whole screen black; the bars are what the fitted cameras leave uncovered.
        EXPECT_EQ(force->letterBoxCamera->depth, -100.0f);
        EXPECT_EQ(force->letterBoxCamera->cullingMask, 0u);
        EXPECT_EQ(force->letterBoxCamera->backgroundColor, (engine::Color{0, 0, 0, 1}));
        force->Deactivate();
        ExpectRect(cam->rect, {0, 0, 1, 1});
        EXPECT_FALSE(force->letterBoxCamera) << "the bars go at once";
        engine::Destroy(cam->gameObject());
        engine::Destroy(force->gameObject());
        // Lets the destroyed objects go, so the next case finds only its own camera.
        Step();
    }
}

TEST_F(ForceCameraRatioTest, ACameraAtTheLetterBoxDepthIsReportedAndStillFitted) {
    engine::Screen::SetResolution(1024, 768, false);
    auto* cam = engine::SceneObject::Create("Deep")->AddComponent<engine::Camera>();
    // The same depth as the letter box camera, so the order of drawing would be unclear; that is
    // only logged, and the viewport is fitted as usual.
    cam->depth = -100;
    engine::LogCapture log;
    auto* force = engine::SceneObject::Create("Force")->AddComponent<ForceCameraRatio>();
    force->Activate();
    EXPECT_TRUE(log.Contains(
        "Deep has a depth of -100 and may conflict with the Letter Box Camera in Forced Camera Ratio!"));
    ExpectRect(cam->rect, {0, 0.125f, 1, 0.75f});
    // A degenerate shape (a screen of no size) keeps the viewport and makes no NaN.
    const engine::Rect full{0, 0, 1, 1};
    ExpectRect(CameraRatio::Fit(full, 0.0f, 0.0f, false, {0.5f, 0.5f}), full);
    // A NaN in the result would fail EXPECT_NEAR, as no comparison with NaN holds.
    ExpectRect(CameraRatio::Fit(full, std::nanf(""), 1.0f, false, {0.5f, 0.5f}), full);
}

TEST(FPSDisplay, ReadsTheSmoothedFrameTimeAndScalesWithTheScreen) {
    // 1/64 of a second is 15.625 ms, shown with one decimal. A frame time of zero gives 0 fps and
    // no division by zero.
    EXPECT_EQ(game::FPSDisplay::Format(1.0f / 64.0f), "15.6 ms (64 fps)");
    EXPECT_EQ(game::FPSDisplay::Format(0.0f), "0.0 ms (0 fps)");
    // A fiftieth of the screen's height with the fraction dropped: 21.6 becomes 21 and 14.4
    // becomes 14.
    EXPECT_EQ(game::FPSDisplay::FontSizeFor(1080), 21);
    EXPECT_EQ(game::FPSDisplay::FontSizeFor(720), 14);
}

TEST_F(ForceCameraRatioTest, TheReadOutIsDrawnEachFrameOverTheTopOfTheScreen) {
    engine::Screen::SetResolution(1920, 1080, false);
    engine::SceneObject::Create("FPS")->AddComponent<game::FPSDisplay>();
    Step(3);
    // Three steps, yet one label: those of earlier frames must not pile up.
    ASSERT_EQ(engine::DebugOverlay::Labels().size(), 1u);
    const auto& label = engine::DebugOverlay::Labels().front();
    EXPECT_EQ(label.fontSize, 21);
    EXPECT_EQ(label.rect, (engine::Rect{0, 0, 1920, 21}));
    EXPECT_EQ(label.color, (engine::Color{0, 0, 0.5f, 1}));
    EXPECT_NE(label.text.find(" ms ("), std::string::npos);
    // The labels are static too and would otherwise still be there for a later test.
    engine::DebugOverlay::Clear();
}

}  // namespace
