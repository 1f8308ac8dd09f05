// Registration of the terrain locator marker.
#include "board/TerrainLocator.h"

#include "engine/content/Reflection.h"

using game::TerrainLocator;

VQZ_COMPONENT(TerrainLocator, engine::Component) {}
