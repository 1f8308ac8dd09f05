// InputSelection: what the input tracker asks of the player whose pointer it reads: whether a character's
// avatar is the player's own, where a character stands, and the path selection the tracker's reports build.
// The player's selection implements it and installs itself on the tracker; a bare tracker (none installed)
// picks plain tiles only.
#pragma once

#include <vector>

#include "engine/core/Routine.h"

namespace game {

class FieldElement;
class FieldElementObject;

class InputSelection {
public:
    virtual ~InputSelection() = default;

    // Whether the avatar shows the character the tracker's player moves.
    virtual bool IsOwnCharacter(FieldElementObject* avatar) const = 0;
    // The tile the avatar's character stands on, or none.
    virtual FieldElement* CharacterTile(FieldElementObject* avatar) const = 0;
    // The number of tiles in the path so far, the character's own first.
    virtual int SelectionLength() const = 0;
    // The live tiles of the path so far, the character's own first.
    virtual std::vector<FieldElement*> CurrentSelection() const = 0;
    // The player's step rule: whether the path may take `candidate` after `current`.
    virtual bool AcceptsStep(const std::vector<FieldElement*>& current, FieldElement* candidate) = 0;
    // A gamepad path begins, on the player's own tile.
    virtual void BeginGamepadSelection() = 0;
    // The gamepad path is done; the tracker runs the routine.
    virtual engine::Routine GamepadSelectionDone() = 0;
};

}  // namespace game
