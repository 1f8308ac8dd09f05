// TriggerPersistentEffectFX: attach and start; TriggerTileDrainFX: registration.
#include "board/triggers/TriggerPersistentEffectFX.h"

#include "board/triggers/TriggerTileDrainFX.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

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
