// The level cards and offer dialogs in a real window under a private Xvfb: each template, opened over an
// empty scene, draws its frame, its coloured title and its buttons where its layout puts them; the victory
// card fades in through partial alpha, and its Continue button grows by a twentieth under the pointer.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <functional>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "hud/UICardPanel.h"
#include "hud/UILowerDifficulty.h"
#include "hud/UISkipLevel.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionGameFailed.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

using testing_support::CountPixels;

// Opens card templates in an otherwise empty scene and checks the drawn pixels against the
// rectangles that the layout gives. ScreenRectOf finds a child by its path within the card and
// returns its place on the screen, from which the tests choose the pixels to sample or count.
// Shots are taken at known stages of a card's opening, and canvases are brought up to date before
// rectangles are read. The fixture points content, language and save folder at test values before
// a world is made.
Rect ScreenRectOf(SceneObject* card, const char* path) {
    return testing_support::ScreenRectOf(card->FindChild(path), path);
}

// The default tolerance suits flat fills such as a button's face; the title's lettering passes a
// wider one.
bool Near(Color32 c, Color32 want, int tolerance = 12) {
    return testing_support::Near(c, want, tolerance);
}

}  // namespace

class LevelCardsWindowTest : public testing_support::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to look
        // for it and stop too.
        if (IsSkipped()) return;
        // The content root comes first because the localization folder below is built from it.
        Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        // Terms stay loaded from one test to the next in the same process, so the folder is read
        // only when a known term is missing.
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
    // The fixture is built anew for each test, so each gets its own folder, and as a member it
    // lasts until TearDown has finished.
    testing_support::TempFolder temp;
};

TEST_F(LevelCardsWindowTest, EachCardDrawsItsFrameTitleAndButtons) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    testing_support::AddMainCamera();

    // Each case carries its own opener because the cards have different component types and their
    // Activate calls take different arguments.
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
             // Set before Activate, so that the card opens with no minimum show time in force.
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
        // The case opens and later destroys an instance, not the loaded template itself.
        SceneObject* card = Instantiate(tpl);
        world.Run(2);
        k.open(card);
        // Drawn once the card has finished opening (its fade and scale run in real time).
        auto* screen = card->GetComponent<game::UICardPanel>();
        ASSERT_TRUE(screen);
        // The wait is capped at 120 frames. A card that never gets to On fails the check below,
        // but its shot is still taken, which helps to show what went wrong.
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
        // 640 and 360 are the middle of a 1280 by 720 window. OpenWindow is called without a size
        // here, so these numbers depend on its default.
        EXPECT_NEAR(frame.center().x, 640, 1);
        EXPECT_NEAR(frame.center().y, 360, 1);
        // Both samples lie on the frame's middle row, 12 pixels inside its left edge and 40
        // outside it: for a frame starting at 400, columns 412 and 360.
        const Color32 inside = shot->GetPixel32(int(frame.x) + 12, int(frame.center().y));
        const Color32 outside = shot->GetPixel32(int(frame.x) - 40, int(frame.center().y));
        // The three channels are added up: outside the frame they must stay under 90, and inside
        // they must be more than 30 above the outside sum. With 45 outside, the frame needs at
        // least 76.
        EXPECT_LT(outside.r + outside.g + outside.b, 26 + 28 + 36) << "the shade darkens the scene";
        EXPECT_GT(inside.r + inside.g + inside.b, outside.r + outside.g + outside.b + 30) << "the frame";

        // The title is drawn in its colour; each button is a filled block with a dark label on it.
        const Rect title = ScreenRectOf(card, "Panel/Frame/Title");
        // Letters cover only part of their rectangle and their edges blend with the background, so
        // matching pixels are counted instead of one point being sampled.
        EXPECT_GT(CountPixels(*shot, title, [&](Color32 c) { return Near(c, k.titleColour, 30); }), 150);
        for (const auto& [button, colour] : k.buttons) {
            SCOPED_TRACE(button);
            const Rect r = ScreenRectOf(card, (std::string("Panel/Frame/") + button).c_str());
            EXPECT_GT(r.width, 100);
            // Four pixels in from the corner is on the button's face and clear of the label in the
            // middle, so the default tolerance is enough.
            EXPECT_TRUE(Near(shot->GetPixel32(int(r.x) + 4, int(r.y) + 4), colour));
            EXPECT_GT(CountPixels(*shot, r, [](Color32 c) { return c.r < 60 && c.g < 60 && c.b < 60; }), 80)
                << "the label";
        }
        // The card is removed and a frame run before the next case, so that two cards are not
        // drawn over each other.
        Destroy(card);
        world.Run(1);
    }
}

TEST_F(LevelCardsWindowTest, TheVictoryCardFadesInAndItsHoveredContinueButtonGrows) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    testing_support::AddMainCamera();
    // The hover at the end of this test depends on pointer events, which the test above does not
    // use.
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* card = Instantiate(TemplateLoader::Load("Prefabs/UI/VictoryCard"));
    ASSERT_TRUE(card);
    auto* victory = card->GetComponent<game::UITransitionGameCompleteTokens>();
    auto* fade = card->FindChild("Panel")->GetComponent<CanvasGroup>();
    SceneObject* continueButton = card->FindChild("Panel/Frame/Continue");
    auto* button = continueButton->GetComponent<game::UIButtonSimpleAnim>();
    world.Run(2);
    victory->minimumShowSeconds = 0;
    victory->Activate({});

    // Half-open: the card's group is partly transparent, and so is what it draws.
    for (int frame = 0; frame < 64 && fade->alpha < 0.4f; ++frame) world.Run(1);
    const float alpha = fade->alpha;
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.8f);
    auto half = ScreenCapture::CaptureScreenshotAsTexture();
    Canvas::ForceUpdateCanvases();
    // The card is still scaling, so the button's rectangle is read now for the half-open shot and
    // again once the card is open; one rectangle would not fit both.
    const Rect halfButton = ScreenRectOf(card, "Panel/Frame/Continue");
    for (int frame = 0; frame < 64 && victory->currentState() != game::UITransition::State::On; ++frame)
        world.Run(1);
    world.Run(1);
    auto open = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(half && open);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS")) {
        half->WritePNG(std::string(dir) + "/VictoryCardHalfOpen.png");
        open->WritePNG(std::string(dir) + "/VictoryCardOpen.png");
    }
    Canvas::ForceUpdateCanvases();
    const Rect openButton = ScreenRectOf(card, "Panel/Frame/Continue");
    const Color32 gold{250, 204, 77, 255};
    const Color32 halfColour = half->GetPixel32(int(halfButton.x) + 6, int(halfButton.y) + 6);
    const Color32 openColour = open->GetPixel32(int(openButton.x) + 6, int(openButton.y) + 6);
    EXPECT_TRUE(Near(openColour, gold));
    EXPECT_GT(halfColour.r, 26 + 40) << "more than the background";
    // With the opened button's red at 250, the half-open one must lie between 67 and 209, which
    // neither an invisible nor a fully opaque card would give.
    EXPECT_LT(halfColour.r, openColour.r - 40) << "less than the opened button";

    // The pointer over the button: it grows by its hover scale, 5 %, in real time.
    // Gold pixels along a row of the button, from a little left of it to a little right (not as far as
    // the frame's gold outline).
    auto goldRun = [&openButton](const Texture& t, int y) {
        int n = 0;
        for (int x = int(openButton.x) - 20; x < int(openButton.xMax()) + 20; ++x) {
            Color32 c = t.GetPixel32(x, y);
            n += c.r > 200 && c.g > 150 && c.b < 200;
        }
        return n;
    };
    // A row 6 pixels in from the button's edge misses the label, whose dark letters would lower
    // the count.
    const int row = int(openButton.y) + 6;
    const int restWidth = goldRun(*open, row);
    // The count at rest must agree with the layout's width before it can serve as the base of the
    // ratio below.
    EXPECT_NEAR(restWidth, openButton.width, 3);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = int(openButton.center().x);
    // SDL counts rows from the top: a centre 200 up from the bottom is sent as 520.
    motion.motion.y = 720 - int(openButton.center().y);
    SDL_PushEvent(&motion);
    world.Run(30);
    // Checked apart from the width, so a pointer that never reached the button can be told from a
    // button that did not grow.
    EXPECT_TRUE(button->pointerInGraphic());
    auto hovered = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(hovered);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        hovered->WritePNG(std::string(dir) + "/VictoryCardHovered.png");
    // A button 260 wide at rest should measure 273, a ratio of 1.05; anything from 1.035 to 1.065
    // passes. That growth adds about 6 pixels a side, well within the 20 scanned.
    EXPECT_NEAR(float(goldRun(*hovered, row)) / float(restWidth), 1.05f, 0.015f);
    // Hovering alone must not dismiss the card: it still waits for a click.
    EXPECT_TRUE(victory->waitingForClick());
}
