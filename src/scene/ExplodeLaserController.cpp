// ExplodeLaserController: remembers the target; the avatar and effect presentation builds on it.
#include "scene/ExplodeLaserController.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"

namespace game {

void ExplodeLaserController::Activate(engine::Vec3, CharacterStateControl* killed) {
    target = killed;
}

VQZ_COMPONENT(ExplodeLaserController, engine::Component) {}

}  // namespace game
