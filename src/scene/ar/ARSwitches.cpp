// AR switches: each asks the level whether it runs in AR mode once, when it starts.
#include "scene/ar/ARSwitches.h"

#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void DeactivateWhenAR::Start() {
    LevelSession* session = LevelSession::instance();
    if (session && session->inARMode()) gameObject()->SetActive(false);
}

void DeactivateWhenNonAR::Start() {
    LevelSession* session = LevelSession::instance();
    if (session && !session->inARMode()) gameObject()->SetActive(false);
}

VQZ_COMPONENT(DeactivateWhenAR, engine::Component) {}
VQZ_COMPONENT(DeactivateWhenNonAR, engine::Component) {}
VQZ_COMPONENT(ARAmbientAROnly, engine::Component) {}

}  // namespace game
