// TargetedPowerSteps: the opening and the flash that many powers aimed at one character share.
#pragma once

#include "board/Enumerations.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "powers/RaceScaling.h"

namespace game {

class CharacterStateControl;
class SpecialPowerSelectUnit;

// The caster turns to its target (not when it is its own target) and shows its power effect, with the
// activation animation or without.
void FaceTargetAndShowPowerFX(CharacterStateControl* caster, CharacterStateControl* target, bool animate);
// Moves the level's health flash to the character's model and fires it; nothing without a level flash.
void FlashHealthAt(CharacterStateControl* character);
// The opening most of them share: a quarter second, the caster turns (when `face`) and shows its power
// effect, half a second. `stillThere` is false when the power, the caster or the target went meanwhile.
engine::Routine OpenOnTarget(engine::Ref<SpecialPowerSelectUnit> power,
                             engine::Ref<CharacterStateControl> caster,
                             engine::Ref<CharacterStateControl> target, bool face, bool animate,
                             bool& stillThere);

}  // namespace game
