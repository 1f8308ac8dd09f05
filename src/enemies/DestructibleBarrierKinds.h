// The destructible board objects that add little to the base: generator, zeridid box, power-core weak
// spot, life-support unit and explosive barrel.
#pragma once

#include "enemies/DestructibleBarrierStateControl.h"

namespace game {

// Only its template and character type set it apart.
class GeneratorStateControl : public DestructibleBarrierStateControl {};

// Player characters fight it; ordinary enemies leave it be.
class DestructibleZerididBoxStateControl : public DestructibleBarrierStateControl {
public:
    bool IsHostile(CharacterStateControl* other) override;
};

// Its tile takes no spawns and no collectibles once it is broken.
class PowerCoreWeakSpotStateControl : public DestructibleBarrierStateControl {
public:
    using DestructibleBarrierStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
};

// Heals every player character when it is broken.
class DestructibleLifeSupportControl : public DestructibleBarrierStateControl {
public:
    int healPlayersOnDestruction = 0;

    void Init(FieldElement* spawnFieldElement) override;
    using DestructibleBarrierStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
};

// Turns the collectibles around it to zeridid half a second after it blows.
class ExplosiveBarrelStateControl : public DestructibleBarrierStateControl {
public:
    static constexpr float kZerididDelaySeconds = 0.5f;
    int zerididBlastRadius = 1;

    using DestructibleBarrierStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;

private:
    engine::Routine DeathRoutine(engine::Ref<FieldElement> centre);
};

}  // namespace game
