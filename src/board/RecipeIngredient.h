// RecipeIngredient: one ingredient of a crafting recipe: shards of one colour.
#pragma once

#include "board/GemColour.h"
#include "engine/content/Reflection.h"

namespace game {

struct RecipeIngredient {
    GemColour color = GemColour::Unknown;
    int amount = 0;  // shards
};

}  // namespace game

VQZ_STRUCT(game::RecipeIngredient, color, amount)
