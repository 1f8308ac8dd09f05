// The story's cutscenes of Doc's arrival and of chapter 3's opening, played headless from the title at their
// points of the story: Play leads into the scene, its panels show their captions one after another as the
// player clicks on, the scene goes on to the map of its chapter, and the title's movie list offers it since.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/Enumerations.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionTitleMoviePlayer.h"
#include "frontend/title/TitleScreen.h"
#include "hud/UILocalizedText.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "support/GameWorldFixture.h"
#include "ui/screens/UIButtonSimple.h"

using namespace game;

namespace {

struct Story {
    const char* scene;
    const char* captions;  // the term prefix of its panels' captions
    Chapter storyDone;     // the furthest chapter whose story is done
    Chapter plays;         // the chapter the map shows after it
};

class StoryCutscenesPlaythroughTest : public testing_support::GameWorldFixture,
                                      public ::testing::WithParamInterface<Story> {
protected:
    // The terms of the captions shown now (their text on screen, as the term reads).
    static std::set<std::string> CaptionsShown(const std::string& prefix) {
        std::set<std::string> shown;
        for (auto* label : engine::World::Current().FindObjectsOfType<UILocalizedText>())
            if (label->term.rfind(prefix, 0) == 0 && label->gameObject()->activeInHierarchy())
                if (auto* text = label->GetComponent<engine::Text>();
                    text && text->text() == engine::Localization::Get(label->term))
                    shown.insert(label->term);
        return shown;
    }
};

TEST_P(StoryCutscenesPlaythroughTest, PlayLeadsThroughTheCutsceneToItsChaptersMap) {
    const Story story = GetParam();
    SaveControl* save = SaveControl::instance();
    for (Chapter ch : {Chapter::Chapter1, Chapter::Chapter2})
        if (static_cast<int>(ch) <= static_cast<int>(story.storyDone)) save->SetChapterCompletedStory(ch);
    save->SetHasShownChapter2Prologue(true, false);
    save->SetPlayerHasSelectedDifficulty(true);
    save->Save();
    SessionSettings::instance()->playerProfileIsSelected = true;

    ASSERT_TRUE(world().LoadScene("Start"));
    ASSERT_TRUE(StepUntil([] { return TitleScreen::instance() != nullptr; }, 64 * 3));
    TitleScreen::instance()->ResumeGame();
    ASSERT_TRUE(StepUntil([&] { return world().ActiveScene().name() == story.scene; }, 64 * 10))
        << "Play did not lead into " << story.scene;
    SessionSettings::instance()->playerProfileIsSelected = true;

    // The player clicks on every half second; each panel's caption comes up in its turn.
    std::set<std::string> seen;
    const engine::Vec2 middle{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    for (int frame = 0; frame < 64 * 90 && world().ActiveScene().name() == story.scene; ++frame) {
        for (const std::string& term : CaptionsShown(story.captions)) seen.insert(term);
        if (frame % 32 == 31) {
            engine::ScriptedInput::MouseDown(0, middle);
            Step();
            engine::ScriptedInput::MouseUp(0, middle);
        }
        Step();
    }
    const std::string prefix = story.captions;
    EXPECT_EQ(seen, (std::set<std::string>{prefix + "Panel1", prefix + "Panel2", prefix + "Panel3"}));
    ASSERT_TRUE(StepUntil([&] { return world().ActiveScene().name() == "Map"; }, 64 * 10))
        << "the cutscene did not go on to the map";
    EXPECT_EQ(SessionSettings::instance()->currentChapter, story.plays);
    EXPECT_TRUE(save->GetHasPlayedCutscene(story.scene)) << "watched once it started";

    // Back at the title, the movie list offers it.
    ASSERT_TRUE(world().LoadScene("Start"));
    ASSERT_TRUE(StepUntil([] { return UITransitionTitleMoviePlayer::instance() != nullptr; }, 64 * 3));
    UITransitionTitleMoviePlayer* movies = UITransitionTitleMoviePlayer::instance();
    movies->Activate();
    Step(32);
    const std::string scene = story.scene;
    UIButtonSimple* button = scene == movies->docIntroScene ? movies->DocIntroButton.get()
                                                            : movies->FreezerButton.get();
    ASSERT_TRUE(button) << "the movie list has no button for " << scene;
    EXPECT_TRUE(button->gameObject()->activeInHierarchy()) << "the movie list does not offer " << scene;
}

INSTANTIATE_TEST_SUITE_P(
    Cutscenes, StoryCutscenesPlaythroughTest,
    ::testing::Values(Story{"CutScene-Ch2-1-DocIntro", "DocIntro/", Chapter::Chapter1, Chapter::Chapter2},
                      Story{"CutScene-Ch3-1-FreezerBurn", "FreezerBurn/", Chapter::Chapter2, Chapter::Chapter3}),
    [](const ::testing::TestParamInfo<Story>& info) {
        return std::string(info.param.captions).substr(0, std::string(info.param.captions).size() - 1);
    });

}  // namespace
