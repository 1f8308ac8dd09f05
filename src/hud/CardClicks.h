// CardClicks: the click that dismisses a mission card or a reward pop-up: a new press of the primary
// pointer button or, where it counts, of "Submit" or the pad's A. A press held from before the wait never
// counts.
#pragma once

#include "engine/core/Routine.h"

namespace game::card_clicks {

// Any of the counted buttons is down now.
bool Held(bool submitCounts = true);
// One of them went down in this frame.
bool Pressed(bool submitCounts = true);
// Waits while a counted button is held, then until one is pressed, and sets `clicked`.
engine::Routine WaitForFreshPress(bool* clicked, bool submitCounts = true);

}  // namespace game::card_clicks
