// BattlePadLinks: the registration of the base, so that a scene may name the HUD's side by its own type.
#include "ui/input/BattlePadLinks.h"

#include "engine/content/Reflection.h"

using game::BattlePadLinks;

VQZ_COMPONENT(BattlePadLinks, engine::Component) {}
