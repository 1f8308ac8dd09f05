// Registration of the target base.
#include "board/triggers/Target.h"

#include "engine/content/Reflection.h"

using game::Target;

VQZ_COMPONENT(Target, engine::Component) {}
