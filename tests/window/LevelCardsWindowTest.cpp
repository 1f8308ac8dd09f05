// The level cards and offer dialogs in a real window under a private Xvfb: each template, opened over an
// empty scene, draws its frame, its coloured title and its buttons where its layout puts them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/UICardPanel.h"
#include "hud/UILowerDifficulty.h"
#include "hud/UISkipLevel.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionGameFailed.h"
#include "support/WorldFixture.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

using testing_support::CountPixels;

Rect ScreenRectOf(SceneObject* card, const char* path) {
    return testing_support::ScreenRectOf(card->FindChild(path), path);
}

bool Near(Color32 c, Color32 want, int tolerance = 12) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

}  // namespace

class LevelCardsWindowTest : public testing_support::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        if (!Localization::HasTerm("UI/Victory"))
            Localization::LoadFolder(Assets::ContentRoot() / "Localization");
        Localization::SetLanguage("English");
        // The victory card saves: never into the player's own folder.
        Files::SetAppDataFolder(temp.path());
        StoredSettings::SetStore(nullptr);
    }
    void TearDown() override {
        StoredSettings::SetStore(nullptr);
        Files::SetAppDataFolder({});
        WindowTest::TearDown();
    }
    testing_support::TempFolder temp;
};

TEST_F(LevelCardsWindowTest, EachCardDrawsItsFrameTitleAndButtons) {
    SdlBackendOptions options;
    options.width = 1280;
    options.height = 720;
    options.fixedFrameSeconds = 1.0 / 64;
    options.audio = false;
    std::string why;
    auto backend = SdlBackend::Create(options, &why);
    ASSERT_TRUE(backend) << why;
    World world(std::move(backend));
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>()->backgroundColor = Color{0.1f, 0.11f, 0.14f, 1};

    struct Case {
        const char* templatePath;
        std::function<void(SceneObject*)> open;
        Color32 titleColour;
        std::vector<std::pair<const char*, Color32>> buttons;
    };
    const Color32 gold{250, 204, 77, 255}, red{242, 97, 82, 255}, blue{140, 199, 255, 255},
        grey{191, 199, 217, 255};
    const Case cases[] = {
        {"Prefabs/UI/StartCard",
         [](SceneObject* o) { o->GetComponent<game::UITransitionGameBeginsTokens>()->Activate({}); },
         blue,
         {{"Continue", blue}}},
        {"Prefabs/UI/VictoryCard",
         [](SceneObject* o) {
             auto* card = o->GetComponent<game::UITransitionGameCompleteTokens>();
             card->minimumShowSeconds = 0;
             card->Activate({});
         },
         gold,
         {{"Continue", gold}}},
        {"Prefabs/UI/FailedCard",
         [](SceneObject* o) {
             auto* card = o->GetComponent<game::UITransitionGameFailed>();
             card->minimumShowSeconds = 0;
             card->tipText = "Keep your fighters out of the raiders' reach.";
             card->Activate({});
         },
         red,
         {{"Continue", red}}},
        {"Prefabs/UI/SkipLevelDialog",
         [](SceneObject* o) { o->GetComponent<game::UISkipLevel>()->Activate({}, {}); },
         gold,
         {{"Yes", gold}, {"No", grey}}},
        {"Prefabs/UI/LowerDifficultyDialog",
         [](SceneObject* o) { o->GetComponent<game::UILowerDifficulty>()->Activate({}); },
         gold,
         {{"Yes", gold}, {"No", grey}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.templatePath);
        SceneObject* tpl = TemplateLoader::Load(k.templatePath);
        ASSERT_TRUE(tpl);
        SceneObject* card = Instantiate(tpl);
        world.Run(2);
        k.open(card);
        // Drawn once the card has finished opening (its fade and scale run in real time).
        auto* screen = card->GetComponent<game::UICardPanel>();
        ASSERT_TRUE(screen);
        for (int frame = 0; frame < 120 && screen->currentState() != game::UITransition::State::On; ++frame)
            world.Run(1);
        EXPECT_EQ(screen->currentState(), game::UITransition::State::On);
        world.Run(1);
        auto shot = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(shot);
        if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
            shot->WritePNG(std::string(dir) + "/" + card->name + ".png");
        Canvas::ForceUpdateCanvases();

        // The frame sits in the middle, over a shaded scene.
        const Rect frame = ScreenRectOf(card, "Panel/Frame");
        EXPECT_NEAR(frame.center().x, 640, 1);
        EXPECT_NEAR(frame.center().y, 360, 1);
        const Color32 inside = shot->GetPixel32(int(frame.x) + 12, int(frame.center().y));
        const Color32 outside = shot->GetPixel32(int(frame.x) - 40, int(frame.center().y));
        EXPECT_LT(outside.r + outside.g + outside.b, 26 + 28 + 36) << "the shade darkens the scene";
        EXPECT_GT(inside.r + inside.g + inside.b, outside.r + outside.g + outside.b + 30) << "the frame";

        // The title is drawn in its colour; each button is a filled block with a dark label on it.
        const Rect title = ScreenRectOf(card, "Panel/Frame/Title");
        EXPECT_GT(CountPixels(*shot, title, [&](Color32 c) { return Near(c, k.titleColour, 30); }), 150);
        for (const auto& [button, colour] : k.buttons) {
            SCOPED_TRACE(button);
            const Rect r = ScreenRectOf(card, (std::string("Panel/Frame/") + button).c_str());
            EXPECT_GT(r.width, 100);
            EXPECT_TRUE(Near(shot->GetPixel32(int(r.x) + 4, int(r.y) + 4), colour));
            EXPECT_GT(CountPixels(*shot, r, [](Color32 c) { return c.r < 60 && c.g < 60 && c.b < 60; }), 80)
                << "the label";
        }
        Destroy(card);
        world.Run(1);
    }
}
