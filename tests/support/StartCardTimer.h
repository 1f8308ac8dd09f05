// StartCardTimer: lets the start card of a loaded level close by itself, for tests that play past it
// without being about it (a player's card waits for a click).
#pragma once

#include "engine/core/World.h"
#include "hud/UITransitionGameBeginsTokens.h"

namespace testing_support {

inline void LetTheStartCardCloseItself(float seconds = 2.0f) {
    auto* card = engine::World::Current().FindObjectOfType<game::UITransitionGameBeginsTokens>();
    if (card && card->displaySeconds < 0) card->displaySeconds = seconds;
}

}  // namespace testing_support
