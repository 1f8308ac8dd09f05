// The battle camera in a real window under a private Xvfb: a zoom on a touched ground point magnifies it and
// keeps it under the pointer, and the release brings the picture back; the damage blur softens the picture
// away from the hurt character and leaves the part round it sharp, and is gone once its fade has run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "scene/BlurHighlight.h"
#include "scene/CameraControl.h"
#include "scene/FlashFXControlHI.h"
#include "window/WindowTest.h"

using namespace engine;
using testing_support::CountAround;

namespace {

// Makes a coloured box from a cube mesh scaled to size. The material is unlit, so the colour
// reaches the picture without shading, which the strict colour thresholds of these tests rely on.
MeshRenderer* Slab(const char* name, Vec3 position, Vec3 scale, Color colour) {
    SceneObject* o = SceneObject::Create(name);
    o->transform().SetPosition(position);
    o->transform().SetLocalScale(scale);
    o->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMaterial(std::make_shared<Material>(ShaderKind::Unlit));
    r->material()->SetColor(colour);
    return r;
}

bool StrongRed(Color32 c) {
    return c.r > 200 && c.g < 60 && c.b < 60;
}

// The rig of the level scene, small: rig, zoom node, main camera with the flash controller and the blur.
struct Rig {
    // The pointers are null until MakeRig fills them in.
    game::CameraControl* control = nullptr;
    Camera* camera = nullptr;
    game::BlurHighlight* blur = nullptr;
};

// Builds the hierarchy root, zoom node, camera, and links the parts to the controller. The root is
// inactive from the start and switched on last, so when the rig becomes active the controller's
// references are already set; activating it earlier would expose half-linked components.
Rig MakeRig() {
    SceneObject* root = SceneObject::Create("Camera Rig");
    root->SetActive(false);
    root->transform().SetPosition({0, 10, -8});
    root->transform().SetRotation(Quat::Euler(55, 0, 0));
    SceneObject* zoom = SceneObject::Create("Zoom", root);
    SceneObject* eye = SceneObject::Create("Main Camera", zoom);
    eye->tag = "MainCamera";
    Rig rig;
    rig.camera = eye->AddComponent<Camera>();
    rig.camera->backgroundColor = Color{0, 0, 0, 1};
    auto* hi = eye->AddComponent<game::FlashFXControlHI>();
    rig.blur = eye->AddComponent<game::BlurHighlight>();
    rig.control = root->AddComponent<game::CameraControl>();
    rig.control->gameCamera = rig.camera;
    rig.control->zoomNode = zoom;
    rig.control->flashFXControlHI = hi;
    rig.control->blurHighlight = rig.blur;
    root->SetActive(true);
    return rig;
}

}  // namespace

class CameraRigWindowTest : public testing_support::WindowTest {};

// Counts red pixels round one fixed screen point at rest, zoomed in and after the release. The
// mark's share of that neighbourhood stands in for its size on the screen.
TEST_F(CameraRigWindowTest, TheZoomMagnifiesTheTouchedPointUnderThePointerAndComesBack) {
    auto backend = testing_support::OpenWindow(320, 240);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    Layers::LoadFile(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Physics/Layers.json");
    Rig rig = MakeRig();
    // The slabs are placed by their centres: the ground at -0.01 with thickness 0.02 has its top
    // at height 0, and the mark rests on it with its top at 0.02, the height projected below.
    Slab("Ground", {0, -0.01f, 0}, {30, 0.02f, 30}, {0.5f, 0.5f, 0.5f, 1});
    Slab("Mark", {1, 0.01f, 2}, {0.5f, 0.02f, 0.5f}, {1, 0, 0, 1});
    world.Run(2);
    const Vec3 at = rig.camera->WorldToScreenPoint({1, 0.02f, 2});
    const Vec2 pointer{at.x, at.y};
    auto before = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(before);
    const int redBefore = CountAround(*before, pointer, 60, StrongRed);
    // A fatal check, because the later comparisons are relative to this count and would mean
    // little if the mark were hardly visible at rest.
    ASSERT_GT(redBefore, 20);

    // Zoom() is given no point, so the press is scripted first and one frame is run for the input
    // to arrive.
    ScriptedInput::MouseDown(0, pointer);
    world.Run(1);
    rig.control->Zoom();
    world.Run(10);
    auto zoomed = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(zoomed);
    if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT")) zoomed->WritePNG(keep);
    EXPECT_TRUE(StrongRed(zoomed->GetPixel32(int(pointer.x), int(pointer.y))))
        << "the touched point stays under it";
    // At least half as many red pixels again, in whole numbers: a count of 41 at rest must be
    // beaten by more than 61.
    EXPECT_GT(CountAround(*zoomed, pointer, 60, StrongRed), redBefore * 3 / 2) << "and is seen larger";

    ScriptedInput::MouseUp(0, pointer);
    world.Run(30);
    auto back = ScreenCapture::CaptureScreenshotAsTexture();
    // The tolerance is a tenth plus 2, so small counts still have some room: 100 allows a
    // difference of 12, and 25 allows 4.
    EXPECT_NEAR(CountAround(*back, pointer, 60, StrongRed), redBefore, redBefore / 10 + 2) << "back at rest";
}

// Sharpness is measured by counting mid-grey pixels in a field of black and white stripes, at the
// hurt object and near the left edge of the view. The same edge spot is counted before, during and
// after the blur.
TEST_F(CameraRigWindowTest, TheDamageBlurSoftensThePictureAwayFromTheHurtOneForTwoSeconds) {
    auto backend = testing_support::OpenWindow(320, 240);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    Layers::LoadFile(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Physics/Layers.json");
    Rig rig = MakeRig();
    // Hard stripes across the whole view: a blur turns them grey, a sharp picture keeps them black and white.
    for (int i = -80; i <= 80; ++i)
        Slab("Stripe", {i * 0.3f, 0, 2}, {0.15f, 0.02f, 40}, i % 2 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
    SceneObject* hurt = SceneObject::Create("Hurt");
    hurt->transform().SetPosition({0, 0, 2});
    world.Run(2);
    auto count = [](const Texture& t, Vec2 at) {
        // Looking at red alone is enough because the stripes are neutral. Pure black (0) and white
        // (255) fall outside the band, while a mix of the two lands inside it.
        return CountAround(t, at, 12, [](Color32 c) { return c.r > 60 && c.r < 195; });
    };
    const Vec3 centre3 = rig.camera->WorldToScreenPoint({0, 0, 2});
    // Both sampling points share one screen height, so the stripes they look at lie at a similar
    // distance from the camera and differ mainly in how far they are from the hurt object.
    const Vec2 centre{centre3.x, centre3.y}, edge{20, centre3.y};
    auto before = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(before);
    // Stripe borders can already give some grey in a sharp picture, so the blur is judged against
    // this count and not against zero.
    const int greyEdgeBefore = count(*before, edge);

    rig.control->ActivateBlurDamageFX(&hurt->transform());
    world.Run(3);
    auto blurred = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(blurred);
    if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT")) blurred->WritePNG(keep);
    EXPECT_GT(count(*blurred, edge), greyEdgeBefore + 200)
        << "away from the hurt one the stripes run together";
    // A blur spread evenly over the picture would pass the check before this one but fail here, as
    // the centre must hold less than half the grey of the edge.
    EXPECT_LT(count(*blurred, centre), count(*blurred, edge) / 2) << "round the hurt one it stays sharp";

    // With the 3 frames already run this makes 135, just past the 128 frames of two seconds, by
    // which time the blur component must have been disabled.
    world.Run(64 * 2 + 4);
    EXPECT_FALSE(rig.blur->enabled());
    auto after = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_NEAR(count(*after, edge), greyEdgeBefore, 40) << "sharp again once the fade has run";
}
