// SpecialAbilityDoc: Doc's blows may kill outright (the damage routine then deals twice the victim's full
// maximum health), never a character immune to sudden death.
#pragma once

#include "powers/SpecialAbility.h"

namespace game {

class SpecialAbilityDoc : public SpecialAbility {
public:
    // The level's chance: 0.02, 0.04, 0.07.
    bool TestForInstantKill(CharacterStateControl* target) override;
};

}  // namespace game
