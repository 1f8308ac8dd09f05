// TriggerActiveObject: the marker under the character whose turn it is. It flashes the grid under it every
// two seconds while shown; dragging a path, or a power asking the player to choose on the board, hides its
// targets (Disable) without ending the activation, and Enable shows them again.
#pragma once

#include <vector>

#include "board/triggers/TriggerStandard.h"
#include "engine/core/Ref.h"

namespace game {

class FieldElement;
class Target;

class TriggerActiveObject : public TriggerStandard {
public:
    using TriggerStandard::Activate;

    // Flashed every two seconds of game time while the marker is shown.
    engine::Ref<Target> gridFlasher;
    bool internalActive = false;

    // Replaces the base's start hook: the marker is only ever activated by the player's turn.
    void Start() override {}
    void Activate() override;
    void Disable();
    void Enable();
    // The selection of the current player: a path drag hides the marker and its end shows it again. The level
    // attaches these to the selection of each player whose turn begins and takes them off when it ends.
    void SelectionBegins() { Disable(); }
    void SelectionComplete(const std::vector<FieldElement*>&) { Enable(); }

private:
    engine::Routine FlashRoutine();
};

}  // namespace game
