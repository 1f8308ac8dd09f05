// The victory card's reward pop-ups and the enemy status panel in a real window under a private Xvfb: the
// credits pop-up draws its frame over the card with its amount in gold and, once a click closes it, its
// Continue button; the shards pop-up only the icons of the colours earned, and the enemy status panel its frame, the raider's name in red, its effect page and
// its immunity's picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>

#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "hud/UIEnemyStatus.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionRewards.h"
#include "support/EffectKinds.h"
#include "support/WorldFixture.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

// Fixes this file's default tolerance at 30 for the shared colour match, so the pixel predicates
// below name only the colour they want.
bool Near(Color32 c, Color32 want, int tolerance = 30) {
    return testing_support::Near(c, want, tolerance);
}

// Each test gets its own temporary app data folder and English texts from SetUp, then calls Open
// itself for the window and the world. Pictures are judged by sampling or counting pixels inside
// rectangles taken from the live UI objects, so the checks follow the layout and hold no fixed
// screen positions.
class MissionCardsWindowTest : public testing_support::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so this override has to
        // look for it before it goes on.
        if (IsSkipped()) return;
        Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        // The terms are static and outlive a test, so one known key tells whether the folder has
        // already been loaded in this process.
        if (!Localization::HasTerm("UI/Victory"))
            Localization::LoadFolder(Assets::ContentRoot() / "Localization");
        Localization::SetLanguage("English");
        Files::SetAppDataFolder(temp.path());
        StoredSettings::SetStore(nullptr);
    }
    // GoogleTest runs this even after a skipped SetUp. The store and the folder are process-wide,
    // so both are put back here, before the temp member is destroyed and before the base class
    // cleans up.
    void TearDown() override {
        StoredSettings::SetStore(nullptr);
        Files::SetAppDataFolder({});
        WindowTest::TearDown();
    }
    // Returns null when no window could be opened, which is why callers assert on the result
    // first. The world takes ownership of the backend and is built before the camera and the event
    // system, because neither of those calls names a world to go into.
    std::unique_ptr<World> Open() {
        auto backend = testing_support::OpenWindow();
        if (!backend) return nullptr;
        auto world = std::make_unique<World>(std::move(backend));
        testing_support::AddMainCamera();
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        return world;
    }
    // Writes nothing unless the variable names a folder. The name is appended after a slash, so
    // "/tmp/a" and "StartUp.png" would give "/tmp/a/StartUp.png".
    static void Save(const std::shared_ptr<Texture>& shot, const char* name) {
        if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
            shot->WritePNG(std::string(dir) + "/" + name);
    }
    testing_support::TempFolder temp;
};

TEST_F(MissionCardsWindowTest, TheRewardPopUpsDrawTheirAmountsAndOnlyTheColoursEarned) {
    auto world = Open();
    ASSERT_TRUE(world);
    SceneObject* card = Instantiate(TemplateLoader::Load("Prefabs/UI/VictoryCard"));
    // The pop-ups come from a prefab of their own. The test drives them through the card's
    // references but looks up their parts under this object, so it relies on both leading to the
    // same pop-ups.
    SceneObject* popUps = Instantiate(TemplateLoader::Load("Prefabs/UI/RewardPopups"));
    auto* victory = card->GetComponent<game::UITransitionGameCompleteTokens>();
    world->Run(2);
    victory->Activate({});
    // The cap of 64 frames keeps a transition that never reaches On from hanging the test. The
    // loop itself reports nothing, so such a failure shows up in the later checks.
    for (int f = 0; f < 64 && victory->currentState() != game::UITransition::State::On; ++f) world->Run(1);

    game::UITransitionRewardCoins* credits = victory->rewardCreditsTransition.get();
    credits->Activate({}, 150);
    for (int f = 0; f < 64 && credits->currentState() != game::UITransition::State::On; ++f) world->Run(1);
    world->Run(2);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    Save(shot, "CreditsPopUp.png");
    // Brings the layout up to date before rectangles are read. No frame runs between the shot and
    // this call, so the rectangles describe what the shot shows.
    Canvas::ForceUpdateCanvases();
    const Rect frame =
        testing_support::ScreenRectOf(popUps->FindChild("RewardCredits/Panel/Frame"), "credits frame");
    EXPECT_GT(frame.width, 300);
    // Samples the frame's own fill 8 pixels in from the left edge at half height. A frame starting
    // at x = 200 is read in column 208.
    EXPECT_TRUE(Near(shot->GetPixel32(int(frame.x) + 8, int(frame.center().y)), Color32{31, 38, 61, 255}))
        << "the pop-up's frame over the card";
    const Rect amount =
        testing_support::ScreenRectOf(popUps->FindChild("RewardCredits/Panel/Frame/Amount"), "amount");
    // Counts pixels over the whole rectangle because the strokes of the digits have no fixed place
    // in it. This shows that something gold is written there, not that it reads 150.
    EXPECT_GT(testing_support::CountPixels(*shot, amount,
                                           [](Color32 c) {
                                               return Near(c, {250, 204, 77, 255});
                                           }),
              150)
        << "the amount in gold";
    // Once a click closes it, the pop-up shows its Continue button.
    SceneObject* prompt = popUps->FindChild("RewardCredits/Panel/Frame/Continue");
    ASSERT_TRUE(prompt);
    EXPECT_FALSE(prompt->activeSelf()) << "not before a click counts";
    // Allows up to 192 frames for the pop-up to start waiting for a click. The two frames after it
    // let the prompt be drawn before the next shot.
    for (int f = 0; f < 64 * 3 && !credits->waitingForClick(); ++f) world->Run(1);
    world->Run(2);
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    Save(shot, "CreditsPopUpContinue.png");
    Canvas::ForceUpdateCanvases();
    // Stricter than the activeSelf check above: the prompt's parents must be active too, or it
    // would not be on screen.
    EXPECT_TRUE(prompt->activeInHierarchy());
    const Rect button = testing_support::ScreenRectOf(prompt, "continue");
    // The threshold is ten times the amount's, since here the gold is the button's fill and not
    // thin lettering.
    EXPECT_GT(testing_support::CountPixels(*shot, button, [](Color32 c) { return Near(c, {250, 204, 77, 255}); }),
              1500)
        << "the Continue button in gold";
    // Only red and green are tested. The gold fill has 250 and 204 there, so it can't be counted
    // as label.
    EXPECT_GT(testing_support::CountPixels(*shot, button, [](Color32 c) { return c.r < 60 && c.g < 60; }), 60)
        << "its dark label";

    game::UITransitionRewardGems* shards = victory->rewardGemsTransition.get();
    // Red comes in two entries to show that amounts of one colour are added up: 2 + 3 = 5. Green
    // is left out so that its icon has to stay off.
    shards->Activate({}, {{2, game::GemColour::Red}, {3, game::GemColour::Red}, {1, game::GemColour::Blue}});
    for (int f = 0; f < 64 && shards->currentState() != game::UITransition::State::On; ++f) world->Run(1);
    world->Run(2);
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    Save(shot, "ShardsPopUp.png");
    Canvas::ForceUpdateCanvases();
    // Captures shot by reference and so reads the shards' shot assigned just above. The point is
    // centred across the icon and 6 pixels inside its far edge in y: with y = 100 and a height of
    // 40, row 134.
    auto iconColour = [&](const char* colour) {
        const std::string path = std::string("RewardGems/Panel/Frame/") + colour;
        const Rect r = testing_support::ScreenRectOf(popUps->FindChild(path), colour);
        return shot->GetPixel32(int(r.center().x), int(r.y + r.height - 6));
    };
    EXPECT_TRUE(Near(iconColour("Red"), {230, 64, 64, 255})) << "the red shards' icon";
    EXPECT_TRUE(Near(iconColour("Blue"), {77, 128, 242, 255})) << "the blue shards' icon";
    EXPECT_EQ(shards->IconFor(game::GemColour::Red)->amount(), 5);
    EXPECT_FALSE(popUps->FindChild("RewardGems/Panel/Frame/Green")->activeSelf()) << "no green was earned";
}

TEST_F(MissionCardsWindowTest, TheEnemyStatusPanelDrawsTheRaidersNameAndItsEffectPage) {
    auto world = Open();
    ASSERT_TRUE(world);
    SceneObject* object = Instantiate(TemplateLoader::Load("Prefabs/UI/EnemyStatus"));
    auto* panel = object->GetComponent<game::UIEnemyStatus>();
    world->Run(2);
    game::EnemyStateControl* thug = testing_support::MakeCarrier("Thug");
    thug->characterNameKey = "Zozezi";
    // The stun and the poison immunity below make up the two pages that the height, paging and
    // picture checks depend on. Both are set before the panel is activated with this character.
    ASSERT_TRUE(
        thug->persistentStateControl->AddEffectToCharacter(game::PersistentEffectType::Stun, 2, false));
    thug->persistentStateControl->AddTemporaryImmunity(game::PersistentEffectType::Poison, 3);
    panel->Activate(thug);
    for (int f = 0; f < 64 && panel->currentState() != game::UITransition::State::On; ++f) world->Run(1);
    world->Run(16);  // past the page's fade-in
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    Save(shot, "EnemyStatus.png");
    Canvas::ForceUpdateCanvases();
    const Rect frame = testing_support::ScreenRectOf(object->FindChild("Panel/Frame"), "frame");
    EXPECT_GT(frame.height, 400) << "two pages: the full height";
    EXPECT_TRUE(Near(shot->GetPixel32(int(frame.x) + 10, int(frame.center().y)), Color32{26, 31, 48, 255}));
    Rect name = testing_support::ScreenRectOf(object->FindChild("Panel/Frame/Name"), "name");
    name.width = 200;  // the name's start, clear of the race icon
    EXPECT_GT(testing_support::CountPixels(*shot, name,
                                           [](Color32 c) {
                                               return Near(c, {242, 102, 89, 255});
                                           }),
              80)
        << "the raider's name in red";
    const Rect page = testing_support::ScreenRectOf(object->FindChild("Panel/Frame/Effects/Name"), "page");
    EXPECT_GT(testing_support::CountPixels(*shot, page,
                                           [](Color32 c) {
                                               return Near(c, {250, 204, 77, 255});
                                           }),
              60)
        << "the effect's name in gold";
    const Rect paging =
        testing_support::ScreenRectOf(object->FindChild("Panel/Frame/Effects/Paging/Next"), "next");
    EXPECT_GT(paging.width, 40) << "two pages show the paging buttons";

    // The timed immunity's page draws its immunity picture where the effect's icon stood, not a flat square.
    panel->ClickNext();
    // The page was turned by a direct call, not a pointer click. It gets the same 16 frames as the
    // first page had before its shot.
    world->Run(16);
    auto immunity = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(immunity);
    Save(immunity, "EnemyStatusImmunity.png");
    const Rect icon = testing_support::ScreenRectOf(object->FindChild("Panel/Frame/Effects/Icon"), "icon");
    std::set<uint32_t> colours;
    // Leaves out a 2 pixel margin on each side, so that colours at the icon's border don't add to
    // the count.
    for (int y = int(icon.y) + 2; y < int(icon.y + icon.height) - 2; ++y)
        for (int x = int(icon.x) + 2; x < int(icon.x + icon.width) - 2; ++x) {
            const Color32 c = immunity->GetPixel32(x, y);
            // Each channel is cut to 16 levels and packed into 12 bits, so close shades mostly
            // share an entry. For example 250, 204, 77 becomes 15, 12, 4, stored as 0xFC4. A flat
            // square would give a single entry, far from the nine needed.
            colours.insert(uint32_t(c.r / 16) << 8 | uint32_t(c.g / 16) << 4 | uint32_t(c.b / 16));
        }
    EXPECT_GT(colours.size(), 8u) << "the poison immunity's picture";
}

}  // namespace
