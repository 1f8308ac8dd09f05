// PowerCoreStateControl: the reactor core standing on the board of the power-core level; shielded (no blow
// hurts it, it shows nothing and the heroes do not aim at it) until the objective exposes it, then one hit
// that deals any damage destroys it.
#pragma once

#include "enemies/DestructibleBarrierStateControl.h"

namespace game {

class PowerCoreStateControl : public DestructibleBarrierStateControl {
public:
    // The floor piece keeps its item marker hidden this long after the core is exposed, while the
    // exposure effects play.
    static constexpr float kShowFloorPieceDelaySeconds = 4.0f;
    // Where the shared bar hangs over the room, whichever core carries it.
    static constexpr engine::Vec3 kHealthBarAnchor{-0.5f, 1.75f, -0.5f};

    bool isHostile = false;
    // Several cores share one health bar: only the first one set up carries it.
    bool showHealthBar = false;

    void InitAfterGrid() override;
    // Releases the core as a target hostile to the players.
    void SetAsHostile();
    bool isHostileTarget() const { return isHostile; }
    // Only a player character, and only once the core is exposed.
    bool IsHostile(CharacterStateControl* other) override;

    using DestructibleBarrierStateControl::ReceiveDamage;
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  DamageOptions options) override;

private:
    engine::Routine DelayShowFloorPiece();
};

}  // namespace game
