// WeaponRanged: the projectile pool and firing a shot per attack.
#include "combat/WeaponRanged.h"

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "combat/Projectile.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialAbility.h"

namespace game {

void WeaponRanged::Init(CharacterStateControl* owner) {
    Weapon::Init(owner);
    weaponProjectiles.clear();
    if (weaponProjectileTemplate) weaponProjectiles.push_back(weaponProjectileTemplate);
}

std::string WeaponRanged::GetWeaponRangeText() {
    return std::to_string(static_cast<int>(weaponRange));
}

Projectile* WeaponRanged::GetProjectile() {
    for (const auto& p : weaponProjectiles)
        if (p && !p->isActive) return p.get();
    if (!weaponProjectileTemplate) return nullptr;
    engine::SceneObject* made = engine::Instantiate(weaponProjectileTemplate->gameObject(),
                                                    weaponProjectileTemplate->gameObject()->parent());
    if (!made) return nullptr;
    made->transform().localPosition = weaponProjectileTemplate->transform().localPosition;
    made->transform().localRotation = weaponProjectileTemplate->transform().localRotation;
    made->transform().localScale = weaponProjectileTemplate->transform().localScale;
    auto* copy = made->GetComponent<Projectile>();
    if (copy) weaponProjectiles.emplace_back(copy);
    return copy;
}

engine::Vec3 WeaponRanged::MuzzlePosition() const {
    if (CharacterStateControl* wielder = characterControl.get(); wielder && wielder->characterModelRef)
        return wielder->characterModelRef->preferredAttackTransform().position();
    return transform().position();
}

bool WeaponRanged::AllProjectilesComplete() const {
    for (const auto& p : weaponProjectiles)
        if (p && p->isActive) return false;
    return true;
}

void WeaponRanged::CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                                       const std::string& damageUIPrefix) {
    Weapon::CharacterAttackInit(targetCharacter, damage, damageUIPrefix);
    Projectile* projectile = GetProjectile();
    if (!projectile) {
        engine::Log::Error("You need to implement the new projectile pattern for this ranged weapon: {}",
                           gameObject()->name);
        return;
    }
    projectile->isRicochetBullet = false;
    projectile->ricochetTargets.clear();
    // From the muzzle when the weapon has one, so a shot fired from a moving hand leaves the hand.
    CharacterStateControl* shooter = characterControl.get();
    if (engine::SceneObject* muzzle = weaponAttachment.get())
        projectile->Activate(muzzle, shooter, targetCharacter, damage, damageUIPrefix, weaponImpactDelay,
                             Projectile::totalReflectionsAllowed);
    else
        projectile->Activate(MuzzlePosition(), shooter, targetCharacter, damage, damageUIPrefix,
                             weaponImpactDelay, Projectile::totalReflectionsAllowed);
    // The wielder's ability may name a second enemy the shot bounces on to.
    CharacterStateControl* wielder = characterControl.get();
    SpecialAbility* ability = wielder ? wielder->specialAbility.get() : nullptr;
    if (CharacterStateControl* bounce = ability ? ability->GetRicochetTarget(targetCharacter) : nullptr) {
        projectile->RegisterRichochetTarget(bounce);
        wielder->ShowBanner(engine::Localization::Get("Combat/TrickShot"));
    }
}

VQZ_COMPONENT(WeaponRanged, game::Weapon) {
    VQZ_FIELDS(r, weaponProjectileTemplate);
}

}  // namespace game
