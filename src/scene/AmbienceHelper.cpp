// AmbienceHelper: the component's fields for scenes and templates.
#include "scene/AmbienceHelper.h"

#include "engine/content/Reflection.h"

using game::AmbienceHelper;

VQZ_COMPONENT(AmbienceHelper, engine::Component) {
    VQZ_FIELDS(r, id, ambience);
}
