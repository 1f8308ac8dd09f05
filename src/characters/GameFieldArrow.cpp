// Registration of the direction arrows component.
#include "characters/GameFieldArrow.h"

#include "engine/content/Reflection.h"

using game::GameFieldArrow;

VQZ_COMPONENT(GameFieldArrow, engine::Component) {}
