// Where the window's frame is read back from: a frame is drawn straight into the window's back buffer and
// shown when the next frame begins, and a frame with an image effect goes through an off-screen picture
// first. A capture must show the same picture whichever way the frame went and whenever it is taken:
// after the frame, at its end, or early in the next frame (after it was shown, before the next is drawn).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

struct Captures {
    std::shared_ptr<Texture> atEnd, nextFrameEarly;
};

Routine CaptureAroundOneFrame(Captures* out) {
    co_await EndOfFrame{};
    out->atEnd = ScreenCapture::CaptureScreenshotAsTexture();
    co_await NextFrame{};  // resumed after the frame was shown and before the next one is drawn
    out->nextFrameEarly = ScreenCapture::CaptureScreenshotAsTexture();
}

// How many pixels differ (0: the same picture).
int Differences(const Texture& a, const Texture& b) {
    if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height();
    int n = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) {
        const Color32 p = a.pixels()[i], q = b.pixels()[i];
        n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
    return n;
}

}  // namespace

class FramePresentWindowTest : public testing_support::WindowTest {};

TEST_F(FramePresentWindowTest, EveryCaptureShowsTheSamePictureStraightOrThroughAnEffect) {
    auto backend = testing_support::OpenWindow(320, 240);
    ASSERT_TRUE(backend);
    World world(std::move(backend));

    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform().SetPosition({0, 0, -5});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Color{0.1f, 0.2f, 0.6f, 1};
    SceneObject* quad = SceneObject::Create("Quad");
    quad->transform().SetLocalScale({2, 2, 1});
    quad->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Quad);
    auto* r = quad->AddComponent<MeshRenderer>();
    r->SetMaterial(std::make_shared<Material>(ShaderKind::Unlit));
    r->material()->SetColor(Color{0.9f, 0.5f, 0.1f, 1});

    world.Run(2);
    auto afterFrame = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(afterFrame);
    ASSERT_EQ(afterFrame->width(), 320);
    const Color32 centre = afterFrame->GetPixel32(160, 120), corner = afterFrame->GetPixel32(5, 5);
    EXPECT_NEAR(centre.r, 230, 3);
    EXPECT_NEAR(corner.b, 153, 3);

    Captures straight;
    camera->StartRoutine(CaptureAroundOneFrame(&straight));
    world.Run(2);
    ASSERT_TRUE(straight.atEnd && straight.nextFrameEarly);
    EXPECT_EQ(Differences(*afterFrame, *straight.atEnd), 0);
    EXPECT_EQ(Differences(*afterFrame, *straight.nextFrameEarly), 0) << "read after the frame was shown";

    // The base effect copies the picture through unchanged, by way of the off-screen frame.
    auto* effect = cameraObject->AddComponent<ImageEffect>();
    Captures offscreen;
    camera->StartRoutine(CaptureAroundOneFrame(&offscreen));
    world.Run(2);
    EXPECT_EQ(effect->lastRenderedFrame(), world.frameCount);
    auto throughEffect = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(offscreen.atEnd && offscreen.nextFrameEarly && throughEffect);
    EXPECT_EQ(Differences(*afterFrame, *offscreen.atEnd), 0);
    EXPECT_EQ(Differences(*afterFrame, *offscreen.nextFrameEarly), 0);
    EXPECT_EQ(Differences(*afterFrame, *throughEffect), 0);

    effect->SetEnabled(false);
    world.Run(1);
    auto straightAgain = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(straightAgain);
    EXPECT_EQ(Differences(*afterFrame, *straightAgain), 0);
}
