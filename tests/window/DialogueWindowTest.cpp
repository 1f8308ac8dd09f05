// Conversations and cutscenes in a real window under a private Xvfb: the first-gem conversation draws its
// left panel with the yard behind Rose's portrait and her speech bubble, and the prologue's first panel
// shows its dawn sky once it has moved in.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dialogue/CutsceneFitting.h"
#include "dialogue/DialogueController2.h"
#include "dialogue/DialoguePanel.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

// Checks dialogue screens by rendering them in a window, taking a screenshot and counting pixels
// of known picture colours inside the screen rectangles of named panels. The fixture gives each
// test the source content, English texts and a temporary data folder, and each test then opens its
// own world. Two tests play shipped content, a conversation and a cutscene, while the third builds
// a small scene by hand to follow a camera's picture through a reduced texture onto a canvas. This
// colour match serves them all.
bool Near(Color32 c, Color32 want, int tolerance = 14) {
    return testing_support::Near(c, want, tolerance);
}

// Null when no backend could be opened, which the tests turn into a failure with ASSERT_TRUE.
// Otherwise the world takes over the backend.
std::unique_ptr<World> OpenWindow() {
    auto backend = testing_support::OpenWindow();
    if (!backend) return nullptr;
    return std::make_unique<World>(std::move(backend));
}

}  // namespace

class DialogueWindowTest : public testing_support::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for here before the rest of the setup runs.
        if (IsSkipped()) return;
        Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        // The loaded terms outlive a single test, so one known term tells whether the folder has
        // been read already in this process. The language is set again for every test.
        if (!Localization::HasTerm("UI/TapClick"))
            Localization::LoadFolder(Assets::ContentRoot() / "Localization");
        Localization::SetLanguage("English");
        Files::SetAppDataFolder(temp.path());
        StoredSettings::SetStore(nullptr);
    }
    // GoogleTest calls this even after a skipped SetUp, so it only resets process-wide settings
    // and relies on nothing that SetUp did. The data folder is cleared here, before the temp
    // member that owns the path is destroyed.
    void TearDown() override {
        StoredSettings::SetStore(nullptr);
        Files::SetAppDataFolder({});
        WindowTest::TearDown();
    }
    testing_support::TempFolder temp;
};

TEST_F(DialogueWindowTest, AConversationPanelShowsItsBackgroundPortraitAndBubble) {
    auto world = OpenWindow();
    ASSERT_TRUE(world);
    testing_support::AddMainCamera();
    SceneObject* screen = Instantiate(TemplateLoader::Load("Prefabs/UIObjects/UIDialogue"));
    // Lets the new screen take its first steps before a dialogue is loaded into it.
    world->Run(2);
    auto* player = screen->GetComponent<game::DialogueController2>();
    ASSERT_TRUE(player);
    player->LoadDialogue("Comic/Ch1/0.00.A", nullptr);
    // One second of game time at 64 steps a second, for the panel and its bubble to come in.
    world->Run(64);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        shot->WritePNG(std::string(dir) + "/Conversation.png");
    // The rectangles below are computed from the canvas layout, so it is brought up to date before
    // they are read.
    Canvas::ForceUpdateCanvases();
    const Rect panel = testing_support::ScreenRectOf(screen->FindChild("Panels/LeftBattle/Mask"), "mask");
    const Rect bubble =
        testing_support::ScreenRectOf(screen->FindChild("Panels/LeftBattle/BubbleDefault"), "bubble");
    // The minimums are pixel counts, not shares of the panel: the sky and the bubble are large
    // areas and need over 5000, while the face and the hair are small ones and need only a few
    // hundred.
    EXPECT_GT(testing_support::CountPixels(*shot, panel,
                                           [](Color32 c) {
                                               return Near(c, {140, 153, 173, 255});
                                           }),
              5000)
        << "the yard's sky fills the panel";
    EXPECT_GT(testing_support::CountPixels(*shot, panel,
                                           [](Color32 c) {
                                               return Near(c, {239, 195, 164, 255});
                                           }),
              250)
        << "Rose's face is drawn";
    EXPECT_GT(testing_support::CountPixels(*shot, panel,
                                           [](Color32 c) {
                                               return Near(c, {140, 42, 36, 255});
                                           }),
              200)
        << "and her red hair";
    EXPECT_GT(testing_support::CountPixels(*shot, bubble,
                                           [](Color32 c) {
                                               return Near(c, {247, 245, 230, 255});
                                           }),
              5000)
        << "the bubble shows";
    // The expected count is exactly zero, so a single pixel near this colour inside the right
    // panel's mask fails the test.
    EXPECT_EQ(testing_support::CountPixels(
                  *shot, testing_support::ScreenRectOf(screen->FindChild("Panels/RightBattle/Mask"), "right"),
                  [](Color32 c) {
                      return Near(c, {114, 64, 89, 255});
                  }),
              0)
        << "the right panel waits for its line";
}

TEST_F(DialogueWindowTest, ThePrologueDrawsItsFirstPanelAfterItsMove) {
    auto world = OpenWindow();
    ASSERT_TRUE(world);
    ASSERT_TRUE(world->LoadScene("CutScene-Ch1-Prologue"));
    // Slightly more than one second at 64 steps a second: late enough for the first panel to have
    // arrived, early enough for the third not to have appeared. Changing this number can break
    // either check below.
    world->Run(70);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        shot->WritePNG(std::string(dir) + "/Prologue.png");
    Canvas::ForceUpdateCanvases();
    SceneObject* page = world->Find("Prologue");
    ASSERT_TRUE(page);
    const Rect first = testing_support::ScreenRectOf(page->FindChild("Page/Panel1"), "panel 1");
    const Rect third = testing_support::ScreenRectOf(page->FindChild("Page/Panel3"), "panel 3");
    EXPECT_GT(testing_support::CountPixels(*shot, first,
                                           [](Color32 c) {
                                               return Near(c, {242, 184, 115, 255});
                                           }),
              20000)
        << "the dawn sky of the first panel";
    // Looks for the third panel's own colour at the place where it will appear, so the check does
    // not depend on what is drawn there meanwhile.
    EXPECT_EQ(testing_support::CountPixels(*shot, third,
                                           [](Color32 c) {
                                               return Near(c, {140, 158, 184, 255});
                                           }),
              0)
        << "the third panel is still hidden";
}

// Follows one flat colour through the whole chain: the cutscene camera clears its texture to it,
// the stretched RawImage shows that texture, and the window's middle pixel must carry it.
TEST_F(DialogueWindowTest, TheHalfResolutionRenderIsCompositedOverTheWindow) {
    auto world = OpenWindow();
    ASSERT_TRUE(world);
    SceneObject* mainObject = testing_support::AddMainCamera();
    SceneObject* cutsceneObject = SceneObject::Create("CutsceneCamera");
    auto* cutscene = cutsceneObject->AddComponent<Camera>();
    cutscene->backgroundColor = Color{0.9f, 0.3f, 0.2f, 1};
    cutscene->depth = -1;
    SceneObject* overlay = SceneObject::Create("Overlay");
    overlay->AddComponent<RectTransform>();
    overlay->AddComponent<Canvas>();
    SceneObject* pictureObject = SceneObject::Create("Composite", overlay);
    pictureObject->AddComponent<RectTransform>()->Stretch();
    auto* picture = pictureObject->AddComponent<RawImage>();
    // The object is inactive while the component is added and its two fields are filled, so that
    // the component first becomes enabled with both the camera and the picture in place. Adding it
    // to an active object would enable it with the fields still unset.
    mainObject->SetActive(false);
    auto* half = mainObject->AddComponent<game::RenderToHalfRes>();
    half->cutsceneCamera = cutscene;
    half->composite = picture;
    mainObject->SetActive(true);
    // No step has run since the activation, so enabling alone must have created the target
    // texture.
    ASSERT_TRUE(half->enabled()) << "a window can composite";
    ASSERT_TRUE(cutscene->targetTexture);
    // 640 by 360 is half of 1280 by 720 in each direction, and (640, 360), read further down, is
    // the middle of a window of that size.
    EXPECT_EQ(cutscene->targetTexture->width(), 640);
    EXPECT_EQ(cutscene->targetTexture->height(), 360);
    world->Run(4);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    // The camera's background in bytes: 0.9 * 255 = 229.5 gives 230, 0.3 * 255 = 76.5 gives 77,
    // and 0.2 * 255 = 51.
    EXPECT_TRUE(Near(shot->GetPixel32(640, 360), {230, 77, 51, 255}))
        << "the reduced image covers the window";
}
