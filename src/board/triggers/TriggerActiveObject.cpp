// TriggerActiveObject: showing and hiding the marker's targets, and the grid flash while shown.
#include "board/triggers/TriggerActiveObject.h"

#include "board/triggers/Target.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

// Adds a repeating grid flash to the standard activation. FlashRoutine starts after the base
// Activate because that call stops all routines and would cancel it. Disable and Enable work only
// while isActivated holds: they call the targets directly and switch internalActive, which
// FlashRoutine reads each frame, so hiding pauses the flash while its routine keeps running.
void TriggerActiveObject::Activate() {
    TriggerStandard::Activate();
    if (!gameObject()->activeInHierarchy()) return;
    internalActive = true;
    StartRoutine(FlashRoutine(), "FlashRoutine");
}

void TriggerActiveObject::Disable() {
    if (!isActivated) return;
    internalActive = false;
    std::vector<engine::Ref<Target>> snapshot = targets;
    for (const auto& target : snapshot)
        if (target) target->Deactivate();
}

void TriggerActiveObject::Enable() {
    if (!isActivated) return;
    internalActive = true;
    std::vector<engine::Ref<Target>> snapshot = targets;
    for (const auto& target : snapshot)
        if (target) target->Activate();
}

engine::Routine TriggerActiveObject::FlashRoutine() {
    engine::Ref<TriggerActiveObject> self(this);
    float timer = 2.0f;
    while (self && self->isActivated) {
        if (self->internalActive) {
            timer -= engine::Time::deltaTime();
            if (timer <= 0.0f) {
                timer = 2.0f;
                if (Target* flasher = self->gridFlasher.get()) flasher->Activate();
            }
        } else {
            // Hiding discards the progress made: with 0.3 seconds left, the next flash still comes
            // a full 2 seconds after the marker is shown again.
            timer = 2.0f;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace game

using game::TriggerActiveObject;

VQZ_COMPONENT(TriggerActiveObject, game::TriggerStandard) {
    VQZ_FIELDS(r, gridFlasher);
}
