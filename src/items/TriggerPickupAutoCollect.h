// TriggerPickupAutoCollect: the trail that follows a harvested pickup on its flight into the character.
#pragma once

#include "board/triggers/TriggerStandard.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class Pickup;

class TriggerPickupAutoCollect : public TriggerStandard {
public:
    TriggerPickupAutoCollect() { getChildTargets = true; }

    using TriggerStandard::Activate;
    // Plays at the pickup and follows it from the next frame on while it is active, then switches off.
    void Activate(Pickup* pickup);

private:
    engine::Routine AttachToPickup(engine::Ref<Pickup> pickup);
};

}  // namespace game
