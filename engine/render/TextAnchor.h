// TextAnchor: where a block of text sits on its point or in its box. World texts and interface texts both
// read it, so it lives once, beneath both.
#pragma once

#include "engine/content/Enum.h"

namespace engine {

VQZ_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
         LowerCenter, LowerRight)

}  // namespace engine
