// Scene effects in a real window under a private Xvfb: in the reactor level the poles' charge heats the plates
// under the coil ring; on the train the cockpit's lamps flash red once it goes into danger; and a turning
// object changes the picture where it stands and nowhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "level/LevelRenderVariants.h"
#include "level/MasterControl.h"
#include "scene/effects/SceneAnimation.h"
#include "scene/triggers/LevelMachineryTriggers.h"
#include "window/GameTextsWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

constexpr int kSceneEffectsFps = 64;

class SceneEffectsWindowTest : public testing_support::GameTextsWindowTest {
protected:
    static void KeepShot(const Texture& shot, const std::string& name) {
        if (const char* dir = std::getenv("VQZ_DUMP_SHOTS")) shot.WritePNG(std::string(dir) + "/" + name + ".png");
    }
};

// The object of that name at or under `root`, or none.
SceneObject* FindEffectObject(SceneObject& root, const std::string& name) {
    if (root.name == name) return &root;
    for (const auto& child : root.children())
        if (SceneObject* found = FindEffectObject(*child, name)) return found;
    return nullptr;
}

// The on-screen box of `size` pixels a side around a world point, kept inside the picture.
Rect BoxAround(Vec3 world, float size, const Texture& shot) {
    const Vec3 s = Camera::main()->WorldToScreenPoint(world);
    Rect r{s.x - size / 2, s.y - size / 2, size, size};
    r.x = std::clamp(r.x, 0.0f, float(shot.width()) - size - 1);
    r.y = std::clamp(r.y, 0.0f, float(shot.height()) - size - 1);
    return r;
}

// The box's mean of `measure` over its pixels.
template <class F>
double MeanOver(const Texture& t, const Rect& r, F measure) {
    double sum = 0;
    int n = 0;
    for (int y = int(r.y); y < int(r.yMax()); ++y)
        for (int x = int(r.x); x < int(r.xMax()); ++x, ++n) sum += measure(t.GetPixel32(x, y));
    return n ? sum / n : 0;
}

TEST_F(SceneEffectsWindowTest, TheReactorsChargeHeatsItsPlatesAndTheTrainCockpitGoesIntoDanger) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    testing_support::LevelZeroDriver reader([&] { world.Run(1); });
    const auto step = [&] {
        if (!reader.ReadConversation()) world.Run(1);
    };

    {
        SCOPED_TRACE("Reactor01");
        game::MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/Reactor01", step);
        ASSERT_TRUE(master) << "the reactor level did not start";
        auto* reactor = dynamic_cast<game::TriggerReactor*>(master->LevelRenderCustomTrigger());
        ASSERT_TRUE(reactor) << "the reactor hall's look holds the reactor as its trigger";
        SceneObject* plates = FindEffectObject(*reactor->gameObject(), "FloorPlates");
        ASSERT_TRUE(plates);
        // The storm's flashes light the whole hall at random moments: kept out of this comparison.
        if (SceneObject* storm = FindEffectObject(*reactor->gameObject()->parent(), "StormWindow"))
            storm->SetActive(false);
        world.Run(kSceneEffectsFps / 2);
        auto resting = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(resting);
        reactor->Activate();
        EXPECT_NE(reactor->activeState, game::TriggerReactor::ActiveState::Off);
        world.Run(kSceneEffectsFps);
        auto charged = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(charged);
        KeepShot(*resting, "reactor-resting");
        KeepShot(*charged, "reactor-charged");
        // The charge heats the plates under the ring from steel blue to glowing orange; the level's word on
        // the charge dims the picture, which leaves the hue as it is.
        const Rect box = BoxAround(plates->transform().position(), 30, *charged);
        auto warm = [](Color32 c) { return double(c.r) - c.b; };
        EXPECT_LT(MeanOver(*resting, box, warm), 0) << "the plates rest steel blue";
        EXPECT_GT(MeanOver(*charged, box, warm), 40) << "the charge heats them orange";
    }
    {
        SCOPED_TRACE("Train01");
        game::MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/Train01", step);
        ASSERT_TRUE(master) << "the train level did not start";
        auto cockpits = world.FindObjectsOfType<game::LevelRenderTrainCockpit>();
        ASSERT_EQ(cockpits.size(), 1u) << "the train's look holds its cockpit";
        game::LevelRenderTrainCockpit* cockpit = cockpits.front();
        SceneObject* lamp = FindEffectObject(*cockpit->gameObject(), "Lamp0");
        ASSERT_TRUE(lamp);
        world.Run(kSceneEffectsFps / 2);
        auto calm = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(calm);
        cockpit->ActivateDangerFX();
        // The lamps' loop is brightest at its ends: sample at a whole loop, then the red they reach is near full.
        double reddest = -1e9;
        std::shared_ptr<Texture> danger;
        const auto red = [](Color32 c) { return double(c.r) - (c.g + c.b) / 2.0; };
        for (int i = 0; i < 6; ++i) {
            world.Run(6);
            auto shot = ScreenCapture::CaptureScreenshotAsTexture();
            ASSERT_TRUE(shot);
            const double r = MeanOver(*shot, BoxAround(lamp->transform().position(), 24, *shot), red);
            if (r > reddest) reddest = r, danger = shot;
        }
        KeepShot(*calm, "cockpit-calm");
        KeepShot(*danger, "cockpit-danger");
        const Rect box = BoxAround(lamp->transform().position(), 24, *calm);
        EXPECT_GT(reddest, MeanOver(*calm, box, red) + 40) << "the cockpit's lamps flash red";
    }
}

MeshRenderer* FlatSquare(const char* name, Vec3 position, Color colour) {
    SceneObject* o = SceneObject::Create(name);
    o->transform().SetPosition(position);
    o->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Quad);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMaterial(std::make_shared<Material>(ShaderKind::Unlit));
    r->material()->SetColor(colour);
    return r;
}

// Two squares face the camera; the right one turns about the line of sight: between two frames only its
// corners sweep, the left one and the background stay as they were.
TEST_F(SceneEffectsWindowTest, ATurningObjectChangesThePictureWhereItStandsAndOnlyThere) {
    auto backend = testing_support::OpenWindow(320, 240);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().SetPosition({0, 0, -5});
    eye->AddComponent<Camera>()->backgroundColor = Color{0, 0, 0, 1};
    FlatSquare("Still", {-1.2f, 0, 0}, Color{0.9f, 0.6f, 0.2f, 1});
    MeshRenderer* turning = FlatSquare("Turning", {1.2f, 0, 0}, Color{0.2f, 0.7f, 0.9f, 1});
    auto* rotate = turning->gameObject()->AddComponent<game::RotateObject>();
    rotate->rotationSpeed = {0, 0, 90};
    world.Run(4);
    auto first = ScreenCapture::CaptureScreenshotAsTexture();
    world.Run(16);  // a quarter second: a little over twenty degrees
    auto second = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(first && second);
    const float middle = Camera::main()->WorldToScreenPoint({0, 0, 0}).x;
    int changedRight = 0, changedLeft = 0;
    for (int y = 0; y < first->height(); ++y)
        for (int x = 0; x < first->width(); ++x) {
            const Color32 a = first->GetPixel32(x, y), b = second->GetPixel32(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 12) continue;
            (float(x) > middle ? changedRight : changedLeft)++;
        }
    EXPECT_GT(changedRight, 200) << "the turning square's corners sweep";
    EXPECT_EQ(changedLeft, 0) << "nothing else changes";
}

}  // namespace
