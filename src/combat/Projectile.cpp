// Projectile: registration of the shot kinds.
#include "combat/Projectile.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(Projectile, engine::Component) {}
VQZ_COMPONENT(ProjectileLaser, game::Projectile) {}

}  // namespace game
