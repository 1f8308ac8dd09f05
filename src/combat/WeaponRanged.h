// WeaponRanged: the ranged-weapon kind: each attack fires a projectile from a pool the weapon owns.
#pragma once

#include <vector>

#include "combat/Weapon.h"
#include "engine/core/Math.h"

namespace game {

class Projectile;

class WeaponRanged : public Weapon {
public:
    engine::Ref<Projectile> weaponProjectileTemplate;  // the first member of the pool
    std::vector<engine::Ref<Projectile>> weaponProjectiles;

    void Init(CharacterStateControl* owner) override;
    void CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                             const std::string& damageUIPrefix) override;
    std::string GetWeaponType() override { return "RANGE"; }
    std::string GetWeaponRangeText() override;
    // A free projectile of the pool, or a new copy of the template when all are flying.
    Projectile* GetProjectile();
    bool AllProjectilesComplete() const;

private:
    // Where a shot starts when the weapon has no muzzle anchor.
    engine::Vec3 MuzzlePosition() const;
};

}  // namespace game
