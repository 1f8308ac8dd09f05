// UIMaster: switching on the run-time UI objects.
#include "hud/UIMaster.h"

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

// Init marks the root initialised before it switches the listed objects on, so code that runs
// during their activation already reads initialised() as true; empty list entries are skipped.
void UIMaster::Init() {
    isInitialised = true;
    for (const auto& object : activateOnInit)
        if (object) object->SetActive(true);
}

void UIMaster::ShowJusticeSymbol() {
    if (TriggerStandard* overlay = justiceSymbolOverlay.get()) overlay->Activate();
}

engine::Vec3 UIMaster::ViewportToUICameraWorldPosition(engine::Vec3 viewport) const {
    const float depth = rootTransform ? rootTransform->transform().localPosition().z : 0.0f;
    const engine::Camera* camera = uiCamera.get();
    // Without a HUD camera x and y come back unconverted: (0.5, 0.5, 9) with the plane at 3 gives
    // (0.5, 0.5, 3).
    return camera ? camera->ViewportToWorldPoint({viewport.x, viewport.y, depth})
                  : engine::Vec3{viewport.x, viewport.y, depth};
}

VQZ_COMPONENT(UIMaster, engine::Component) {
    VQZ_FIELDS(r, activateOnInit, uiCamera, rootTransform, justiceSymbolOverlay);
}

}  // namespace game
