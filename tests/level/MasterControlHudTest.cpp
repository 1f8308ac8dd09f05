// The level as the HUD sees it: a level with its game UI switched off keeps the HUD and the round banner
// closed, a dark victory's card banks the level only after its delay, and the HUD finds no level outside one.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "hud/HudLevel.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionRoundCounter.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"

using game::MasterControl;

namespace {

// Each test runs its level twice, once per value of a flag, in a fresh world each time. The
// harness and the registered characters live on from one run to the next.
class MasterControlHudTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
        hero = testing_support::RegisterScriptedPlayer("Hero", 10, game::PlayerType::Rose);
        raider = testing_support::RegisterScriptedEnemy("Raider", 5);
    }
    // The world goes first, while the harness its level was loaded through is still alive; the
    // harness follows, and the base fixture comes last.
    void TearDown() override {
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }
    MasterControl* Start() {
        worldPtr.reset();
        worldPtr = std::make_unique<engine::World>();
        MasterControl* m = harness->LoadPuzzle("......\n......\n", {{hero, 0, 0}, {raider, 3, 1}});
        // With no time on the start card the level goes on to its first turn without a wait.
        m->uiTransitionGameBegins->displaySeconds = 0;
        return m;
    }

    std::unique_ptr<testing_support::LevelHarness> harness;
    std::string hero, raider;
    engine::LogCapture log;
};

TEST_F(MasterControlHudTest, ALevelWithoutGameUIKeepsTheHudAndTheRoundBannerClosed) {
    // Asked before Start, while the world holds no level: the answer is null, not a leftover.
    EXPECT_EQ(game::HudLevel::Current(), nullptr) << "no level, no level for the HUD";
    for (bool disabled : {false, true}) {
        SCOPED_TRACE(disabled);
        MasterControl* m = Start();
        // Set after loading but before the first step, because start-up reads the flag when it
        // decides whether to open the HUD.
        harness->level->disableGameUI = disabled;
        ASSERT_TRUE(StepUntil([&] { return m->turnLoopRunning(); }, 500));
        EXPECT_EQ(game::HudLevel::Current(), m);
        EXPECT_EQ(m->uiTransitionGame->isActivated(), !disabled);

        auto* banner = engine::SceneObject::Create("Banner")->AddComponent<game::UITransitionRoundCounter>();
        int closed = 0;
        // While the banner shows, the callback is still owed and the count stays 0. A banner that
        // stays closed must call back at once, or a caller waiting for it would hang.
        banner->Activate(2, "status", [&closed] { ++closed; });
        EXPECT_EQ(banner->isShowing(), !disabled);
        EXPECT_EQ(closed, disabled ? 1 : 0) << "a banner that does not show calls back at once";
    }
}

TEST_F(MasterControlHudTest, ADarkVictoryBanksTheLevelOnlyOnceItsCardsDelayIsOver) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        MasterControl* m = Start();
        harness->level->isDarkVictory = dark;
        harness->level->coinsPickedUpThisLevel = 2;
        // Half a second is 32 frames at 64 a second; the check below asks for 30 and so leaves a
        // little room for rounding.
        m->uiTransitionGameComplete->darkVictoryDelay = 0.5f;
        // The objective counts as met from the start, so the level ends the first time its status
        // is asked.
        harness->objective->completed = true;
        game::UITransitionGameCompleteTokens* card = m->uiTransitionGameComplete.get();
        ASSERT_TRUE(StepUntil([&] { return card->isActivated(); }, 2000));
        // A plain victory banks as the card opens; a dark one only after half a second (32 frames).
        int frames = 0;
        ASSERT_TRUE(StepUntil(
            [&] {
                // Looks at the credits before it counts, so a card that has banked by the first
                // look gives exactly 0 frames.
                if (card->creditsAwarded() > 0) return true;
                ++frames;
                return false;
            },
            200));
        if (dark)
            EXPECT_GE(frames, 30);
        else
            EXPECT_EQ(frames, 0);
        // Two coins were picked up, each worth COINS_WORTH credits. They leave the level's counter
        // as they are banked, so they cannot be paid out twice.
        EXPECT_EQ(card->creditsAwarded(), 2 * m->COINS_WORTH);
        EXPECT_EQ(harness->level->coinsPickedUpThisLevel, 0) << "the coins went to the save";
        EXPECT_TRUE(game::SaveControl::instance()->GetLevelComplete("TestLevel"));
    }
}

}  // namespace
