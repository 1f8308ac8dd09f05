// The air plant's objectives in a real window under a private Xvfb: the start card writes the breach
// objective into its first row, and the new-primary banner that a switch of objectives opens writes the
// hold-out title into its box, both as lit text over their frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "hud/UIGameBeginsObjective.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionNewPrimary.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "scripting/MissionObjectiveSurvivalKinds.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"
#include "window/GameTextsWindowTest.h"
#include "support/LevelLaunch.h"

using namespace engine;

namespace {

// Wording and drawing are checked apart: the tests compare a text component's string with the
// expected term, then use LitPixels to see that the same component really left letters on the
// screen.
class ObjectiveCardsWindowTest : public testing_support::GameTextsWindowTest {
protected:
    // Light pixels inside the text's rectangle: the letters over a dark frame.
    static int LitPixels(const Texture& shot, engine::Text* text) {
        Canvas::ForceUpdateCanvases();
        // The sum of the three channels must exceed 250, whatever the hue. A grey of 90, 90, 90
        // sums to 270 and counts, while a dark 31, 38, 61 sums to 130 and doesn't.
        return testing_support::CountPixels(shot, testing_support::ScreenRectOf(text->gameObject(), "text"),
                                            [](Color32 c) { return c.r + c.g + c.b > 250; });
    }
};

TEST_F(ObjectiveCardsWindowTest, TheStartCardAndTheNewPrimaryBannerShowTheAirPlantsObjectives) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Holdout01"));
    ASSERT_TRUE(RunUntil(
        world,
        [] {
            // This condition also acts: as soon as the card is activated its display time is
            // raised to 600, so that it doesn't close by itself before the shot and the checks.
            // The null test covers the time before the card exists.
            auto* card = game::UITransitionGameBeginsTokens::instance();
            if (card && card->isActivated()) card->displaySeconds = 600;
            return card && card->currentState() == game::UITransition::State::On;
        },
        64 * 20))
        << "the start card never opened";
    world.Run(2);
    auto* card = game::UITransitionGameBeginsTokens::instance();
    // Guards the access to the first row on the next line.
    ASSERT_FALSE(card->objectives.empty());
    engine::Text* breach = card->objectives[0]->objectiveText.get();
    ASSERT_TRUE(breach);
    // The expected wording is looked up, not spelled out, so rewriting the term's text leaves the
    // test valid.
    EXPECT_EQ(breach->text(), Localization::Get("CustomObjectiveName/Holdout01StopTheBreach"));
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        shot->WritePNG(std::string(dir) + "/StartCard.png");
    EXPECT_GT(LitPixels(*shot, breach), 40) << "the objective is written on the card";

    auto* banner = game::UITransitionNewPrimary::instance();
    ASSERT_TRUE(banner);
    game::MasterControl* master = game::MasterControl::instance();
    ASSERT_TRUE(master && master->currLevelControl);
    // The objective is taken from the level being played, so the title passed to the banner is the
    // one the mission itself builds.
    auto* hold = master->currLevelControl->GetComponentInChildren<game::MissionObjectiveSurviveNTurns>(true);
    ASSERT_TRUE(hold);
    const std::string title = hold->GetUIMissionName();
    // The term holds a # where the number of rounds goes. A text of the form "a # b" has to come
    // out as "a 2 b".
    EXPECT_EQ(title, engine::ReplaceAll(Localization::Get("ObjectiveName/SurviveRounds"), "#", "2"));
    // The banner is opened directly with the title, so no objective has to be completed first.
    banner->Activate(title);
    ASSERT_TRUE(RunUntil(
        world, [banner] { return banner->currentState() == game::UITransition::State::On; }, 64 * 3));
    world.Run(2);
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    // Both the shot and the text component are dereferenced below, so both are required here.
    ASSERT_TRUE(shot && banner->objectiveTitleText);
    EXPECT_EQ(banner->objectiveTitleText->text(), title);
    // The same threshold as for the start card: more than 40 lit pixels inside the title's
    // rectangle.
    EXPECT_GT(LitPixels(*shot, banner->objectiveTitleText.get()), 40)
        << "the banner writes the new objective";
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS"))
        shot->WritePNG(std::string(dir) + "/NewPrimary.png");
}

}  // namespace
