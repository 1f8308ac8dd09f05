// GemQuantity: a number of shards of one gem colour, as an objective's reward names them.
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
