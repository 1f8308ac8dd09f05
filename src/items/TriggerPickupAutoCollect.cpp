// TriggerPickupAutoCollect: follows its pickup until the pickup is collected.
#include "items/TriggerPickupAutoCollect.h"

#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"
#include "items/Pickup.h"

namespace game {

// Puts the trigger on a pickup, starts the base trigger there and lets a routine carry it along
// each frame until the pickup is gone or inactive. A null pickup starts nothing.
void TriggerPickupAutoCollect::Activate(Pickup* pickup) {
    if (!pickup) return;
    transform().SetPosition(pickup->transform().position());
    TriggerStandard::Activate();
    StartRoutine(AttachToPickup(engine::Ref<Pickup>(pickup)), "AttachToPickup");
}

engine::Routine TriggerPickupAutoCollect::AttachToPickup(engine::Ref<Pickup> pickup) {
    co_await engine::NextFrame{};
    // The Ref is tested again after each wait, because the pickup may be destroyed or switched off
    // between frames.
    while (pickup && pickup->isActive()) {
        transform().SetPosition(pickup->transform().position());
        co_await engine::NextFrame{};
    }
    Deactivate();
}

}  // namespace game

using game::TriggerPickupAutoCollect;

VQZ_COMPONENT(TriggerPickupAutoCollect, game::TriggerStandard) {}
