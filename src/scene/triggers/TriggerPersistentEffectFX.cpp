// TriggerPersistentEffectFX: attach and start; TriggerTileDrainFX: registration.
#include "scene/triggers/TriggerPersistentEffectFX.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "scene/triggers/TriggerTileDrainFX.h"

namespace game {

// Puts the effect at the given object's origin by reparenting it and zeroing its local position,
// then runs the base activation; with a null parent it starts wherever it already is.
void TriggerPersistentEffectFX::Activate(engine::SceneObject* parentToObject) {
    if (parentToObject) {
        transform().SetParent(parentToObject, false);
        transform().localPosition = engine::Vec3{};
    }
    TriggerStandard::Activate();
}

VQZ_COMPONENT(TriggerPersistentEffectFX, game::TriggerStandard) {}

VQZ_COMPONENT(TriggerTileDrainFX, game::TriggerStandard) {}

}  // namespace game
