// Malady's bridge in a real window under a private Xvfb: the story step that brings in a new primary
// objective opens the banner with the objective's title as lit text, and the step waits until the banner
// has closed on its own after three seconds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "dialogue/DialogueController2.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionNewPrimary.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "scripting/MissionObjectiveSpecialKinds.h"
#include "scripting/StoryBlocks.h"
#include "support/FreshSave.h"
#include "support/LevelLaunch.h"
#include "support/WorldFixture.h"
#include "window/GameTextsWindowTest.h"

using namespace engine;

namespace {

class StoryBannerWindowTest : public testing_support::GameTextsWindowTest {};

TEST_F(StoryBannerWindowTest, TheNewPrimaryStepShowsTheBridgeObjectiveAndWaitsForTheBannerToClose) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Bridge01"));
    ASSERT_TRUE(RunUntil(
        world,
        [] {
            game::MasterControl* master = game::MasterControl::instance();
            return master && master->currLevelControl && game::UITransitionNewPrimary::instance();
        },
        64 * 20))
        << "the bridge never started";
    // The bridge opens with a conversation (skipped here), then the start card over the fading-in level;
    // once the card is put away the board is lit.
    ASSERT_TRUE(RunUntil(
        world,
        [] {
            if (auto* talk = game::DialogueController2::instance()) talk->Skip();
            auto* card = game::UITransitionGameBeginsTokens::instance();
            return card && card->currentState() == game::UITransition::State::On;
        },
        64 * 20));
    game::UITransitionGameBeginsTokens::instance()->Deactivate();
    world.Run(64 * 2);
    game::MasterControl* master = game::MasterControl::instance();
    auto* hunt =
        master->currLevelControl->GetComponentInChildren<game::MissionObjectiveTriggerFromActivity>(true);
    ASSERT_TRUE(hunt);
    const std::string title = hunt->GetUIMissionName();
    EXPECT_EQ(title, Localization::Get("CustomObjectiveName/Bridge01CatchMalady"));

    bool done = false;
    master->StartRoutine([](engine::Ref<game::MissionObjective> objective, bool* finished) -> engine::Routine {
        co_await game::story::NewPrimaryStep(objective);
        *finished = true;
    }(engine::Ref<game::MissionObjective>(hunt), &done));
    auto* banner = game::UITransitionNewPrimary::instance();
    ASSERT_TRUE(RunUntil(
        world, [banner] { return banner->currentState() == game::UITransition::State::On; }, 64 * 3));
    world.Run(2);
    EXPECT_FALSE(done) << "the step waits while the banner shows";
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot && banner->objectiveTitleText);
    EXPECT_EQ(banner->objectiveTitleText->text(), title);
    Canvas::ForceUpdateCanvases();
    const int lit = testing_support::CountPixels(
        *shot, testing_support::ScreenRectOf(banner->objectiveTitleText->gameObject(), "text"),
        [](Color32 c) { return c.r + c.g + c.b > 250; });
    EXPECT_GT(lit, 40) << "the banner writes the objective";
    if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS")) shot->WritePNG(std::string(dir) + "/StoryBanner.png");
    EXPECT_TRUE(RunUntil(world, [&done] { return done; }, 64 * 5)) << "the banner closes by itself";
    EXPECT_EQ(master->currLevelControl->GetPrimaryObjective(), hunt);
}

}  // namespace
