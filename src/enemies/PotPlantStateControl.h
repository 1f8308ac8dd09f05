// PotPlantStateControl: scenery standing on a tile that no blow can hurt until a level activity makes the
// plants targets for the enemies.
#pragma once

#include "characters/CharacterStateControl.h"

namespace game {

class TriggerStandard;

class PotPlantStateControl : public CharacterStateControl {
public:
    static constexpr int kEasyExtraHealth = 5;

    engine::Ref<TriggerStandard> killedFX;
    bool invincible = true;
    bool enemiesTryToAttack = false;

    float endPhaseDelayTime() const override { return 0.0f; }
    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    using CharacterStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
    using CharacterStateControl::ReceiveDamage;
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  DamageOptions options) override;
    bool IsHostile(CharacterStateControl* other) override { return false; }
};

}  // namespace game
