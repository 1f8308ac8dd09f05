// WeaponMelee: the strike starts the visual and the weapon's own damage routine.
#include "combat/WeaponMelee.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"

namespace game {

void WeaponMelee::CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                                      const std::string& damageUIPrefix) {
    Weapon::CharacterAttackInit(targetCharacter, damage, damageUIPrefix);
    StartRoutine(
        ApplyWeaponDamage(engine::Ref<CharacterStateControl>(targetCharacter), damage, damageUIPrefix),
        "ApplyWeaponDamage");
}

VQZ_COMPONENT(WeaponMelee, game::Weapon) {}

}  // namespace game
