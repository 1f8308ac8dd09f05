// WeaponRanged: the projectile pool and firing a shot per attack.
#include "combat/WeaponRanged.h"

#include "characters/CharacterStateControl.h"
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
        if (p && !p->isInFlight()) return p.get();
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

bool WeaponRanged::AllProjectilesComplete() const {
    for (const auto& p : weaponProjectiles)
        if (p && p->isInFlight()) return false;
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
    projectile->Launch(characterControl.get(), targetCharacter, damage, damageUIPrefix, weaponImpactDelay,
                       kMaxReflections);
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
