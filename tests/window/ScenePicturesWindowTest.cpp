// What the window's scene program and texture uploads must keep while they hold less in the driver: an
// additive item fades to black with the fog (it shares its program with the others, which take the fog's
// colour, before and after it in one camera); a white picture with its shape in alpha draws white where
// the shape is, and the same texture given colour afterwards draws that colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

MeshRenderer* Quad(const char* name, Vec3 position, float size, ShaderKind kind, Color colour) {
    SceneObject* o = SceneObject::Create(name);
    o->transform().SetPosition(position);
    o->transform().SetLocalScale({size, size, 1});
    o->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Quad);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMaterial(std::make_shared<Material>(kind));
    r->material()->SetColor(colour);
    return r;
}

void BlackCameraAt(Vec3 position) {
    SceneObject* o = SceneObject::Create("Main Camera");
    o->tag = "MainCamera";
    o->transform().SetPosition(position);
    o->AddComponent<Camera>()->backgroundColor = Color{0, 0, 0, 1};
}

int Channel(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

class ScenePicturesWindowTest : public testing_support::WindowTest {};

TEST_F(ScenePicturesWindowTest, AnAdditiveItemFadesToBlackWithTheFogAndItsNeighboursTakeTheFogsColour) {
    auto backend = testing_support::OpenWindow(320, 240);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    BlackCameraAt({0, 0, -5});
    RenderSettings& fog = RenderSettings::Current();
    fog.fog = true;
    fog.fogMode = FogMode::Linear;
    fog.fogColor = Color{0, 0, 1, 1};
    fog.fogStartDistance = 0;
    fog.fogEndDistance = 10;

    // Left: opaque; middle: additive, behind the right one, so it is drawn before it; right: blended.
    const Color warm{0.8f, 0.4f, 0, 1};
    Quad("Opaque", {-1.2f, 0, 0}, 1, ShaderKind::Unlit, warm);
    Quad("Additive", {0, 0, 0.5f}, 1, ShaderKind::Additive, warm);
    Quad("Blended", {1.2f, 0, 0}, 1, ShaderKind::Transparent, warm);
    world.Run(2);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const int y = shot->height() / 2;
    const Color32 opaque = shot->GetPixel32(shot->width() / 2 - 50, y);
    const Color32 additive = shot->GetPixel32(shot->width() / 2, y);
    const Color32 blended = shot->GetPixel32(shot->width() / 2 + 50, y);

    const float near = fog.FogFactor(5), far = fog.FogFactor(5.5f);
    ASSERT_GT(near, 0.2f);
    ASSERT_LT(near, 0.8f);
    for (const Color32& c : {opaque, blended}) {
        EXPECT_NEAR(c.r, Channel(warm.r * near), 4) << "towards the fog's colour";
        EXPECT_NEAR(c.g, Channel(warm.g * near), 4);
        EXPECT_NEAR(c.b, Channel(1 - near), 4);
    }
    EXPECT_NEAR(additive.r, Channel(warm.r * far), 4) << "faded, over the black background";
    EXPECT_NEAR(additive.g, Channel(warm.g * far), 4);
    EXPECT_EQ(additive.b, 0) << "an additive item takes none of the fog's colour";
    fog = RenderSettings{};
}

TEST_F(ScenePicturesWindowTest, AWhitePictureDrawsItsShapeAndTheSameTextureGivenColourDrawsTheColour) {
    auto backend = testing_support::OpenWindow(320, 240);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    BlackCameraAt({0, 0, -5});

    // White, its left half opaque and its right half clear.
    auto picture = std::make_shared<Texture>(8, 8, Color32(255, 255, 255, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) picture->SetPixel32(x, y, Color32(255, 255, 255, 255));
    picture->filterMode = FilterMode::Point;
    picture->Apply();
    auto* quad = Quad("Picture", {0, 0, 0}, 4, ShaderKind::Transparent, Color{1, 0.5f, 0.25f, 1});
    quad->material()->SetTexture("_MainTex", picture);
    world.Run(2);
    auto shape = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shape);
    const int cx = shape->width() / 2, cy = shape->height() / 2;
    // Which side of the screen the picture's left half lands on is the camera's business: one side has
    // the shape, the other none.
    Color32 inside = shape->GetPixel32(cx - 40, cy), outside = shape->GetPixel32(cx + 40, cy);
    if (inside.r < outside.r) std::swap(inside, outside);
    EXPECT_EQ(inside.r, 255) << "white times the tint where the shape is";
    EXPECT_NEAR(inside.g, 128, 1);
    EXPECT_NEAR(inside.b, 64, 1);
    EXPECT_EQ(outside, Color32(0, 0, 0, 255)) << "nothing where it is clear";

    // The same texture, now coloured: it goes up again as it is held.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) picture->SetPixel32(x, y, Color32(0, 255, 0, 255));
    picture->Apply();
    world.Run(2);
    auto coloured = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(coloured);
    for (int x : {cx - 40, cx + 40}) {
        const Color32 c = coloured->GetPixel32(x, cy);
        EXPECT_EQ(c.r, 0);
        EXPECT_NEAR(c.g, 128, 1);
        EXPECT_EQ(c.b, 0);
    }
}
