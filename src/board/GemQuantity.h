// GemQuantity: a number of shards of one gem colour, as rewards name them in templates (the field's spelling
// is the stored one).
#pragma once

#include "board/GemColour.h"
#include "engine/content/Reflection.h"

namespace game {

struct GemQuantity {
    int quanity = 0;
    GemColour gemColour = GemColour::Unknown;
};

}  // namespace game

VQZ_STRUCT(game::GemQuantity, quanity, gemColour)
