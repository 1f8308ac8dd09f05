// PowerCoreStateControl: the reactor core standing on the board of the power-core level; shielded (no blow
// hurts it and the heroes do not aim at it) until the objective exposes it.
#pragma once

#include "enemies/DestructibleBarrierStateControl.h"

namespace game {

class PowerCoreStateControl : public DestructibleBarrierStateControl {
public:
    // Makes the core a target hostile to the players.
    void SetAsHostile() { hostile = true; }
    bool isHostileTarget() const { return hostile; }

    using DestructibleBarrierStateControl::ReceiveDamage;
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  DamageOptions options) override;

private:
    bool hostile = false;
};

}  // namespace game
