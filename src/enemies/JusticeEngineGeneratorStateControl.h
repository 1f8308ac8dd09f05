// JusticeEngineGeneratorStateControl: the justice engine's generator on the terminal level; no attack harms
// it (it tells the level's listener who struck it), and only the hack destroys it, leaving a turret on its
// tile.
#pragma once

#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/core/Ref.h"

namespace game {

class LevelActivityJusticeTerminalAttacked;

class JusticeEngineGeneratorStateControl : public DestructibleBarrierStateControl {
public:
    static constexpr const char* kIndestructibleText = "INDESTRUCTIBLE";
    static constexpr const char* kCloseState = "JusticeEngineGeneratorClose";
    static constexpr float kHitWaitSeconds = 1.0f;
    // The turret's arrival and the generator's disappearance both follow the close by this long.
    static constexpr float kReplaceDelaySeconds = 1.0f;

    engine::Ref<LevelActivityJusticeTerminalAttacked> justiceAttackedActivity;

    void Init(FieldElement* spawnFieldElement) override;
    using DestructibleBarrierStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
    using DestructibleBarrierStateControl::ReceiveDamage;
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  DamageOptions options) override;
    engine::Routine RemoveFromBoard();

private:
    engine::Routine SpawnTurretAfterDelay(engine::Ref<CharacterStateControl> turret);
};

}  // namespace game
