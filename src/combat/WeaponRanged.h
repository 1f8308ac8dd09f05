// WeaponRanged: the ranged weapons: the shared root, and the kind that fires a projectile from a pool the
// weapon owns on each attack.
#pragma once

#include <functional>
#include <vector>

#include "combat/Weapon.h"
#include "engine/core/Math.h"

namespace game {

class Projectile;

// The root of every weapon that attacks at a distance; the kinds say how.
class WeaponRangedBase : public Weapon {};

class WeaponRanged : public WeaponRangedBase {
public:
    engine::Ref<Projectile> weaponProjectileTemplate;  // the first member of the pool
    std::vector<engine::Ref<Projectile>> weaponProjectiles;

    void Init(CharacterStateControl* owner) override;
    void CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                             const std::string& damageUIPrefix) override;
    // One shot that bounces on through the given targets; the wielder's ability is not asked.
    void CharacterAttackInitWithRicochet(
        CharacterStateControl* targetCharacter, int damage, const std::string& damageUIPrefix,
        const std::vector<engine::Ref<CharacterStateControl>>& ricochetTargets);
    std::string GetWeaponType() override { return "RANGE"; }
    std::string GetWeaponRangeText() override;
    // A free projectile of the pool, or a new copy of the template when all are flying.
    Projectile* GetProjectile();
    bool AllProjectilesComplete() const;

protected:
    // Takes a projectile and launches it at the target from the muzzle; none (logged) when the pool is empty.
    // `beforeLaunch` may queue effects on the projectile first.
    Projectile* FireAt(CharacterStateControl* targetCharacter, int damage, const std::string& damageUIPrefix,
                       const std::function<void(Projectile*)>& beforeLaunch = {});
    // Asks the wielder's ability for a second target the shot bounces on to.
    void OfferTrickShot(Projectile* projectile, CharacterStateControl* targetCharacter);
    // Where a shot starts: the visual's muzzle, else the weapon's attachment, else none.
    engine::SceneObject* MuzzleAnchor() const;
    // Where a shot starts when the weapon has no anchor at all.
    engine::Vec3 MuzzlePosition() const;
};

}  // namespace game
