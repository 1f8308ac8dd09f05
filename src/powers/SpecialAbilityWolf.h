// SpecialAbilityWolf: Wolf's shots may bounce on to a second enemy.
#pragma once

#include "powers/SpecialAbility.h"

namespace game {

class SpecialAbilityWolf : public SpecialAbility {
public:
    // With the level's chance (0.1, 0.2, 0.3), one of the other hostiles on the board, chosen at random.
    CharacterStateControl* GetRicochetTarget(CharacterStateControl* currentTarget) override;
};

}  // namespace game
