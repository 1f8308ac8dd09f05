// The options screen in a real window under a private Xvfb, driven by the arrow keys alone: the first arrow
// switches to the pad's road and lights the highlight under Resume, the next ones move it under the move
// confirmation switch and "Hold to quit",
// and the pixels under each button show where the focus is.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "frontend/UITransitionOptions.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/input/InputMethodDetector.h"
#include "ui/input/KeyboardInputManager.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

// The highlight bar's colour in the templates.
bool IsHighlight(Color32 c) {
    return std::abs(c.r - 89) <= 14 && std::abs(c.g - 230) <= 14 && c.b >= 235;
}

class FocusNavigationWindowTest : public testing_support::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        if (!Localization::HasTerm("Options/Title"))
            Localization::LoadFolder(Assets::ContentRoot() / "Localization");
        Localization::SetLanguage("English");
    }
};

TEST_F(FocusNavigationWindowTest, ArrowKeysMoveTheHighlightBetweenTheOptionsButtons) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    testing_support::AddMainCamera();
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* input = SceneObject::Create("Input");
    input->AddComponent<game::InputMethodDetector>();
    input->AddComponent<game::GamepadInputManagerMap>();
    input->AddComponent<game::KeyboardInputManager>();
    SceneObject* screenObject = Instantiate(TemplateLoader::Load("Prefabs/UI/OptionsScreen"));
    ASSERT_TRUE(screenObject);
    auto* screen = screenObject->GetComponent<game::UITransitionOptions>();
    world.Run(2);
    screen->Activate();
    for (int frame = 0; frame < 120 && screen->currentState() != game::UITransition::State::On; ++frame)
        world.Run(1);
    ASSERT_EQ(screen->currentState(), game::UITransition::State::On);

    auto lit = [&](const char* button) {
        auto shot = ScreenCapture::CaptureScreenshotAsTexture();
        EXPECT_TRUE(shot);
        if (!shot) return 0;
        if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
            shot->WritePNG(std::string(dir) + "/OptionsFocus" + button + ".png");
        Canvas::ForceUpdateCanvases();
        const Rect bar = testing_support::ScreenRectOf(
            screenObject->FindChild((std::string("Panel/Frame/") + button + "/Focus").c_str()), button);
        // The bar's own rectangle, a pixel taller each way so that its edges are inside.
        return testing_support::CountPixels(*shot, {bar.x, bar.y - 1, bar.width, bar.height + 2},
                                            IsHighlight);
    };
    auto press = [&](KeyCode key) {
        ScriptedInput::KeyDown(key);
        world.Run(1);
        ScriptedInput::KeyUp(key);
        world.Run(20);  // past the quarter second between two moves
    };

    world.Run(1);
    EXPECT_EQ(lit("Resume"), 0) << "no highlight while the pointer drives the game";
    EXPECT_EQ(lit("Quit"), 0);
    press(KeyCode::DownArrow);
    EXPECT_GT(lit("Resume"), 600) << "the first arrow shows the focus on Resume";
    EXPECT_EQ(lit("Quit"), 0);
    press(KeyCode::DownArrow);
    EXPECT_EQ(lit("Resume"), 0);
    EXPECT_GT(lit("MoveConfirm"), 600) << "the second moves it down to the move confirmation switch";
    EXPECT_EQ(lit("Quit"), 0);
    press(KeyCode::DownArrow);
    EXPECT_EQ(lit("MoveConfirm"), 0);
    EXPECT_GT(lit("Quit"), 600) << "the third moves it down";
    press(KeyCode::UpArrow);
    press(KeyCode::UpArrow);
    EXPECT_GT(lit("Resume"), 600);
    EXPECT_EQ(lit("Quit"), 0);
}

}  // namespace
