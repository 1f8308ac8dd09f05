// Point lights in a real window under a private Xvfb: each item gets the light of exactly the point lights
// that reach it. What lies beyond a light's range is drawn to the pixel as if that light were off, what lies
// within it is lit by it, and a floor of still slabs (merged into one mesh) is lit where each light reaches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

void Box(const char* name, Vec3 position, Vec3 scale, const std::shared_ptr<Material>& material) {
    SceneObject* o = SceneObject::Create(name);
    o->transform().SetPosition(position);
    o->transform().SetLocalScale(scale);
    o->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
    o->AddComponent<MeshRenderer>()->SetMaterial(material);
}

Light* PointLight(const char* name, Vec3 position, Color colour) {
    SceneObject* o = SceneObject::Create(name);
    o->transform().SetPosition(position);
    auto* l = o->AddComponent<Light>();
    l->type = LightType::Point;
    l->color = colour;
    l->intensity = 3;
    l->range = 3;
    return l;
}

}  // namespace

class PointLightReachWindowTest : public testing_support::WindowTest {};

TEST_F(PointLightReachWindowTest, EachItemIsLitByExactlyTheLightsThatReachIt) {
    auto backend = testing_support::OpenWindow(320, 240);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    SceneObject* eye = testing_support::AddMainCamera();
    eye->transform().SetPosition({0, 10, 0});
    eye->transform().SetRotation(Quat::Euler(90, 0, 0));
    SceneObject* sun = SceneObject::Create("Sun");
    sun->transform().SetRotation(Quat::Euler(50, 30, 0));
    sun->AddComponent<Light>()->intensity = 0.4f;
    auto grey = std::make_shared<Material>(ShaderKind::Lit);
    grey->SetColor({0.6f, 0.6f, 0.6f, 1});
    // A floor of slabs across the whole row, a cube under each light, a bar that both lights reach at its
    // ends, and a cube that neither reaches.
    for (int i = 0; i < 12; ++i) Box("Slab", {float(i) - 5.5f, -0.1f, 0}, {0.98f, 0.2f, 7}, grey);
    Box("West", {-4, 0.5f, 0}, {1, 1, 1}, grey);
    Box("East", {4, 0.5f, 0}, {1, 1, 1}, grey);
    Box("Bar", {0, 0.25f, 1}, {7, 0.5f, 0.5f}, grey);
    Box("Far", {0, 0.5f, -3}, {1, 1, 1}, grey);
    Light* red = PointLight("Red", {-4, 1.5f, 0}, {1, 0.1f, 0.1f, 1});
    Light* blue = PointLight("Blue", {4, 1.5f, 0}, {0.1f, 0.2f, 1, 1});

    // Enough frames for the still slabs to be merged, then a picture with the given lights on.
    auto shot = [&](bool redOn, bool blueOn) {
        red->SetEnabled(redOn);
        blue->SetEnabled(blueOn);
        world.Run(4);
        return ScreenCapture::CaptureScreenshotAsTexture();
    };
    auto both = shot(true, true), redOnly = shot(true, false), blueOnly = shot(false, true),
         none = shot(false, false);
    ASSERT_TRUE(both && redOnly && blueOnly && none);
    if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT")) both->WritePNG(keep);

    // The 7 x 7 pixels round a point's place on the screen, compared pixel by pixel.
    auto same = [](const Texture& a, const Texture& b, Vec3 at) {
        const Vec3 s = Camera::main()->WorldToScreenPoint(at);
        for (int y = int(s.y) - 3; y <= int(s.y) + 3; ++y)
            for (int x = int(s.x) - 3; x <= int(s.x) + 3; ++x)
                if (!(a.GetPixel32(x, y) == b.GetPixel32(x, y))) return false;
        return true;
    };
    uint8_t Color32::*const channels[] = {&Color32::r, &Color32::g, &Color32::b};
    auto gain = [&](const Texture& lit, const Texture& unlit, Vec3 at, int channel) {
        const Vec3 s = Camera::main()->WorldToScreenPoint(at);
        return int(lit.GetPixel32(int(s.x), int(s.y)).*channels[channel]) -
               int(unlit.GetPixel32(int(s.x), int(s.y)).*channels[channel]);
    };
    struct Case {
        const char* what;
        Vec3 at;
        bool byRed, byBlue;
    };
    const Case cases[] = {
        {"the west cube's top", {-4, 1, 0}, true, false},
        {"the east cube's top", {4, 1, 0}, false, true},
        {"the bar's west end", {-3.4f, 0.5f, 1}, true, false},
        {"the bar's east end", {3.4f, 0.5f, 1}, false, true},
        {"the floor beside the west cube", {-4, 0, -0.8f}, true, false},
        {"the floor beside the east cube", {4, 0, -0.8f}, false, true},
        {"the floor between the lights", {0.3f, 0, -1.2f}, false, false},
        {"the bar's middle, within reach of neither", {0, 0.5f, 1}, false, false},
        {"the far cube", {0, 1, -3}, false, false},
    };
    for (const Case& c : cases) {
        // A light that reaches the point brightens it in its own colour; one that does not changes not a
        // pixel round it.
        const Texture& withoutRed = *blueOnly;
        const Texture& withoutBlue = *redOnly;
        if (c.byRed) {
            EXPECT_GT(gain(*both, withoutRed, c.at, 0), 20) << c.what << " is lit red";
            EXPECT_GT(gain(*redOnly, *none, c.at, 0), 20) << c.what << " is lit red by the red light alone";
        } else {
            EXPECT_TRUE(same(*both, withoutRed, c.at)) << c.what << " gets nothing from the red light";
            EXPECT_TRUE(same(*redOnly, *none, c.at)) << c.what << " gets nothing from the red light alone";
        }
        if (c.byBlue) {
            EXPECT_GT(gain(*both, withoutBlue, c.at, 2), 20) << c.what << " is lit blue";
            EXPECT_GT(gain(*blueOnly, *none, c.at, 2), 20) << c.what << " is lit blue by the blue light alone";
        } else {
            EXPECT_TRUE(same(*both, withoutBlue, c.at)) << c.what << " gets nothing from the blue light";
            EXPECT_TRUE(same(*blueOnly, *none, c.at)) << c.what << " gets nothing from the blue light alone";
        }
    }
}
