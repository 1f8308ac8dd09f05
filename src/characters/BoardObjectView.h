// BoardObjectView: what the logic of a board object tells its avatar beyond what every character view
// hears: the gem crate's colour, the mine's ready-to-blow look, the ward's appear effect and its reaction to
// an intruder, and where the power core's shared bar hangs.
// avatars/DestructibleBarrier implements it; each kind answers the calls that concern it.
#pragma once

#include "board/GemColour.h"
#include "engine/core/Math.h"

namespace game {

class BoardObjectView {
public:
    virtual ~BoardObjectView() = default;
    virtual void SetColour(GemColour colour) {}
    virtual void SetReadyToBlow() {}
    // Plays the ward's appearing; the fancy part is skipped for wards that came with the board.
    virtual void Appear(bool suppressAppearFX) {}
    virtual void MutantEnteredEffector() {}
    // Moves the anchor of the health bar to a point of the world.
    virtual void PlaceHealthBarAnchor(engine::Vec3 worldPoint) {}
};

}  // namespace game
