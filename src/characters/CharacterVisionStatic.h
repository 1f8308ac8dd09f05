// CharacterVisionStatic: a range area that a character template may carry instead of the plain one; it
// behaves exactly like it.
#pragma once

#include "characters/CharacterVision.h"

namespace game {

class CharacterVisionStatic : public CharacterVision {};

}  // namespace game
