// Registration of the active-character marker.
#include "board/triggers/TriggerActiveObject.h"

#include "engine/content/Reflection.h"

using game::TriggerActiveObject;

VQZ_COMPONENT(TriggerActiveObject, game::TriggerStandard) {}
