// Starting a level headless as the map's party screen leaves it (the level and its default party in the
// save, then the level scene): the start card opens and its Continue is clicked; the turn loop runs
// afterwards.
#pragma once

#include <functional>
#include <string>

#include "e2e/BootIntroDriver.h"
#include "engine/core/World.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/MasterControl.h"
#include "support/LevelLaunch.h"

namespace testing_support {

// The running level's MasterControl, or none when the level, the card or the turn loop never came.
inline game::MasterControl* StartLevel(const std::string& levelResource, const std::function<void()>& step,
                                      const std::string& scene = "Puzzle") {
    auto until = [&](const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    };
    if (!PlayLevel(levelResource, scene)) return nullptr;
    BootIntroDriver pointer(step);
    bool opened = until(
        [] {
            auto* card = engine::World::Current().FindObjectOfType<game::UITransitionGameBeginsTokens>();
            if (card && card->isActivated()) card->displaySeconds = 600;
            return card && card->currentState() == game::UITransition::State::On && card->acceptsClick();
        },
        10000);
    if (!opened) return nullptr;
    auto* card = engine::World::Current().FindObjectOfType<game::UITransitionGameBeginsTokens>();
    pointer.Click(BootIntroDriver::CentreOf(card->continueButton.get()));
    if (!until(
            [] {
                return game::MasterControl::instance() && game::MasterControl::instance()->turnLoopRunning();
            },
            64 * 60))
        return nullptr;
    return game::MasterControl::instance();
}

}  // namespace testing_support
