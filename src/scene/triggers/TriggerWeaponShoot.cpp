// TriggerWeaponShoot: the beam and the delayed activation of a shot.
#include "scene/triggers/TriggerWeaponShoot.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "scene/triggers/EffectTargets.h"

namespace game {

// Starts a shot in two parts that share one delay: the beam, drawn from this trigger's position to
// the target, and the base class's own activation. Without a line renderer the beam is skipped and
// hitTargetCallback goes uncalled, but the base activation still runs. Fire takes the same path by
// name, climbing to the root of the hierarchy and searching down from there.
void TriggerWeaponShoot::Activate(engine::Transform* targetTransform, float shotDelay,
                                  std::function<void()> hitTargetCallback) {
    if (TargetLaserRenderer* beam = lineRenderer.get())
        beam->Activate(transform().position(), targetTransform, shotDelay, std::move(hitTargetCallback));
    TriggerStandard::Activate(shotDelay);
}

namespace {
// Goes depth first in child order, so the first object met wins when a name occurs twice; the
// starting object itself is not compared.
engine::SceneObject* FindNamed(engine::SceneObject& under, const std::string& name) {
    for (const auto& owned : under.children()) {
        engine::SceneObject* child = owned.get();
        if (child->name == name) return child;
        if (engine::SceneObject* deeper = FindNamed(*child, name)) return deeper;
    }
    return nullptr;
}
}  // namespace

void TriggerWeaponShoot::Fire(std::string targetName) {
    engine::SceneObject* root = gameObject();
    while (root->parent()) root = root->parent();
    engine::SceneObject* target = FindNamed(*root, targetName);
    if (!target) {
        engine::Log::Warning("{}: there is no '{}' to fire at", gameObject()->name, targetName);
        return;
    }
    Activate(&target->transform(), 0.0f, {});
}

}  // namespace game

using game::TriggerWeaponShoot;

VQZ_COMPONENT(TriggerWeaponShoot, game::TriggerStandard) {
    VQZ_FIELDS(r, lineRenderer);
    r.Operation("Fire", &TriggerWeaponShoot::Fire);
}
