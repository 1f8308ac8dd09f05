// Tests of the level scenery: effects loaded anew on every activation but one set at a time, the world's
// light, reflection and fog (none in table-top mode, given back when the level goes), the lights it
// switches, the camera shakes of two variants, the locked sphere's link, the power core's weak spots and
// the scenery's own lightmaps.
#include "level/LevelRender.h"

#include <gtest/gtest.h>

#include <memory>

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "items/CollectibleStaticMeshControl.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControl.h"
#include "level/LevelRenderVariants.h"
#include "level/PrefabLightmapData.h"
#include "scene/CameraAnimControl.h"
#include "engine/render/HeightFog.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::LogCapture;
using engine::HeightFog;
using engine::RenderSettings;
using engine::SceneObject;

// A turn loop of a table-top level scene.
class TableTopSceneryLoop : public LevelSession {
public:
    // Reports table-top mode without any other set-up, so a test switches the mode simply by
    // creating this component in the world or leaving it out.
    bool inARMode() override { return true; }
};
VQZ_COMPONENT(TableTopSceneryLoop, game::LevelSession) {}

class SceneryWeakSpot : public CharacterStateControl {
public:
    // Hostile to nobody. The power core test uses the spot only for the tile it stands on.
    bool IsHostile(CharacterStateControl*) override { return false; }
};
VQZ_COMPONENT(SceneryWeakSpot, game::CharacterStateControl) {}

// Counts the calls and then passes them on to the base class, so the trigger still behaves as
// usual while a test can tell one activation from two.
class CountingTrigger : public TriggerStandard {
public:
    int activations = 0, deactivations = 0;
    void Activate() override {
        ++activations;
        TriggerStandard::Activate();
    }
    void Deactivate() override {
        ++deactivations;
        TriggerStandard::Deactivate();
    }
};
VQZ_COMPONENT(CountingTrigger, game::TriggerStandard) {}

namespace {

const engine::Color kFog{0.3f, 0.35f, 0.4f, 1.0f};

// Builds a level whose scenery is registered but not yet loaded: a test calls InitEnvironment when
// it wants the environment to create it. The raw pointers below belong to the world made in SetUp
// and are dead once a test replaces that world.
class LevelRenderTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::TemplateBuilder smoke("Smoke");
        smoke.root()->transform().SetLocalScale(engine::Vec3{2, 2, 2});
        // An offset the loaded effect must not keep, next to a scale it must keep; with 0 and 1
        // here the effect test could not tell a reset from an untouched value.
        smoke.root()->transform().SetLocalPosition(engine::Vec3{5, 5, 5});
        smoke.Register("Prefabs/EnvironmentFX/TestSmoke");
        RegisterScenery<LevelRender>("Prefabs/Test/FoggyScenery");
        RegisterScenery<LevelRender>("Prefabs/Test/OtherScenery");
        auto* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<engine::Camera>();
        heightFog = cameraObject->AddComponent<HeightFog>();
        // Starts off, so finding it on later proves that the scenery switched it on.
        heightFog->SetEnabled(false);
        cameraAnim = SceneObject::Create("Rig")->AddComponent<CameraAnimControl>();
        environment = SceneObject::Create("Environment")->AddComponent<EnvironmentControl>();
        level = SceneObject::Create("Level")->AddComponent<LevelControl>();
        level->levelRenderResource = "Prefabs/Test/FoggyScenery";
    }
    void TearDown() override {
        // The flags are set through a static call and not through the world, so a test that turned
        // on the mobile path would otherwise pass it on to the next one. Done here, it also
        // happens when a test stops early.
        engine::PlatformFlags::Set(false, false);
        WorldFixture::TearDown();
    }

    // A scenery with a grid, an effect trigger loading one smoke, fog from 4 to 20 and a real-time light
    // that casts shadows.
    template <typename Render>
    static Render* RegisterScenery(const std::string& path) {
        engine::TemplateBuilder b(path.substr(path.rfind('/') + 1));
        auto* render = b.root()->AddComponent<Render>();
        b.AddChild(b.root(), "Grid")->AddComponent<CollectibleStaticMeshControl>();
        render->environmentFX = b.AddChild(b.root(), "FX")->AddComponent<TriggerStandard>();
        // The second name is registered nowhere in this fixture: loading must pass over it and
        // still deliver the first, so one smoke is expected, not two.
        render->environmentFXPaths = {"TestSmoke", "NoSuchEffect"};
        render->useLinearFog = true;
        render->fogStart = 4;
        render->fogEnd = 20;
        render->fogColor = kFog;
        render->heightDensity = 0.7f;
        render->height = 2.5f;
        auto* sun = b.AddChild(b.root(), "Sun")->AddComponent<engine::Light>();
        sun->shadows = engine::LightShadows::Soft;
        // Off and with soft shadows, so a test can see both that the scenery turns the light on
        // and whether it takes the shadows away.
        sun->SetEnabled(false);
        render->realtimeLight = sun;
        auto* baked = b.AddChild(b.root(), "Baked")->AddComponent<engine::Light>();
        // One real light, which activation must switch off, and one empty reference, which it must
        // report in the log instead of following.
        render->bakedLights = {baked, engine::Ref<engine::Light>()};
        b.Register(path);
        // This is the component on the builder's root, not one of a spawned scenery; tests get
        // theirs from Instantiate or from the environment.
        return render;
    }

    // Creates the scenery named by the level's levelRenderResource and makes it current, after
    // which environment->levelRender can be used. The check is an EXPECT because an ASSERT returns
    // without a value and cannot stand in a function that returns one.
    EnvironmentControl* InitEnvironment() {
        LogCapture quiet;
        EXPECT_TRUE(environment->Init(level));
        return environment;
    }

    // Matches the start of the name, since a spawned copy can carry a suffix such as "(Clone)",
    // and skips destroyed objects, so one that still hangs under the trigger is not counted.
    static std::vector<SceneObject*> Smokes(LevelRender* render) {
        std::vector<SceneObject*> out;
        for (const auto& child : render->environmentFX->gameObject()->children())
            if (child->name.rfind("Smoke", 0) == 0 && child->IsAlive()) out.push_back(child.get());
        return out;
    }

    engine::Camera* camera = nullptr;
    HeightFog* heightFog = nullptr;
    CameraAnimControl* cameraAnim = nullptr;
    EnvironmentControl* environment = nullptr;
    LevelControl* level = nullptr;
};

TEST_F(LevelRenderTest, EveryActivationLoadsTheEffectsAnewButHoldsOneSet) {
    InitEnvironment();
    LevelRender* first = environment->levelRender.get();
    // An ASSERT, because the next line takes element 0 and an empty list would be read out of
    // bounds.
    ASSERT_EQ(Smokes(first).size(), 1u);
    SceneObject* smoke = Smokes(first)[0];
    // The template's offset of (5, 5, 5) is gone: the effect sits right on its trigger.
    EXPECT_EQ(smoke->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(smoke->transform().localScale(), (engine::Vec3{2, 2, 2})) << "the effect keeps its own scale";
    EXPECT_TRUE(first->environmentFX->isActivated);

    // Current, replaced, current again.
    auto* otherObject = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Test/OtherScenery"));
    otherObject->transform().SetParent(environment->gameObject(), false);
    LevelRender* other = otherObject->GetComponent<LevelRender>();
    // A scenery created by hand has to be initialised by hand before it is handed to the
    // environment.
    other->Init(level);
    LogCapture quiet;
    environment->SetupLevelRender(other, false);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // No frame is stepped between the switch and these checks, so the replaced scenery must drop
    // its list and destroy its effects within SetupLevelRender itself.
    EXPECT_TRUE(first->instantiatedObjects.empty());
    EXPECT_FALSE(smoke->IsAlive());
    environment->SetupLevelRender(first, false);
    EXPECT_EQ(Smokes(first).size(), 1u);
    // Two activations have loaded two smokes in all, but the list holds one: the second load
    // starts from an empty list and does not add to the old one.
    EXPECT_EQ(first->instantiatedObjects.size(), 1u);
    EXPECT_NE(Smokes(first)[0], smoke);
}

TEST_F(LevelRenderTest, TheWorldTakesTheSceneryLightAndFogAndGetsItsOwnBackWhenTheLevelGoes) {
    // A copy by value, taken before the scenery touches the settings. The reference named now,
    // further down, follows the live settings and could not serve for comparison after the level
    // is gone.
    const RenderSettings before = RenderSettings::Current();
    // Opened before InitEnvironment, which has a capture of its own; the warning about the null
    // baked light must reach this outer one as well.
    LogCapture log;
    InitEnvironment();
    LevelRender* render = environment->levelRender.get();
    const RenderSettings& now = RenderSettings::Current();
    EXPECT_TRUE(now.fog);
    EXPECT_EQ(now.fogMode, engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(now.fogStartDistance, 4);
    EXPECT_FLOAT_EQ(now.fogEndDistance, 20);
    EXPECT_EQ(now.fogColor, kFog);
    EXPECT_EQ(now.ambientMode, engine::AmbientMode::Trilight);
    EXPECT_TRUE(heightFog->enabled());
    EXPECT_FLOAT_EQ(heightFog->heightDensity, 0.7f);
    EXPECT_FLOAT_EQ(heightFog->height, 2.5f);
    EXPECT_TRUE(render->realtimeLight->enabled());
    EXPECT_EQ(render->realtimeLight->shadows, engine::LightShadows::Soft) << "the desktop keeps shadows";
    // The lights swap roles: the real-time one, registered as off, is now on, and the baked one is
    // off.
    EXPECT_FALSE(render->bakedLights[0]->enabled());
    EXPECT_TRUE(log.Contains("LevelRender FoggyScenery(Clone) has a null baked light. why? Rebake it?"));

    // Switching off the environment's object stands for the end of the level; the old settings
    // must be back at once, with no frame in between.
    environment->gameObject()->SetActive(false);
    EXPECT_EQ(RenderSettings::Current().fog, before.fog);
    EXPECT_EQ(RenderSettings::Current().ambientSkyColor, before.ambientSkyColor);
}

TEST_F(LevelRenderTest, TableTopModeHasNoFogAndTheMobilePathFlatLightWithoutShadows) {
    // The two switches are independent. Table-top mode decides the fog alone; the mobile path
    // decides the ambient mode and the shadows. With both on, the row reads no fog and flat light.
    struct Case {
        bool tableTop, mobile;
        bool fog;
        engine::AmbientMode ambient;
    } cases[] = {{false, false, true, engine::AmbientMode::Trilight},
                 {true, false, false, engine::AmbientMode::Trilight},
                 {false, true, true, engine::AmbientMode::Flat},
                 {true, true, false, engine::AmbientMode::Flat}};
    for (const auto& c : cases) {
        // The old world is destroyed before the new one is made, so the two never exist side by
        // side. From here on the fixture's camera, level and environment are gone, and the test
        // uses only what it creates; the registered templates outlive the world.
        worldPtr.reset();
        worldPtr = std::make_unique<engine::World>();
        // Set ahead of the activation, which is where light and shadows are chosen.
        engine::PlatformFlags::Set(c.mobile, c.mobile);
        if (c.tableTop) SceneObject::Create("Loop")->AddComponent<TableTopSceneryLoop>();
        auto* render = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Test/FoggyScenery"))
                           ->GetComponent<LevelRender>();
        LogCapture log;
        // Activation must also work with no level given and with no camera or height fog in this
        // new world.
        render->ActivateLevelRender(nullptr);
        EXPECT_EQ(RenderSettings::Current().fog, c.fog) << c.tableTop << c.mobile;
        EXPECT_EQ(RenderSettings::Current().ambientMode, c.ambient) << c.tableTop << c.mobile;
        // Compares two truth values: the shadows are gone exactly when the mobile path is on. The
        // warning below must appear in the same cases and in no others.
        EXPECT_EQ(render->realtimeLight->shadows == engine::LightShadows::None, c.mobile);
        EXPECT_EQ(
            log.Contains("Disabling shadows on realtime light... You should probably disable this in the "
                         "prefab."),
            c.mobile);
    }
}

TEST_F(LevelRenderTest, TwoVariantsStartLongShakesButMakingThemCurrentFollowsTheirFlag) {
    RegisterScenery<LevelRenderCoreEntryExplode>("Prefabs/Test/CoreEntry");
    RegisterScenery<LevelRenderShipEscapePods>("Prefabs/Test/EscapePods");
    for (const char* path : {"Prefabs/Test/CoreEntry", "Prefabs/Test/EscapePods"}) {
        auto* render = engine::Instantiate(engine::TemplateLoader::Load(path))->GetComponent<LevelRender>();
        // Cleared before Init, so the value found afterwards can only come from Init, and the
        // second variant does not profit from the first.
        cameraAnim->PlayLongShakesDuringEnemyTurns(false);
        render->Init(level);
        EXPECT_TRUE(cameraAnim->longShakesDuringEnemyTurns()) << path;
        LogCapture quiet;
        // RegisterScenery leaves the scenery's own flag for long shakes at its default, and making
        // the scenery current applies that flag over what Init has started. The order of the two
        // calls therefore decides the final state.
        environment->SetupLevelRender(render, false);
        EXPECT_FALSE(cameraAnim->longShakesDuringEnemyTurns()) << path;
    }
}

TEST_F(LevelRenderTest, TheLockedSphereFollowsItsLevelsLinkAndKeepsBothGroupsWithoutOne) {
    auto* sphere = SceneObject::Create("Sphere")->AddComponent<LevelRenderLockedSphere>();
    auto* on = SceneObject::Create("FieldOn");
    auto* off = SceneObject::Create("FieldOff");
    sphere->objectsWhenForceFieldIsOn = {on};
    sphere->objectsWhenForceFieldIsOff = {off};
    // The level has no link component yet, so Init has no state to follow and must leave both
    // groups as they were.
    sphere->Init(level);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    // The link sits on the level's object, not on the sphere's, and Init looks for it there; the
    // second Init picks it up.
    auto* link = level->gameObject()->AddComponent<LevelRenderLockedSphereLink>();
    link->forceFieldIsOn = false;
    sphere->Init(level);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    sphere->StartRoutine(sphere->ActivateForceFieldRoutine());
    // At 64 frames a second, 8 frames are 0.125 s, still short of the quarter second; the 16
    // frames below bring it to 24, or 0.375 s, safely past it.
    Step(8);
    EXPECT_FALSE(on->activeSelf()) << "the field comes up a quarter second after its trigger";
    Step(16);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

TEST_F(LevelRenderTest, ADestroyedWeakSpotPutsOutTheNearestTriggerTheFirstOnATie) {
    auto* core = SceneObject::Create("Core")->AddComponent<LevelRenderPowerCore>();
    auto makeTrigger = [](const char* name, engine::Vec3 at) {
        auto* t = SceneObject::Create(name)->AddComponent<CountingTrigger>();
        t->transform().SetPosition(at);
        return t;
    };
    CountingTrigger* left = makeTrigger("Left", {-1, 0, 0});
    CountingTrigger* right = makeTrigger("Right", {1, 0, 0});
    CountingTrigger* far = makeTrigger("Far", {9, 0, 0});
    // Left and Right both lie at distance 1 from the origin and Far at 9, so the order in this
    // list alone settles the tie: Left comes first.
    core->weakSpotTriggers = {left, right, far};
    core->Init(level);
    // Init lights each trigger once; a spot's destruction later has something to put out.
    for (auto* t : {left, right, far}) EXPECT_EQ(t->activations, 1);

    auto* tile = SceneObject::Create("Tile")->AddComponent<FieldElement>();
    // The spot leads to its tile and the tile to this locator, placed at the origin halfway
    // between Left and Right.
    tile->terrainLocator = SceneObject::Create("Locator", tile->gameObject());
    tile->terrainLocator->transform().SetPosition({0, 0, 0});
    auto* spot = SceneObject::Create("Spot")->AddComponent<SceneryWeakSpot>();
    spot->characterFieldElement = tile;
    core->WeakSpotDestroyed(spot);
    EXPECT_EQ(left->deactivations, 1);
    EXPECT_EQ(right->deactivations, 0);
    EXPECT_EQ(far->deactivations, 0);
}

TEST_F(LevelRenderTest, TheSceneryLightmapsJoinTheWorldsListOnce) {
    RenderSettings& settings = RenderSettings::Current();
    // Two entries are already there, so the scenery's own two must land at 2 and 3 and its
    // renderers' indices must be shifted by 2.
    settings.lightmaps.resize(2);
    settings.lightmapsMode = engine::LightmapsMode::CombinedDirectional;
    auto* scenery = SceneObject::Create("Scenery");
    // Kept inactive while it is put together: on an active object the lightmap component would be
    // created, and would apply its data, before the lists below are filled.
    scenery->SetActive(false);
    auto* wall = SceneObject::Create("Wall", scenery)->AddComponent<engine::MeshRenderer>();
    auto* ground = SceneObject::Create("Ground", scenery)->AddComponent<engine::MeshRenderer>();
    auto* data = scenery->AddComponent<PrefabLightmapData>();
    data->m_Lightmaps = {std::make_shared<engine::Texture>(1, 1), std::make_shared<engine::Texture>(1, 1)};
    // Each entry names a renderer, an index into the scenery's own lightmaps and the scale and
    // offset within it. The wall's 1 becomes 1 + 2 = 3, the ground's 0 becomes 2.
    data->m_RendererInfo = {{wall, 1, engine::Vec4{0.5f, 0.5f, 0.25f, 0}}};
    data->m_TerrainInfo = {{ground, 0, engine::Vec4{1, 1, 0, 0}}};
    scenery->SetActive(true);  // creation applies them
    auto* render = scenery->AddComponent<LevelRender>();
    render->Init(level);  // and Init again changes nothing
    // Two old and two new. Applying the data again in Init must not append a second pair, which
    // would give 6.
    EXPECT_EQ(settings.lightmaps.size(), 4u);
    EXPECT_EQ(settings.lightmaps[2].lightmapColor, data->m_Lightmaps[0]);
    EXPECT_EQ(wall->lightmapIndex, 3);
    EXPECT_EQ(wall->lightmapScaleOffset, (engine::Vec4{0.5f, 0.5f, 0.25f, 0}));
    EXPECT_EQ(ground->lightmapIndex, 2);
    // The world was set to CombinedDirectional above, so this shows that the scenery brings its
    // own mode along with its maps.
    EXPECT_EQ(settings.lightmapsMode, engine::LightmapsMode::NonDirectional);
}

}  // namespace
