// TriggerWeaponShoot: the beam and the delayed activation of a shot.
#include "scene/triggers/TriggerWeaponShoot.h"

#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"
#include "scene/triggers/EffectTargets.h"

namespace game {

void TriggerWeaponShoot::Activate(engine::Transform* targetTransform, float shotDelay,
                                  std::function<void()> hitTargetCallback) {
    if (TargetLaserRenderer* beam = lineRenderer.get())
        beam->Activate(transform().position(), targetTransform, shotDelay, std::move(hitTargetCallback));
    TriggerStandard::Activate(shotDelay);
}

}  // namespace game

using game::TriggerWeaponShoot;

VQZ_COMPONENT(TriggerWeaponShoot, game::TriggerStandard) {
    VQZ_FIELDS(r, lineRenderer);
}
