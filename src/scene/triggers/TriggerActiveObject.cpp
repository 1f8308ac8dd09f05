// Registration of the active-character marker.
#include "scene/triggers/TriggerActiveObject.h"

#include "engine/content/Reflection.h"

using game::TriggerActiveObject;

VQZ_COMPONENT(TriggerActiveObject, game::TriggerStandard) {}
