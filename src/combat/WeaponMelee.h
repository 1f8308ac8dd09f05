// WeaponMelee: the weapon of characters that strike an adjacent target; the damage lands after the impact
// delay through the target's damage routine.
#pragma once

#include "combat/Weapon.h"

namespace game {

class WeaponMelee : public Weapon {
public:
    void CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                             const std::string& damageUIPrefix) override;
    std::string GetWeaponType() override { return "Melee 1"; }
};

}  // namespace game
