// The intro pages of the first map visit of a run: they play once per run, the skip button ends them, and
// the map is the player's once the message is closed.
#include "campaign/MapIntroPages.h"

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
#include "support/FreshSaveFixture.h"
#include "ui/screens/UIImageLerpColour.h"

using namespace game;
using PT = PlayerType;

namespace {

class MapIntroPagesTest : public testing_support::FreshSaveFixture {};

}  // namespace

namespace {

TEST_F(MapIntroPagesTest, TheIntroPlaysAtTheStartOfARunOnlyAndItsSkipButtonEndsIt) {
    if (!engine::Localization::HasTerm("Intro/ReadyTitle"))
        engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
    engine::Localization::SetLanguage("German");
    ASSERT_TRUE(world().LoadScene("Map"));
    testing_support::BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThroughPages(/*skip=*/true));
    EXPECT_EQ(intro.pageClicks, 1) << "one page, then the skip button";
    auto* pages = world().FindObjectOfType<MapIntroPages>();
    ASSERT_TRUE(pages);
    EXPECT_TRUE(StepUntil([pages] { return !pages->isShowing(); }, 64 * 2)) << "OK hands the map over";
    EXPECT_FALSE(pages->blocker->activeSelf());

    ASSERT_TRUE(world().LoadScene("Map"));
    Step(2);
    pages = world().FindObjectOfType<MapIntroPages>();
    ASSERT_TRUE(pages);
    EXPECT_FALSE(pages->isShowing()) << "no intro a second time in one run";
    EXPECT_FALSE(pages->blocker->activeSelf());
    engine::Localization::SetLanguage("English");
}

TEST_F(MapIntroPagesTest, TheSkipButtonBlendsItsColourWhileThePointerIsOverIt) {
    ASSERT_TRUE(world().LoadScene("Map"));
    Step();
    auto* boot = world().FindObjectOfType<MapIntroPages>();
    ASSERT_TRUE(boot && boot->skipHighlight);
    auto* image = boot->skipHighlight->GetComponent<engine::Image>();
    const engine::Color rest = image->color();
    const engine::Vec2 skip = testing_support::BootIntroDriver::SkipPoint();
    engine::ScriptedInput::MouseMove(skip);
    Step(4);
    EXPECT_NE(image->color(), rest) << "on its way";
    EXPECT_NE(image->color(), boot->skipHighlightColour);
    Step(16);
    EXPECT_EQ(image->color(), boot->skipHighlightColour);
    engine::ScriptedInput::MouseMove({5, 5});
    Step(20);
    EXPECT_EQ(image->color(), rest) << "back to its own colour";
    EXPECT_TRUE(boot->isShowing()) << "hovering is no click";
}

}  // namespace
