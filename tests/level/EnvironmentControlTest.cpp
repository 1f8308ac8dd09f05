// Tests of the level environment: the choice and switching of the scenery, the drop-shadow colour it gives
// back, and the pooled effects.
#include "level/EnvironmentControl.h"

#include <gtest/gtest.h>

#include <memory>

#include "avatars/Enemy.h"
#include "board/triggers/Target.h"
#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "items/CollectibleControl.h"
#include "items/CollectibleStaticMeshControl.h"
#include "level/LevelControl.h"
#include "level/LevelRender.h"
#include "scene/CameraAnimControl.h"
#include "scene/effects/GameplayEffects.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::Color;
using engine::LogCapture;
using engine::SceneObject;

// A turn loop of a table-top level scene.
class TableTopLoop : public LevelSession {
public:
    // Reports table-top mode unconditionally, so the environment takes that path without any real
    // device.
    bool inARMode() override { return true; }
};
VQZ_COMPONENT(TableTopLoop, game::LevelSession) {}

namespace {

// The material's own colour and the scenery's differ, so reading the material shows which of the
// two is in force.
const Color kMaterialDefault{0.5f, 0.5f, 0.5f, 1.0f};
const Color kSceneryShadow{0.9f, 0.1f, 0.1f, 1.0f};

// Sets up an environment with a level, a camera and a collectible grid owner around it, and
// registers two sceneries that differ in having a grid and in jittering the camera. Init is left
// to the tests, which first adjust the level's resource paths.
class EnvironmentControlTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterScenery("Prefabs/Test/Scenery", true, true);
        RegisterScenery("Prefabs/Test/SceneryWithoutMesh", false, false);
        material = std::make_shared<engine::Material>();
        material->SetColor(EnvironmentControl::kShadowColorProperty, kMaterialDefault);
        collectibles = SceneObject::Create("Collectibles")->AddComponent<CollectibleControl>();
        camera = SceneObject::Create("Camera")->AddComponent<CameraAnimControl>();
        environment = SceneObject::Create("Environment")->AddComponent<EnvironmentControl>();
        // The fixture and the environment share this one material, so a colour the environment
        // sets can be read back through the fixture's pointer.
        environment->dropShadowMaterial = material;
        level = SceneObject::Create("Level")->AddComponent<LevelControl>();
        level->levelRenderResource = "Prefabs/Test/Scenery";
    }

    // Registers a scenery template under its full path, which is the string a level names it by.
    static void RegisterScenery(const std::string& path, bool withMesh, bool jitter) {
        // The template is named after the part behind the last slash, so "Prefabs/Test/Scenery"
        // gives "Scenery". With no slash, npos + 1 wraps to 0 and the whole path is used.
        engine::TemplateBuilder b(path.substr(path.rfind('/') + 1));
        auto* render = b.root()->AddComponent<LevelRender>();
        render->shadowColor = kSceneryShadow;
        render->jitterCamera = jitter;
        if (withMesh) b.AddChild(b.root(), "Grid")->AddComponent<CollectibleStaticMeshControl>();
        b.Register(path);
    }

    std::shared_ptr<engine::Material> material;
    CollectibleControl* collectibles = nullptr;
    CameraAnimControl* camera = nullptr;
    EnvironmentControl* environment = nullptr;
    LevelControl* level = nullptr;
};

// The table-top path wins when that mode is on and the path is not empty, then the HI path unless
// rendering is mobile, then the normal one. In the third case the AR path is empty and mobile
// rendering rules out HI, which leaves "Normal".
TEST(EnvironmentControlChoice, SceneryVariantsFallBackInOrder) {
    struct Case {
        bool ar, mobileRender;
        const char *arPath, *hiPath, *expected;
    } cases[] = {
        {true, false, "AR", "HI", "AR"},     {true, false, "", "HI", "HI"},
        {true, true, "", "HI", "Normal"},    {false, false, "AR", "HI", "HI"},
        {false, true, "AR", "HI", "Normal"}, {false, false, "AR", "", "Normal"},
    };
    for (const auto& c : cases) {
        // The choice depends only on the level's three paths and the two flags, so a plain local
        // object is enough and no world is needed.
        LevelControl level;
        level.levelRenderResource = "Normal";
        level.levelRenderResourceHI = c.hiPath;
        level.levelRenderResourceAR = c.arPath;
        EXPECT_EQ(EnvironmentControl::ChooseLevelRenderResource(level, c.ar, c.mobileRender), c.expected)
            << c.ar << c.mobileRender << c.arPath << c.hiPath;
    }
}

TEST_F(EnvironmentControlTest, InitShowsTheSceneryAndDisablingGivesTheShadowColourBack) {
    // A scenery already sitting under the environment, which Init has to replace. The later search
    // includes inactive objects, so merely hiding it would not be enough.
    SceneObject::Create("Placeholder", environment->gameObject())->AddComponent<LevelRender>();
    EXPECT_TRUE(environment->Init(level));
    ASSERT_TRUE(environment->levelRender);
    // levelRender is the scenery now in use and levelRenderBase the level's own; outside table-top
    // mode they start as the same object.
    EXPECT_EQ(environment->levelRender.get(), environment->levelRenderBase.get());
    EXPECT_EQ(environment->levelRender->gameObject()->parent(), environment->gameObject());
    EXPECT_EQ(environment->GetComponentInChildren<LevelRender>(true), environment->levelRender.get())
        << "the placeholder is gone";
    EXPECT_TRUE(environment->collectibleStaticMesh);
    EXPECT_EQ(material->GetColor(EnvironmentControl::kShadowColorProperty), kSceneryShadow);
    EXPECT_TRUE(camera->isJittering());
    EXPECT_EQ(collectibles->resetInstantCount(), 0) << "the first scenery keeps the grid";

    // The material outlives the scenery's use of it, so without this restoring step the scenery's
    // shadow colour would stay on it.
    environment->gameObject()->SetActive(false);
    EXPECT_EQ(material->GetColor(EnvironmentControl::kShadowColorProperty), kMaterialDefault);
}

TEST_F(EnvironmentControlTest, MissingSceneryOrGridIsReported) {
    level->levelRenderResource = "Prefabs/Test/NoSuchScenery";
    LogCapture log;
    // A scenery that can't be loaded makes Init return false and leaves levelRender empty.
    EXPECT_FALSE(environment->Init(level));
    EXPECT_TRUE(log.Contains("couldn't load levelrender resource: Prefabs/Test/NoSuchScenery"));
    EXPECT_FALSE(environment->levelRender);

    level->levelRenderResource = "Prefabs/Test/SceneryWithoutMesh";
    // The same environment can be initialised again after a failure. A missing grid is logged but
    // does not fail Init, so code using collectibleStaticMesh must allow for null.
    EXPECT_TRUE(environment->Init(level));
    EXPECT_TRUE(log.Contains("The level render object needs to include a collectible static mesh!"));
    EXPECT_FALSE(environment->collectibleStaticMesh);
}

TEST_F(EnvironmentControlTest, TableTopModeSwapsBetweenTheLevelsSceneryAndTheCube) {
    // The loop has to exist before Init, which takes the table-top mode from it and prepares the
    // cube as well.
    SceneObject::Create("Loop")->AddComponent<TableTopLoop>();
    engine::PlatformFlagsOverride desktop(false, false);
    level->levelRenderResourceHI = "Prefabs/Test/Scenery";
    // The normal path names the scenery without a grid, so finding a grid after Init proves that
    // the HI path was chosen.
    level->levelRenderResource = "Prefabs/Test/SceneryWithoutMesh";
    ASSERT_TRUE(environment->Init(level));
    ASSERT_TRUE(environment->levelRenderARFloat);
    // The cube is loaded during Init but kept inactive until it is switched to.
    EXPECT_FALSE(environment->levelRenderARFloat->gameObject()->activeSelf());
    EXPECT_TRUE(environment->collectibleStaticMesh) << "the HI scenery, since the AR one is empty";

    environment->SwitchToBaseLevelRender();
    EXPECT_EQ(collectibles->resetInstantCount(), 0) << "already current: nothing changes";
    // This scenery jitters the camera when it is applied. With the jitter ended by hand, a second
    // switch that applied the scenery again would start it, so its staying off shows that the call
    // returned early.
    camera->EndJitter();
    environment->SwitchToBaseLevelRender();
    EXPECT_FALSE(camera->isJittering());

    // Set on the grid before the swap, to show that the tone is carried across when the scenery
    // changes.
    environment->collectibleStaticMesh->shadowsAreLight = true;
    environment->SwitchToFloatingCube();
    EXPECT_EQ(environment->levelRender.get(), environment->levelRenderARFloat.get());
    EXPECT_FALSE(environment->levelRenderBase->gameObject()->activeSelf());
    EXPECT_EQ(collectibles->resetInstantCount(), 1);
    ASSERT_TRUE(environment->collectibleStaticMesh);
    EXPECT_TRUE(environment->collectibleStaticMesh->shadowsAreLight) << "the grid keeps its shadow tone";
    environment->SwitchToBaseLevelRender();
    EXPECT_TRUE(environment->levelRenderBase->gameObject()->activeSelf());
    // Each real swap resets the collectibles once: 0 after Init and the calls that changed
    // nothing, 1 after going to the cube, 2 after coming back.
    EXPECT_EQ(collectibles->resetInstantCount(), 2);
}

TEST_F(EnvironmentControlTest, QuickTargetEffectsTakeTheirOwnIndicatorsAndEndASecondLater) {
    engine::TemplateBuilder indicator("Indicator");
    indicator.root()->AddComponent<TriggerStandard>();
    indicator.AddChild(indicator.root(), "Mark")->AddComponent<Target>();
    indicator.Register("Prefabs/Test/Indicator");
    engine::TemplateBuilder poolTemplate("IndicatorPool");
    auto* poolFields = poolTemplate.root()->AddComponent<TriggerPool>();
    poolFields->triggerResourcePath = "Prefabs/Test/Indicator";
    // With no instances made in advance, the two triggers counted below are those the two calls
    // asked for.
    poolFields->initialInstanceCount = 0;
    SceneObject* pool = engine::Instantiate(poolTemplate.Register("Prefabs/Test/IndicatorPool"));
    environment->targetIndicatorPool = pool->GetComponent<TriggerPool>();

    auto* first = SceneObject::Create("First")->AddComponent<Enemy>();
    auto* second = SceneObject::Create("Second")->AddComponent<Enemy>();
    second->transform().SetPosition({3, 0, 1});
    environment->ShowTargetFXOnCharacter(first);
    // Half a second separates the two effects, so their ends can be told apart. After the next 40
    // frames the first is 72 frames old, about 1.13 s, and the second 40, about 0.63 s; 40 more
    // bring the second to 1.25 s.
    Step(32);
    environment->ShowTargetFXOnCharacter(second);
    auto& triggers = environment->targetIndicatorPool->triggerList;
    // The first indicator is still showing when the second is requested, so it must not be reused;
    // a single entry here would mean that it had been moved to the other enemy.
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[1]->transform().position(), (engine::Vec3{3, 0, 1}));
    Step(40);
    EXPECT_FALSE(triggers[0]->isActivated) << "one second after it was shown";
    EXPECT_TRUE(triggers[1]->isActivated);
    Step(40);
    EXPECT_FALSE(triggers[1]->isActivated);
}

TEST_F(EnvironmentControlTest, ALineEffectsPlanesStandAtItsStopFacingBackOrGoFarBelow) {
    SceneObject* effect = SceneObject::Create("Wave");
    // The plane is a child of the effect, and the call is given just the effect, so planes are
    // looked up beneath it.
    auto* plane = SceneObject::Create("StopPlane", effect)->AddComponent<ParticleCollisionPlane>();
    // The stop is 5 units from the origin in the direction (0.6, 0, 0.8), so a plane facing back
    // has the forward vector (-0.6, 0, -0.8).
    const engine::Vec3 origin{0, 0, 0}, stop{3, 0, 4};
    environment->PlaceParticleCollisionPlanes(effect, true, origin, stop);
    EXPECT_EQ(plane->transform().position(), stop);
    const engine::Vec3 facing = plane->transform().forward();
    EXPECT_NEAR(facing.x, -0.6f, 1e-4f) << "towards the caster";
    EXPECT_NEAR(facing.z, -0.8f, 1e-4f);

    // The same stop is passed with the flag off, so the flag alone decides whether the plane
    // stands there or is moved down.
    environment->PlaceParticleCollisionPlanes(effect, false, origin, stop);
    EXPECT_LT(plane->transform().position().y, -40.0f) << "out of the wave's way";
}

TEST_F(EnvironmentControlTest, AnUnknownDetonationColourHasNoEffect) {
    LogCapture log;
    // A type with no matching effect gives null and a log message, so callers must be ready for no
    // effect.
    EXPECT_EQ(environment->GetTileDetonationExplodeFX(static_cast<CollectibleType>(9)), nullptr);
    EXPECT_TRUE(log.Contains(
        "Unhandled tile type in EnvironmentControl.GetTileDetonateExplodeFX. need to add a new fx pool?"));
    // The fixture assigns no health flash pool, and the getter answers that with null too.
    EXPECT_EQ(environment->GetHealthFlashFX(), nullptr) << "no pool, no trigger";
}

}  // namespace
