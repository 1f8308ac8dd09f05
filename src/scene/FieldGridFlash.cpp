// FieldGridFlash: the timed flash.
#include "scene/FieldGridFlash.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void FieldGridFlash::Activate(float time) {
    if (running.IsRunning()) StopRoutine(running);
    if (!gameObject()->activeInHierarchy()) return;
    running = StartRoutine(Flash(time));
}

engine::Routine FieldGridFlash::Flash(float time) {
    flashing = true;
    co_await engine::WaitSeconds{time};
    flashing = false;
}

VQZ_COMPONENT(FieldGridFlash, engine::Component) {}

}  // namespace game
