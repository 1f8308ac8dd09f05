// Registration of the direction arrows component.
#include "board/GameFieldArrow.h"

#include "engine/content/Reflection.h"

using game::GameFieldArrow;

VQZ_COMPONENT(GameFieldArrow, engine::Component) {}
