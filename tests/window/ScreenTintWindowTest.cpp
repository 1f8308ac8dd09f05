// The screen tint in a real window under a private Xvfb: the desktop controller's image effect reddens the
// lit board through its mask camera and leaves a character standing in front of it as it is; over
// everything it reddens the character too; once reset the picture is its own again.
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "scene/FlashFXControlHI.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

// Builds an unlit square on a named layer. Unlit matters because the test places no light and
// reads the colour back straight from the picture. The layer name is looked up here, so the layer
// table has to be loaded before the first call.
MeshRenderer* Quad(const char* name, const char* layer, Vec3 position, Vec3 scale, Color colour) {
    SceneObject* o = SceneObject::Create(name);
    o->layer = Layers::NameToLayer(layer);
    o->transform().SetPosition(position);
    o->transform().SetLocalScale(scale);
    o->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Quad);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMaterial(std::make_shared<Material>(ShaderKind::Unlit));
    r->material()->SetColor(colour);
    return r;
}

Color32 Centre(const Texture& t, int x, int y) {
    return t.GetPixel32(x, y);
}

}  // namespace

class ScreenTintWindowTest : public testing_support::WindowTest {};

TEST_F(ScreenTintWindowTest, TheTintReachesTheLitBoardThroughItsMaskAndGoesAgain) {
    auto backend = testing_support::OpenWindow(320, 240);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    Layers::LoadFile(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Physics/Layers.json");

    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    // The camera stands on the negative z side, so the figure at z = -1 is nearer to it than the
    // board at z = 0 and covers the board's middle.
    cameraObject->transform().SetPosition({0, 0, -5});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Color{0, 0, 0, 1};
    SceneObject* maskObject = SceneObject::Create("FlashFXMask", cameraObject);
    auto* mask = maskObject->AddComponent<Camera>();
    mask->depth = -10;
    mask->backgroundColor = Color{0, 0, 0, 1};
    // The mask camera and the effect both start switched off, so the first capture is the untinted
    // picture. The test never switches them on itself: any red seen later comes from the
    // FadeToColor calls.
    mask->SetEnabled(false);
    auto* tint = cameraObject->AddComponent<game::FlashFXControlHI>();
    tint->fxCamera = mask;
    tint->SetEnabled(false);

    const Color grey{0.5f, 0.5f, 0.5f, 1};
    // Both squares have the same grey, so a difference between them in a later picture can only
    // come from the tint.
    Quad("Board", "Tile", {0, 0, 0}, {6, 6, 1}, grey);
    Quad("Figure", "Character", {0, 0, -1}, {0.8f, 0.8f, 1}, grey);
    world.Run(2);
    auto before = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(before);
    // The c point is the middle of the 320 x 240 picture, where the figure stands; the b point
    // lies far enough left to miss the figure and still hit the board.
    const int cx = 160, cy = 120, bx = 40, by = 120;
    // Grey 0.5 is 127.5 of 255, so about 128. The background is black, so these checks also prove
    // that both points land on a square.
    EXPECT_NEAR(Centre(*before, bx, by).r, 128, 6);
    EXPECT_NEAR(Centre(*before, cx, cy).r, 128, 6);

    // The fade time is zero, so there is no ramp to wait out. Adding 0.5 red to the grey's 0.5
    // gives full red, near 255, while green gains nothing and stays near 128.
    tint->FadeToColor(Color{0.5f, 0, 0, 1}, 0.0f, game::FlashFXControl::ColorBehaviour::Add,
                      game::FlashFXControl::RenderBehaviour::LightmappedGeo);
    world.Run(3);
    auto lit = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(lit);
    EXPECT_GT(Centre(*lit, bx, by).r, 240) << "the board is reddened";
    EXPECT_NEAR(Centre(*lit, bx, by).g, 128, 6);
    EXPECT_NEAR(Centre(*lit, cx, cy).r, 128, 6) << "the figure in front keeps its colour";

    // Only the render behaviour differs from the first call, so the figure's change from 128 to
    // above 240 is down to that argument alone.
    tint->FadeToColor(Color{0.5f, 0, 0, 1}, 0.0f, game::FlashFXControl::ColorBehaviour::Add,
                      game::FlashFXControl::RenderBehaviour::OverlayAll);
    world.Run(3);
    auto all = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_GT(Centre(*all, cx, cy).r, 240) << "over everything";

    tint->ResetColor(0.1f);
    // At 64 frames a second, 12 frames last about 0.19 seconds, longer than the 0.1 second fade
    // back.
    world.Run(12);
    auto after = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_NEAR(Centre(*after, bx, by).r, 128, 6);
    EXPECT_NEAR(Centre(*after, cx, cy).r, 128, 6);
}
