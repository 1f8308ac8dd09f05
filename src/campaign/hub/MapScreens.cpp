// The map's small screens: the new-location effect pool and the map UI root's run-time objects.
#include "campaign/hub/MapScreens.h"

#include "board/triggers/TriggerPool.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace game {

TriggerStandard* UITransitionMap::GetNewLocationFX() {
    TriggerPool* pool = newLocationFXPool.get();
    return pool ? pool->GetTrigger() : nullptr;
}

void UIMasterMap::Awake() {
    for (const auto& object : enableGameObjectsAtRuntime)
        if (object) object->SetActive(true);
}

VQZ_COMPONENT(UITransitionMap, UITransition) {
    VQZ_FIELDS(r, newLocationFXPool);
}

VQZ_COMPONENT(UIMasterMap, engine::Component) {
    VQZ_FIELDS(r, uiCamera, enableGameObjectsAtRuntime);
}

VQZ_COMPONENT(UITransitionWhiteFlash, UITransition) {}

VQZ_COMPONENT(UIHub, UITransitionSequence) {}

VQZ_COMPONENT(UIMapButton, engine::Component) {}

}  // namespace game
