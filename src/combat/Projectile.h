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
    // The reflection budget of a bounce's flight.
    static constexpr int kRicochetReflections = 6;
    engine::Ref<CharacterStateControl> sourceCharacter;
    engine::Ref<CharacterStateControl> targetCharacter;
    int damage = 0;
    std::string damageUIPrefix;
    int reflectionsRemaining = 0;
    bool isRicochetBullet = false;
    // The characters still to be hit by bounces, the next first; each bounce flies from the one hit last.
    std::vector<engine::Ref<CharacterStateControl>> ricochetTargets;
    // Status effects the next hit carries; cleared once it lands.
    std::vector<PersistentEffectSetupData> effectsOnHit;

    // Flies after `delay` seconds and lands its damage on the target through the target's damage routine.
    virtual void Launch(CharacterStateControl* source, CharacterStateControl* target, int a_damage,
                        const std::string& uiPrefix, float delay, int maxReflections);
    bool isInFlight() const { return inFlight; }
    // The bounce list becomes this one target.
    void RegisterRichochetTarget(CharacterStateControl* target);
    // The next bounce's target, or none.
    CharacterStateControl* GetRicochetTarget() const;

protected:
    virtual engine::Routine Fly(float delay);
    bool inFlight = false;
};

class ProjectileLaser : public Projectile {};

}  // namespace game
