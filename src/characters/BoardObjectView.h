// BoardObjectView: what the logic of a board object tells its avatar beyond what every character view
// hears: the gem crate's colour, the mine's ready-to-blow look, the ward's appear effect and its reaction to
// an intruder. avatars/DestructibleBarrier implements it; each kind answers the calls that concern it.
#pragma once

#include "board/GemColour.h"

namespace game {

class BoardObjectView {
public:
    virtual ~BoardObjectView() = default;
    virtual void SetColour(GemColour colour) {}
    virtual void SetReadyToBlow() {}
    // Plays the ward's appearing; the fancy part is skipped for wards that came with the board.
    virtual void Appear(bool suppressAppearFX) {}
    virtual void MutantEnteredEffector() {}
};

}  // namespace game
