// Projectile: the flight, reflection back to the shooter, and the hit.
#include "combat/Projectile.h"

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void Projectile::Launch(CharacterStateControl* source, CharacterStateControl* target, int a_damage,
                        const std::string& uiPrefix, float delay, int maxReflections) {
    sourceCharacter = source;
    targetCharacter = target;
    damage = a_damage;
    damageUIPrefix = uiPrefix;
    reflectionsRemaining = maxReflections;
    inFlight = true;
    gameObject()->SetActive(true);
    StartRoutine(Fly(delay), "Fly");
}

void Projectile::RegisterRichochetTarget(CharacterStateControl* target) {
    ricochetTargets.clear();
    if (target) ricochetTargets.emplace_back(target);
}

CharacterStateControl* Projectile::GetRicochetTarget() const {
    return ricochetTargets.empty() ? nullptr : ricochetTargets.front().get();
}

engine::Routine Projectile::Fly(float delay) {
    co_await engine::WaitSeconds{delay};
    while (targetCharacter && targetCharacter->CheckProjectileReflection(this) && reflectionsRemaining > 0) {
        // Turned back: the shot now flies from the reflecting character to the one that fired it.
        --reflectionsRemaining;
        engine::Ref<CharacterStateControl> reflector = targetCharacter;
        targetCharacter = sourceCharacter;
        sourceCharacter = reflector;
        co_await engine::NextFrame{};
    }
    if (CharacterStateControl* target = targetCharacter.get()) {
        engine::Vec3 from = transform().position();
        if (sourceCharacter && sourceCharacter->characterModelRef)
            from = sourceCharacter->characterModelRef->transform().position();
        DamageOptions hit;
        hit.uiPrefex = damageUIPrefix;
        hit.useArmour = true;
        hit.optionalEffects = std::move(effectsOnHit);
        effectsOnHit.clear();
        if (target->gameObject()->activeInHierarchy())
            target->StartRoutine(target->ReceiveDamage(this, from, damage, std::move(hit)), "ReceiveDamage");
    }
    // A bounce: on from the character just hit to the next on the list, with the same damage.
    if (!ricochetTargets.empty() && targetCharacter) {
        engine::Ref<CharacterStateControl> next = ricochetTargets.front();
        ricochetTargets.erase(ricochetTargets.begin());
        if (next) {
            Launch(targetCharacter.get(), next.get(), damage, damageUIPrefix, 0.0f, kRicochetReflections);
            co_return;
        }
    }
    inFlight = false;
    gameObject()->SetActive(false);
}

VQZ_COMPONENT(Projectile, engine::Component) {}
VQZ_COMPONENT(ProjectileLaser, game::Projectile) {}

}  // namespace game
