// BetterOutlineGeneric: the outline effect of the game's UI graphics, of the shadow-effect family; the
// outline-colour button recolours it on hover and press.
#pragma once

#include "engine/ui/Outline.h"

namespace game {

class BetterOutlineGeneric : public engine::Outline {};

}  // namespace game
