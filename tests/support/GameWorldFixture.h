// The start of the tests that play the game through its scenes: a world with the game's media systems and
// texts, and a fresh save of the test's own that is forgotten again at the end.
#pragma once

#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"

namespace testing_support {

class GameWorldFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseFreshSave(saveFolder());
        if (!engine::Localization::HasTerm("UI/RoundX"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::EnsureMediaSystems(world());
    }
    void TearDown() override {
        ForgetSave();
        WorldFixture::TearDown();
    }

    // Live help is on in every new save and its boxes wait for a tap: a test about something else switches it
    // off before its level scene starts.
    static void SwitchLiveHelpOff() {
        if (game::SaveControl* save = game::SaveControl::instance()) save->SetLiveHelpEnabled(false, false);
    }

    // Steps until the loaded level's start card waits for its Continue, its own time made long enough that
    // only a click ends it; the card, or null with a failure.
    game::UITransitionGameBeginsTokens* StepUntilTheStartCardWaits() {
        game::UITransitionGameBeginsTokens* card = nullptr;
        const bool open = StepUntil([&card] {
            card = engine::World::Current().FindObjectOfType<game::UITransitionGameBeginsTokens>();
            if (card && card->isActivated()) card->displaySeconds = 600;
            return card && card->currentState() == game::UITransition::State::On && card->acceptsClick();
        });
        EXPECT_TRUE(open) << "the start card never opened";
        return open ? card : nullptr;
    }

    // Steps until the level's turn loop runs (a minute of game time at most).
    bool StepUntilTheTurnLoopRuns() {
        const bool running = StepUntil(
            [] {
                return game::MasterControl::instance() && game::MasterControl::instance()->turnLoopRunning();
            },
            64 * 60);
        EXPECT_TRUE(running) << "the level's turn loop never started";
        return running;
    }
};

}  // namespace testing_support
