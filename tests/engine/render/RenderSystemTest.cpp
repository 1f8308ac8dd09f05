// Draw lists: culling mask, frustum, order of opaque and blended items, visibility; render settings;
// renderers and cameras read from templates; headless screen capture.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "engine/content/TemplateLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TrailRenderer.h"
#include "support/WorldFixture.h"

using namespace engine;

class RenderSystemTest : public testing_support::WorldFixture {
protected:
    Camera* cam = nullptr;
    void SetUp() override {
        WorldFixture::SetUp();
        SceneObject* c = SceneObject::Create("Cam");
        c->transform().SetLocalPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();
    }
    MeshRenderer* Cube(const char* name, Vec3 pos, ShaderKind shader = ShaderKind::Lit, int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->layer = layer;
        o->transform().SetLocalPosition(pos);
        o->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
        auto* r = o->AddComponent<MeshRenderer>();
        r->materials = {std::make_shared<Material>(shader)};
        return r;
    }
    std::vector<std::string> Drawn() {
        std::vector<DrawItem> items;
        RenderSystem::Of(world()).CollectDrawList(world(), *cam, items);
        std::vector<std::string> names;
        for (const auto& i : items) names.push_back(i.renderer->gameObject()->name);
        return names;
    }
};

TEST_F(RenderSystemTest, OpaqueFirstThenBlendedBackToFront) {
    Cube("NearGlass", {0, 0, 0}, ShaderKind::Transparent);
    Cube("Wall", {0, 0, 5});
    Cube("FarGlass", {0, 0, 8}, ShaderKind::Additive);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Wall", "FarGlass", "NearGlass"}));
}

TEST_F(RenderSystemTest, CullingMaskFrustumAndDisabledRenderers) {
    Cube("Seen", {0, 0, 0});
    Cube("OtherLayer", {0, 0, 0}, ShaderKind::Lit, 5);
    Cube("Behind", {0, 0, -20});
    Cube("Off", {0, 0, 0})->SetEnabled(false);
    Cube("Inactive", {0, 0, 0})->gameObject()->SetActive(false);
    cam->cullingMask = ~(1u << 5);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Seen"}));
    cam->cullingMask = 1u << 5;
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"OtherLayer"}));
}

TEST_F(RenderSystemTest, HeadlessFramesMarkVisibilityLikeAWindow) {
    auto* seen = Cube("Seen", {0, 0, 0});
    auto* hidden = Cube("Behind", {0, 0, -20});
    Step();
    EXPECT_TRUE(seen->isVisible);
    EXPECT_FALSE(hidden->isVisible);
    EXPECT_EQ(RenderSystem::Of(world()).lastFrameStats.drawItems, 1);
}

namespace {
// Counts what a camera asks of it: headless frames may count its items but never have them built.
struct EmitCounter : Renderer {
    int emits = 0;
    void Emit(DrawContext&) override { ++emits; }
    int CountItems() override { return 2; }
};
}  // namespace

TEST_F(RenderSystemTest, HeadlessFramesBuildNoDrawListsYetCountAndMarkWhatIsSeen) {
    auto* counter = SceneObject::Create("Counter")->AddComponent<EmitCounter>();
    Cube("Seen", {0, 0, 0});
    Step(3);
    EXPECT_EQ(counter->emits, 0);
    EXPECT_TRUE(counter->isVisible);
    EXPECT_EQ(RenderSystem::Of(world()).lastFrameStats.drawItems, 3);
    Drawn();
    EXPECT_EQ(counter->emits, 1) << "a window's draw list still asks it";
}

// A headless frame culls its meshes only when a mark or the count is read after it: what the read finds must
// be the frame's own answer for every camera and mask, counted once however often it is read, and a later
// frame (or a world gone) must leave nothing of it behind.
TEST_F(RenderSystemTest, HeadlessMeshMarksReadAfterTheFrameAreThatFramesOwn) {
    SceneObject* side = SceneObject::Create("SideCam");
    side->transform().SetLocalPosition({100, 0, -10});
    side->AddComponent<Camera>()->cullingMask = 1u << 5;
    auto* seen = Cube("Seen", {0, 0, 0});
    auto* behind = Cube("Behind", {0, 0, -20});
    auto* nearFive = Cube("NearFive", {0, 0, 0}, ShaderKind::Lit, 5);  // the main camera's only
    auto* farFive = Cube("FarFive", {100, 0, 0}, ShaderKind::Lit, 5);  // the side camera's only
    auto* counter = SceneObject::Create("Counter")->AddComponent<EmitCounter>();
    Step();
    auto& stats = RenderSystem::Of(world()).lastFrameStats;
    // Seen and NearFive by the main camera, FarFive by the side one, the counter's two items by the main one
    // only (its layer is not the side camera's).
    EXPECT_EQ(stats.drawItems, 1 + 1 + 1 + 2);
    EXPECT_EQ(stats.drawItems, 5) << "a second read counts nothing again";
    EXPECT_TRUE(seen->isVisible);
    EXPECT_FALSE(behind->isVisible);
    EXPECT_TRUE(nearFive->isVisible);
    EXPECT_TRUE(farFive->isVisible);
    EXPECT_TRUE(counter->isVisible);

    // The next frame's marks start afresh, whether the last frame's were read or not.
    seen->transform().SetLocalPosition({0, 0, -20});
    farFive->SetEnabled(false);
    Step();
    Step();
    EXPECT_FALSE(seen->isVisible);
    EXPECT_FALSE(farFive->isVisible);
    EXPECT_TRUE(nearFive->isVisible);
    EXPECT_EQ(stats.drawItems, 1 + 2);
    nearFive->gameObject()->SetActive(false);
    world().Destroy(counter->gameObject());
    Step();
    EXPECT_FALSE(nearFive->isVisible);
    EXPECT_EQ(stats.drawItems, 0);

    // Owed by a world that is gone: nothing is read of it.
    seen->transform().SetLocalPosition({0, 0, 0});
    Step();
    worldPtr.reset();
    RenderSystem::SettleOwedCulling();
    worldPtr = std::make_unique<World>();
}

// Frames keep the lists of renderers and cameras while nothing was made, destroyed, switched or moved in a
// tree; every such change between frames must still reach the next frame's marks and count, and a frame where
// nothing changed must clear the marks of what it no longer sees.
TEST_F(RenderSystemTest, KeptRendererListsFollowEveryChangeBetweenFrames) {
    auto* a = Cube("A", {0, 0, 0});
    auto* counter = SceneObject::Create("Counter")->AddComponent<EmitCounter>();
    MeshRenderer* b = nullptr;
    SceneObject* copy = nullptr;
    auto& stats = RenderSystem::Of(world()).lastFrameStats;
    struct Case {
        const char* change;
        std::function<void()> make;
        int items;
        bool aSeen;
    };
    const Case cases[] = {
        {"nothing", [] {}, 1 + 2, true},
        {"A moved out of view",
         [&] {
             a->transform().SetLocalPosition({0, 0, -20});
         },
         2, false},
        {"A moved back",
         [&] {
             a->transform().SetLocalPosition({0, 0, 0});
         },
         1 + 2, true},
        {"B made",
         [&] {
             b = Cube("B", {1, 0, 0});
         },
         1 + 1 + 2, true},
        {"B switched off", [&] { b->SetEnabled(false); }, 1 + 2, true},
        {"B switched on", [&] { b->SetEnabled(true); }, 1 + 1 + 2, true},
        {"the counter's object deactivated", [&] { counter->gameObject()->SetActive(false); }, 1 + 1, true},
        {"A on a layer the camera leaves out",
         [&] {
             a->gameObject()->layer = 5;
             cam->cullingMask = ~(1u << 5);
         },
         1, false},
        {"A back on its layer", [&] { a->gameObject()->layer = 0; }, 1 + 1, true},
        {"B copied", [&] { copy = Instantiate(b->gameObject()); }, 1 + 1 + 1, true},
        {"B destroyed", [&] { world().Destroy(b->gameObject()); }, 1 + 1, true},
        {"the camera switched off", [&] { cam->SetEnabled(false); }, 0, false},
        {"the camera switched on", [&] { cam->SetEnabled(true); }, 1 + 1, true},
    };
    for (const Case& c : cases) {
        c.make();
        Step();
        EXPECT_EQ(stats.drawItems, c.items) << c.change;
        EXPECT_EQ(bool(a->isVisible), c.aSeen) << c.change;
    }
    ASSERT_TRUE(copy);
    // Destroyed after a frame and before the read: the frame's owed culling does not find it.
    Step();
    world().Destroy(copy);
    EXPECT_EQ(stats.drawItems, 1);
    EXPECT_TRUE(a->isVisible);
}

TEST_F(RenderSystemTest, RoundShapesSmallOnScreenAreDrawnWithFewerSides) {
    SceneObject* o = SceneObject::Create("Ball");
    auto* filter = o->AddComponent<MeshFilter>();
    filter->sharedMesh = Mesh::Primitive(PrimitiveType::Sphere);
    o->AddComponent<MeshRenderer>();
    auto drawnTriangles = [&](float distance) {
        o->transform().SetLocalPosition({0, 0, distance - 10});
        std::vector<DrawItem> items;
        RenderSystem::Of(world()).CollectDrawList(world(), *cam, items);
        return items.size() == 1 ? items[0].mesh->GetTriangles(0).size() / 3 : 0;
    };
    const size_t full = Mesh::Primitive(PrimitiveType::Sphere)->GetTriangles(0).size() / 3;
    EXPECT_EQ(drawnTriangles(2), full) << "near, the full mesh";
    size_t last = full;
    for (float distance : {30.0f, 50.0f, 150.0f}) {
        size_t n = drawnTriangles(distance);
        EXPECT_GT(n, 0u);
        EXPECT_LT(n, last) << "farther, fewer triangles, at " << distance;
        last = n;
    }
    EXPECT_EQ(Screen::height(), 720) << "the distances above are chosen for this height";
    // A copy's outline strays at most half a pixel from the full mesh's at every size it is used for.
    const Mesh& sphere = *Mesh::Primitive(PrimitiveType::Sphere);
    for (float pixels = 1; pixels < 40; pixels += 0.5f) {
        const Mesh* used = sphere.DetailFor(pixels);
        // The vertices on the equator give the sides; an edge's midpoint lies cos(pi / n) of the way out.
        size_t sides = 0;
        for (Vec3 v : used->vertices()) sides += std::abs(v.y) < 1e-4f;
        ASSERT_GT(sides, 2u);
        float n = float(sides - 1);  // the seam repeats the first vertex
        EXPECT_LE(pixels * (1 - std::cos(Mathf::PI / n)), 0.5f + 1e-4f) << pixels << " px";
    }
}

TEST_F(RenderSystemTest, SubMeshesTakeTheMaterialOfTheirIndex) {
    auto* r = Cube("Multi", {0, 0, 0});
    Mesh* m = r->GetComponent<MeshFilter>()->mesh();
    auto all = m->triangles();
    m->SetSubMeshCount(2);
    m->SetTriangles(std::vector<int>(all.begin(), all.begin() + 6), 0);
    m->SetTriangles(std::vector<int>(all.begin() + 6, all.end()), 1);
    r->materials.push_back(std::make_shared<Material>(ShaderKind::Unlit));
    std::vector<DrawItem> items;
    RenderSystem::Of(world()).CollectDrawList(world(), *cam, items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].material, r->materials[items[0].subMesh].get());
    EXPECT_EQ(items[1].material, r->materials[items[1].subMesh].get());
}

TEST_F(RenderSystemTest, RenderSettingsFogAndAmbient) {
    RenderSettings& s = RenderSettings::Current();
    EXPECT_FLOAT_EQ(s.FogFactor(100), 1);
    s.fog = true;
    s.fogMode = FogMode::Linear;
    s.fogStartDistance = 15;
    s.fogEndDistance = 60;
    EXPECT_FLOAT_EQ(s.FogFactor(10), 1);
    EXPECT_FLOAT_EQ(s.FogFactor(37.5f), 0.5f);
    EXPECT_FLOAT_EQ(s.FogFactor(80), 0);
    s.ambientMode = AmbientMode::Trilight;
    s.ambientSkyColor = Color::white();
    s.ambientEquatorColor = Color::grey();
    s.ambientGroundColor = Color::black();
    EXPECT_EQ(s.AmbientFor({0, 1, 0}), Color::white());
    EXPECT_EQ(s.AmbientFor({0, -1, 0}), Color::black());
    s.ambientMode = AmbientMode::Flat;
    s.ambientLight = Color::red();
    EXPECT_EQ(s.AmbientFor({0, -1, 0}), Color::red());
    // A new world starts from the defaults again.
    worldPtr.reset();
    worldPtr = std::make_unique<World>();
    EXPECT_FALSE(RenderSettings::Current().fog);
}

TEST_F(RenderSystemTest, RenderersAndCamerasComeFromTemplates) {
    auto json = Json::parse(R"({"name": "Thing", "layer": 0, "components": [
        {"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
        {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Unlit", "color": [0, 1, 0, 1],
            "floats": {"_IllumMultiply": 2}, "offsets": {"_MainTex": [0.5, 0]}}], "sortingOrder": 3}},
        {"type": "Light", "fields": {"type": "Point", "range": 7, "color": "#FF8000"}},
        {"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 3, "depth": 2,
            "clearFlags": "Depth", "rect": [0, 0, 0.5, 1]}},
        {"type": "ParticleSystem", "fields": {"rateOverTime": 5, "bursts": [{"time": 0.5, "count": 3}],
            "shape": "Box", "playOnAwake": false}}]})");
    LogCapture log;
    auto tpl = TemplateLoader::Build(json, "Prefabs/Test/Thing");
    ASSERT_TRUE(tpl);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    SceneObject* o = Instantiate(tpl.get());
    EXPECT_EQ(o->GetComponent<MeshFilter>()->sharedMesh, Mesh::Primitive(PrimitiveType::Sphere));
    auto* r = o->GetComponent<MeshRenderer>();
    ASSERT_EQ(r->materials.size(), 1u);
    EXPECT_EQ(r->materials[0]->shader, ShaderKind::Unlit);
    EXPECT_EQ(r->materials[0]->color(), Color::green());
    EXPECT_FLOAT_EQ(r->materials[0]->GetFloat("_IllumMultiply"), 2);
    EXPECT_EQ(r->materials[0]->GetTextureOffset("_MainTex"), (Vec2{0.5f, 0}));
    EXPECT_EQ(r->sortingOrder, 3);
    // The copy's own material starts equal and changes alone.
    r->material()->SetColor(Color::blue());
    EXPECT_EQ(tpl->GetComponent<MeshRenderer>()->materials[0]->color(), Color::green());
    EXPECT_EQ(o->GetComponent<Light>()->type, LightType::Point);
    EXPECT_FLOAT_EQ(o->GetComponent<Light>()->range, 7);
    auto* c = o->GetComponent<Camera>();
    EXPECT_TRUE(c->orthographic);
    EXPECT_EQ(c->clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(c->rect, (Rect{0, 0, 0.5f, 1}));
    auto* p = o->GetComponent<ParticleSystem>();
    ASSERT_EQ(p->bursts.size(), 1u);
    EXPECT_EQ(p->bursts[0].count, 3);
    EXPECT_EQ(p->shape, ParticleShape::Box);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(RenderSystemTest, UnknownShaderIsReportedAndFallsBackToLit) {
    LogCapture log;
    auto tpl = TemplateLoader::Build(Json::parse(R"({"name": "X", "components": [{"type": "MeshRenderer",
        "fields": {"materials": [{"shader": "Glowy"}]}}]})"),
                                     "Prefabs/Test/X");
    EXPECT_TRUE(log.ContainsSubstring("unknown shader 'Glowy'"));
    EXPECT_EQ(tpl->GetComponent<MeshRenderer>()->materials[0]->shader, ShaderKind::Lit);
}

TEST_F(RenderSystemTest, LinesAndTrailsBuildCameraFacingRibbons) {
    SceneObject* o = SceneObject::Create("Line");
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    line->startWidth = line->endWidth = 0.5f;
    Drawn();
    const Mesh& m = line->lastMesh();
    ASSERT_EQ(m.vertexCount(), 6);
    EXPECT_EQ(m.GetTriangles(0).size(), 12u);
    // Widened along y: the camera looks along z.
    EXPECT_NEAR(std::abs(m.vertices()[0].y - m.vertices()[1].y), 0.5f, 1e-5);

    SceneObject* t = SceneObject::Create("Trail");
    auto* trail = t->AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    trail->minVertexDistance = 0.01f;
    for (int i = 0; i < 24; ++i) {
        t->transform().SetLocalPosition({float(i), 0, 0});
        Step();
    }
    EXPECT_GE(trail->positionCount(), 2);
    EXPECT_LE(trail->positionCount(), 18);  // only the last quarter second is kept
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), (Vec3{23, 0, 0}));
    EXPECT_GT(trail->GetPosition(0).x, 0);
}

TEST_F(RenderSystemTest, HeadlessCaptureIsTheBackgroundColour) {
    cam->backgroundColor = {0, 0, 1, 1};
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->GetPixel32(10, 10), Color32(0, 0, 255, 255));
    auto file = saveFolder() / "shot.png";
    ScreenCapture::CaptureScreenshot(file);
    EXPECT_FALSE(std::filesystem::exists(file));  // written at the end of the frame
    Step();
    ASSERT_TRUE(std::filesystem::exists(file));
    auto back = Texture::LoadFile(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), shot->width());
    EXPECT_EQ(back->GetPixel32(3, 3), Color32(0, 0, 255, 255));
}
