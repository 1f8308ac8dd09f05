// FieldElementPickup: registration of the tile's view of its pickups.
#include "board/FieldElementPickup.h"

#include "engine/content/Reflection.h"

using game::FieldElementPickup;

VQZ_COMPONENT(FieldElementPickup, engine::Component) {}
