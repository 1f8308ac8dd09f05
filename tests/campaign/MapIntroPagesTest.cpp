// The intro pages of chapter 1's map: they play on the save's first visit only and on no other chapter's
// map, the skip button ends them, and the map is the player's once the message is closed.
#include "campaign/MapIntroPages.h"

#include <gtest/gtest.h>

#include "dialogue/DialogueController2.h"
#include "level/SessionSettings.h"
#include "e2e/BootIntroDriver.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

TEST_F(MapIntroPagesTest, TheIntroPlaysOnTheSavesFirstVisitOnlyAndItsSkipButtonEndsIt) {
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
    EXPECT_TRUE(SaveControl::instance()->GetHasShownMapIntroPages(Chapter::Chapter1));
    auto* hint = world().Find("Map/Intro/Panel/Hint")->GetComponent<engine::Text>();
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->enabled()) << "no \"Click to continue\" left under the map";

    // A later run of the same save: the flag is in the save, not in the run.
    SessionSettings::instance()->currentChapter = Chapter::UNDEFINED;
    ASSERT_TRUE(world().LoadScene("Map"));
    Step(2);
    pages = world().FindObjectOfType<MapIntroPages>();
    ASSERT_TRUE(pages);
    EXPECT_FALSE(pages->isShowing()) << "no intro a second time in one save";
    EXPECT_FALSE(pages->blocker->activeSelf());
    engine::Localization::SetLanguage("English");
}

// Another chapter's map shows none of the first map's pages: its own intro conversation plays at once. A map
// left while the pages are up shows them again at the next visit.
TEST_F(MapIntroPagesTest, OtherChaptersPlayTheirOwnIntroAndAMapLeftEarlyShowsThePagesAgain) {
    for (Chapter chapter : {Chapter::Chapter2, Chapter::Chapter3, Chapter::Chapter4}) {
        SCOPED_TRACE(engine::EnumName(chapter));
        SessionSettings::instance()->currentChapter = chapter;
        ASSERT_TRUE(world().LoadScene("Map"));
        Step(4);
        auto* pages = world().FindObjectOfType<MapIntroPages>();
        ASSERT_TRUE(pages);
        EXPECT_FALSE(pages->isShowing());
        DialogueController2* talk = DialogueController2::instance();
        ASSERT_TRUE(talk);
        EXPECT_TRUE(talk->dialoguePlaying);
        EXPECT_EQ(talk->currentDialogue(), "Comic/Ch" + std::to_string(static_cast<int>(chapter)) + "/Map/Intro");
    }
    SessionSettings::instance()->currentChapter = Chapter::Chapter1;
    ASSERT_TRUE(world().LoadScene("Map"));
    Step(4);
    auto* pages = world().FindObjectOfType<MapIntroPages>();
    ASSERT_TRUE(pages && pages->isShowing());
    EXPECT_FALSE(DialogueController2::instance()->dialoguePlaying) << "chapter 1's conversation waits for them";
    ASSERT_TRUE(world().LoadScene("Map"));
    Step(4);
    pages = world().FindObjectOfType<MapIntroPages>();
    ASSERT_TRUE(pages);
    EXPECT_TRUE(pages->isShowing()) << "left unfinished, they come again";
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
