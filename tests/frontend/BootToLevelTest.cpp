// The start-up scene's move to the first level: a save that names no level gets the first level and its
// party; a save that names them keeps its own; the level's default party follows its configuration; the
// intro plays at the start of a run only.
#include "frontend/BootToLevel.h"

#include <gtest/gtest.h>

#include "e2e/BootIntroDriver.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Image.h"
#include "level/LevelControl.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIImageLerpColour.h"

using namespace game;
using PT = PlayerType;

namespace {

// Loads the start-up scene "Map" against a fresh save and follows it to the level scene. What the
// boot code decided is read back from SaveControl, and where it went from the name of the active
// scene. BootIntroDriver clicks through the intro and is handed a function that steps the world,
// so it can let frames pass between clicks. Tests that need a particular save must write it before
// loading the scene. The party rule is tested on its own, without a world.
class BootToLevelTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        testing_support::UseFreshSave(saveFolder());
    }
    void TearDown() override {
        // Drops the save while the fixture's world still exists, undoing SetUp in reverse order.
        testing_support::ForgetSave();
        WorldFixture::TearDown();
    }
};

TEST_F(BootToLevelTest, AFreshSaveGetsTheFirstLevelAndItsPartyAndTheLevelSceneLoads) {
    ASSERT_TRUE(world().LoadScene("Map"));
    // The level and party are read before the intro is clicked away, so they must already be in
    // the save while it is still showing.
    Step(2);
    SaveControl* save = SaveControl::instance();
    EXPECT_EQ(save->currentLevelControlResource(), "Prefabs/LevelData/Level0");
    EXPECT_EQ(save->currentLevelRoster(), (std::vector<PT>{PT::Rose, PT::Wolf}));
    testing_support::BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThrough());
    Step(2);
    EXPECT_EQ(world().ActiveScene().name(), "Puzzle");
}

TEST_F(BootToLevelTest, ASaveThatNamesItsLevelAndPartyKeepsThem) {
    // A level of its own that loads (a saved level that cannot load is cleared from the save).
    engine::TemplateBuilder elsewhere("Elsewhere");
    // Puts a template holding just a LevelControl under the resource path that the save will name,
    // so the boot code can load it without a content file.
    elsewhere.root()->AddComponent<LevelControl>();
    elsewhere.Register("Prefabs/LevelData/Elsewhere");
    SaveControl* save = SaveControl::instance();
    // Written before the scene loads, because the boot code fills in the first level and its party
    // when the save names none.
    save->SetCurrentLevelControlResource("Prefabs/LevelData/Elsewhere");
    save->SetCurrentLevelRoster({PT::Doc});
    ASSERT_TRUE(world().LoadScene("Map"));
    Step(2);
    EXPECT_EQ(save->currentLevelControlResource(), "Prefabs/LevelData/Elsewhere");
    EXPECT_EQ(save->currentLevelRoster(), (std::vector<PT>{PT::Doc}));
}

// Checks the party rule on bare LevelControl objects. With Wolf mandatory, Rose, Wolf and Doc
// allowed and a size of 2, Wolf goes first, Rose fills the second place, Wolf is not added again
// and Doc no longer fits. An Undefined mandatory character takes no place. A size of 0 still gives
// a party of one, here Doc, while an empty allowed list with nobody mandatory gives an empty
// party.
TEST(BootToLevelParty, MandatoryFirstThenAllowedUpToThePartySize) {
    struct Case {
        PT mandatory;
        std::vector<PT> allowed;
        int size;
        std::vector<PT> party;
    } cases[] = {
        {PT::Rose, {PT::Rose, PT::Wolf}, 2, {PT::Rose, PT::Wolf}},
        {PT::Wolf, {PT::Rose, PT::Wolf, PT::Doc}, 2, {PT::Wolf, PT::Rose}},
        {PT::Undefined, {PT::Doc, PT::Seven}, 4, {PT::Doc, PT::Seven}},
        {PT::Seven, {}, 3, {PT::Seven}},
        {PT::Undefined, {PT::Doc, PT::Seven}, 0, {PT::Doc}},
        {PT::Undefined, {}, 2, {}},
    };
    for (const Case& c : cases) {
        LevelControl level;
        level.mandatoryCharacter = c.mandatory;
        level.allowedCharacters = c.allowed;
        level.partyMaxSize = c.size;
        EXPECT_EQ(BootToLevel::DefaultParty(level), c.party) << "size " << c.size;
    }
}

}  // namespace

namespace {

TEST_F(BootToLevelTest, TheIntroPlaysAtTheStartOfARunOnlyAndItsSkipButtonEndsIt) {
    // The terms may already have been loaded by an earlier test in the same process, so they are
    // read from disk only when absent.
    if (!engine::Localization::HasTerm("Intro/ReadyTitle"))
        engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
    // Runs the intro in a language other than the default of the other tests. The setting is
    // shared by the whole process, so the last line of the test puts English back.
    engine::Localization::SetLanguage("German");
    ASSERT_TRUE(world().LoadScene("Map"));
    testing_support::BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThrough(/*skip=*/true));
    EXPECT_EQ(intro.pageClicks, 1) << "one page, then the skip button";
    EXPECT_EQ(intro.Box(), nullptr) << "the start-up scene is gone";
    Step(2);
    EXPECT_EQ(world().ActiveScene().name(), "Puzzle");

    // Loads the start-up scene again within the same run. Nothing is clicked this time, so
    // reaching "Puzzle" after two steps means that the intro did not open.
    ASSERT_TRUE(world().LoadScene("Map"));
    Step(2);
    EXPECT_EQ(world().ActiveScene().name(), "Puzzle") << "no intro a second time in one run";
    engine::Localization::SetLanguage("English");
}

TEST_F(BootToLevelTest, TheSkipButtonBlendsItsColourWhileThePointerIsOverIt) {
    ASSERT_TRUE(world().LoadScene("Map"));
    // A single frame brings the scene up and leaves the intro open, since nothing clicks it away.
    Step();
    auto* boot = world().FindObjectOfType<BootToLevel>();
    ASSERT_TRUE(boot && boot->skipHighlight);
    auto* image = boot->skipHighlight->GetComponent<engine::Image>();
    // A copy taken before the pointer moves, to compare with once the pointer has left again.
    const engine::Color rest = image->color;
    const engine::Vec2 skip = testing_support::BootIntroDriver::SkipPoint();
    engine::ScriptedInput::MouseMove(skip);
    // After 4 frames the colour must be strictly between the two ends: it has left the resting
    // colour and not yet reached the highlight. If the blend time changes, this count and the 16
    // below have to change with it.
    Step(4);
    EXPECT_NE(image->color, rest) << "on its way";
    EXPECT_NE(image->color, boot->skipHighlightColour);
    Step(16);
    EXPECT_EQ(image->color, boot->skipHighlightColour);
    // Moves the pointer to the corner, off the button, so the blend runs backwards; 20 frames are
    // the same time it was given on the way in.
    engine::ScriptedInput::MouseMove({5, 5});
    Step(20);
    EXPECT_EQ(image->color, rest) << "back to its own colour";
    EXPECT_EQ(world().ActiveScene().name(), "Map") << "hovering is no click";
}

}  // namespace
