// The scene button: through the fade screen when there is one, which ignores a second click while its
// change of scene runs; directly when there is none.
#include "ui/screens/UIButtonOpenScene.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"
#include "frontend/UITransitionLevelLoad.h"
#include "ui/SceneChange.h"
#include "ui/screens/ScreenFixture.h"

namespace {

class UIButtonOpenSceneTest : public testing_support::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        std::filesystem::create_directories(saveFolder() / "content" / "Scenes");
        engine::Assets::SetContentRoot(saveFolder() / "content");
        for (const char* scene : {"Here", "There"})
            std::ofstream(saveFolder() / "content" / "Scenes" / (std::string(scene) + ".json"))
                << R"({ "objects": [ { "name": ")" << scene << R"(Marker" } ] })";
        ASSERT_TRUE(world().LoadScene("Here"));
        Step();
    }
    game::UIButtonOpenScene* Button() {
        engine::SceneObject* o = Part("Go");
        auto* button = o->AddComponent<game::UIButtonOpenScene>();
        button->levelName = "There";
        o->SetActive(true);
        return button;
    }
    engine::PointerEventData data;
};

TEST_F(UIButtonOpenSceneTest, ASecondClickWhileTheSceneChangesDoesNothing) {
    engine::Ref<game::UITransitionLevelLoad> loader =
        engine::SceneObject::Create("Fade")->AddComponent<game::UITransitionLevelLoad>();
    loader->onLevelLoadSpeed = 0.25f;
    game::UIButtonOpenScene* button = Button();
    button->OnPointerClick(data);
    EXPECT_TRUE(loader->isLoadingLevel());
    EXPECT_TRUE(game::SceneChange::IsLoadingLevel());
    engine::LogCapture log;
    Step(4);
    button->OnPointerClick(data);
    EXPECT_EQ(loader->requestCount(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "the button does not even ask";
    EXPECT_EQ(world().ActiveScene().name(), "Here");
    Step(40);
    EXPECT_EQ(world().ActiveScene().name(), "There");
    // The overlay went with the scene it left; the new scene's takes the next change.
    EXPECT_TRUE(!loader || !loader->isLoadingLevel());
    EXPECT_FALSE(game::SceneChange::IsLoadingLevel());
}

TEST_F(UIButtonOpenSceneTest, WithoutAFadeScreenTheSceneLoadsDirectly) {
    engine::LogCapture log;  // the fade screen's template is not in this content
    game::UIButtonOpenScene* button = Button();
    button->OnPointerClick(data);
    Step(2);
    EXPECT_EQ(world().ActiveScene().name(), "There");
    EXPECT_TRUE(world().Find("ThereMarker"));
}

}  // namespace
