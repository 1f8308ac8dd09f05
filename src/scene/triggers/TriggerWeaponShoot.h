// TriggerWeaponShoot: a weapon's shot: a laser beam from the trigger to the target, and the trigger's own
// targets started with the same delay.
#pragma once

#include <string>

#include <functional>

#include "board/triggers/TriggerStandard.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class TargetLaserRenderer;

class TriggerWeaponShoot : public TriggerStandard {
public:
    using TriggerStandard::Activate;

    engine::Ref<TargetLaserRenderer> lineRenderer;

    void Activate(engine::Transform* targetTransform, float shotDelay,
                  std::function<void()> hitTargetCallback);
    // Fires at once at the object of that name in the trigger's own hierarchy: what an animation event or
    // the scene's wiring calls (nothing in the game's code does). An unknown name is reported and fires
    // nothing.
    void Fire(std::string targetName);
};

}  // namespace game
