// The colours of gems and shards. Declared at namespace scope so the palette can name it before the gem
// classes exist; the gem class exposes it as Gem::GemColour.
#pragma once

#include "engine/content/Enum.h"

namespace game {

VQZ_ENUM(GemColour, Unknown = 0, Clear = 1, White = 2, Red = 3, Orange = 4, Yellow = 5, Green = 6, Blue = 7,
         Purple = 8, Grey = 9, Black = 10)

}  // namespace game
