// EnemyStateControl: the base of every enemy's logic: whom it counts as hostile and its health floor.
#pragma once

#include "characters/CharacterStateControl.h"

namespace game {

class EnemyStateControl : public CharacterStateControl {
public:
    bool useUpAllTurnsWithMovement = false;
    bool evaluatedMovement = false;
    bool flippedHostileLogic = false;
    bool spawnHeartOnDeath = true;
    int minimumHealth = 0;  // damage never takes the enemy below it

    void Init(FieldElement* spawnFieldElement) override;
    bool IsHostile(CharacterStateControl* other) override;
    void ModifyHealth(int amount, bool displayDamageFX) override;
    virtual void OnReachedMinimumHealth() {}
};

}  // namespace game
