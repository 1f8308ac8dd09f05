// InputSelection: what the input tracker and the battle gamepad manager ask of the player whose input they
// read: whether a character's avatar is the player's own, where a character stands, and the path selection
// their reports build. The player's selection implements it and installs itself on the tracker; a bare
// tracker (none installed) picks plain tiles only.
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

    // ---- What the battle gamepad manager and its picker ask; a selection without a player answers none
    // and ignores the calls. ----
    // The player's avatar and the tile it stands on.
    virtual FieldElementObject* PlayerAvatar() const { return nullptr; }
    virtual FieldElement* PlayerTile() const { return nullptr; }
    virtual bool SelectionInProgress() const { return false; }
    virtual void SetSelectionInProgress(bool on) {}
    // Empties the path and tells the listeners (updated, ended, acquired, each with the empty path).
    virtual void ClearSelection() {}
    // Appends the tile to the path as it is, without the step rule (the seed on the player's own tile).
    virtual void SeedSelection(FieldElement* tile) {}
    // A tile already in the path cuts the path back to it; another is appended when the step rule allows.
    virtual void ProcessFieldElementGamepadInput(FieldElement* tile, bool deletingFromButton) {}
    // Removes the path's last tile when the path has two or more.
    virtual void RetractLast() {}
    // Acts as a click on the tile.
    virtual void ForceClickOn(FieldElement* tile) {}
};

}  // namespace game
