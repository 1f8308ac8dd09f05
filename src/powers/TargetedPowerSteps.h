// TargetedPowerSteps: the opening and the flash that many powers aimed at one character share.
#pragma once

namespace game {

class CharacterStateControl;

// The caster turns to its target (not when it is its own target) and shows its power effect, with the
// activation animation or without.
void FaceTargetAndShowPowerFX(CharacterStateControl* caster, CharacterStateControl* target, bool animate);
// Moves the level's health flash to the character's model and fires it; nothing without a level flash.
void FlashHealthAt(CharacterStateControl* character);

}  // namespace game
