// TrainControlsStateControl: the controls of the train level; dormant (no damage taken, nothing shown, no
// collectible on their tile) until the level's script makes them vulnerable once the boss is beaten.
#pragma once

#include "enemies/DestructibleBarrierStateControl.h"

namespace game {

class TrainControlsStateControl : public DestructibleBarrierStateControl {
public:
    bool isVulnerable = false;

    void InitAfterGrid() override;
    // Releases the controls: a damageable target that powers may pick.
    void SetVulnerable();
    bool GetVulnerable() const { return isVulnerable; }

    using DestructibleBarrierStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
    using DestructibleBarrierStateControl::ReceiveDamage;
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  DamageOptions options) override;
};

}  // namespace game
