// UIButtonSelectCharacter: an animated button that marks the character-select buttons; it adds nothing.
#pragma once

#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

class UIButtonSelectCharacter : public UIButtonSimpleAnim {};

}  // namespace game
