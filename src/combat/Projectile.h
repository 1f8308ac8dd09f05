// Projectile: a shot that carries one attack's damage from its shooter to a target, turned back by a
// reflect effect; and the laser kind that callers test for to tell a laser death.
#pragma once

#include <string>
#include <vector>

#include "combat/PersistentEffectSetupData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterStateControl;

class Projectile : public engine::Component {
public:
    engine::Ref<CharacterStateControl> sourceCharacter;
    engine::Ref<CharacterStateControl> targetCharacter;
    int damage = 0;
    std::string damageUIPrefix;
    int reflectionsRemaining = 0;
    bool isRicochetBullet = false;
    // Status effects the next hit carries; cleared once it lands.
    std::vector<PersistentEffectSetupData> effectsOnHit;

    // Flies after `delay` seconds and lands its damage on the target through the target's damage routine.
    virtual void Launch(CharacterStateControl* source, CharacterStateControl* target, int a_damage,
                        const std::string& uiPrefix, float delay, int maxReflections);
    bool isInFlight() const { return inFlight; }

protected:
    virtual engine::Routine Fly(float delay);
    bool inFlight = false;
};

class ProjectileLaser : public Projectile {};

}  // namespace game
