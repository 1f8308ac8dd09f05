// DestructibleBarrierStateControl: the logic of a destructible board object and the base of that family.
#pragma once

#include "characters/CharacterStateControl.h"

namespace game {

class DestructibleBarrierStateControl : public CharacterStateControl {
public:
    // The object belongs to the enemies' side.
    bool enemyOwned = false;
    // Powers may target it.
    bool isPowerTarget = true;

    void Init(FieldElement* spawnFieldElement) override;
    // A board object takes no side: it is nobody's enemy by its own choice.
    bool IsHostile(CharacterStateControl* other) override { return false; }

    bool volumeDamageApplied() const { return volumeDamageFlag; }
    bool difficultyIsEasy() const { return isEasy; }

private:
    bool volumeDamageFlag = false;
    bool isEasy = false;
};

}  // namespace game
