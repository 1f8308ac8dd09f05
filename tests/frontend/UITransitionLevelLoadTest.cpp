// The change of scene: a scene that exists is loaded; one that does not is replaced by the application's
// start scene (also when the loading scene would take over), and without a start scene the game stays put.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/SessionSettings.h"
#include "support/WorldFixture.h"

using game::UITransitionLevelLoad;

namespace {

class UITransitionLevelLoadTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        std::filesystem::create_directories(saveFolder() / "content" / "Scenes");
        engine::Assets::SetContentRoot(saveFolder() / "content");
        for (const char* scene : {"Start", "Other", "Current"}) WriteScene(scene);
    }
    void TearDown() override {
        UITransitionLevelLoad::SetStartScene("Splash");
        WorldFixture::TearDown();
    }
    void WriteScene(const std::string& name) {
        std::ofstream(saveFolder() / "content" / "Scenes" / (name + ".json"))
            << R"({ "objects": [ { "name": ")" << name << R"(Marker" } ] })";
    }
    // A loader in the scene "Current", asked to change to `target`; the change is made after a few frames.
    engine::Ref<UITransitionLevelLoad> ChangeTo(const std::string& target) {
        EXPECT_TRUE(world().LoadScene("Current"));
        auto* loader = engine::SceneObject::Create("Loader")->AddComponent<UITransitionLevelLoad>();
        loader->onLevelLoadSpeed = 0;
        loader->Activate(target, false);
        lastRequest = loader->requestedScene();
        engine::Ref<UITransitionLevelLoad> kept(loader);
        // The fade of no length ends at once; then 0.1 s of stillness before the change.
        Step(10);
        return kept;
    }
    std::string lastRequest;
};

TEST_F(UITransitionLevelLoadTest, AMissingSceneGoesBackToTheStartScene) {
    struct Case {
        const char* name;
        const char* target;
        const char* startScene;
        const char* expectedScene;
        const char* message;  // logged text, empty for none
        engine::LogLevel level;
    };
    const Case cases[] = {
        {"existing scene", "Other", "Start", "Other", "", engine::LogLevel::Warning},
        {"missing scene", "Map", "Start", "Start",
         "UITransitionLevelLoad: there is no scene 'Map'; going back to the start scene 'Start'",
         engine::LogLevel::Warning},
        {"missing start scene too", "Map", "Gone", "Current",
         "UITransitionLevelLoad: there is no scene 'Gone' to change to; staying in this one",
         engine::LogLevel::Error},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        engine::LogCapture log;
        UITransitionLevelLoad::SetStartScene(k.startScene);
        engine::Ref<UITransitionLevelLoad> loader = ChangeTo(k.target);
        EXPECT_EQ(world().ActiveScene().name(), k.expectedScene);
        EXPECT_TRUE(world().Find(std::string(k.expectedScene) + "Marker"));
        EXPECT_EQ(lastRequest, k.target) << "the request is kept as asked";
        // Each scene has its own overlay: the one left behind went with its scene; where the change failed
        // the overlay stays and takes the next request.
        UITransitionLevelLoad* next = loader ? loader.get() : UITransitionLevelLoad::storedInstance();
        EXPECT_TRUE(next == nullptr || !next->isLoadingLevel()) << "a later change is not refused";
        if (*k.message) {
            EXPECT_TRUE(log.Contains(k.message));
            EXPECT_EQ(log.Count(k.level), 1);
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
        }
        if (loader) engine::Destroy(loader->gameObject());
        Step();
    }
}

TEST_F(UITransitionLevelLoadTest, TheLoadingSceneIsHandedTheStartSceneForAMissingOne) {
    WriteScene(UITransitionLevelLoad::kLoadingScene);
    UITransitionLevelLoad::SetStartScene("Start");
    auto* settings = engine::SceneObject::Create("Settings")->AddComponent<game::SessionSettings>();
    world().KeepAcrossScenes(settings->gameObject());
    ChangeTo("Map");
    EXPECT_EQ(world().ActiveScene().name(), UITransitionLevelLoad::kLoadingScene);
    EXPECT_EQ(settings->aSyncLevelLoad, "Start");
}

}  // namespace
