// WeaponRanged: the projectile pool and firing a shot per attack.
#include "combat/WeaponRanged.h"

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "combat/Projectile.h"
#include "combat/WeaponRender.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialAbility.h"

namespace game {

// The template itself is the first projectile of the pool, so a weapon that fires one shot at a
// time never needs a copy. Clearing first keeps a repeated Init from listing it twice.
void WeaponRanged::Init(CharacterStateControl* owner) {
    Weapon::Init(owner);
    weaponProjectiles.clear();
    if (weaponProjectileTemplate) weaponProjectiles.push_back(weaponProjectileTemplate);
}

std::string WeaponRanged::GetWeaponRangeText() {
    // The cast drops the fraction, so a range of 4.9 reads "4".
    return std::to_string(static_cast<int>(weaponRange));
}

// Takes the first idle projectile and makes a copy only when all are in flight. A second shot
// fired during the first grows the pool to two, and later shots reuse those.
Projectile* WeaponRanged::GetProjectile() {
    for (const auto& p : weaponProjectiles)
        if (p && !p->isActive) return p.get();
    if (!weaponProjectileTemplate) return nullptr;
    // The copy gets the same parent as the template, which is why the local position, rotation and
    // scale can be carried over unchanged.
    engine::SceneObject* made = engine::Instantiate(weaponProjectileTemplate->gameObject(),
                                                    weaponProjectileTemplate->gameObject()->parent());
    if (!made) return nullptr;
    made->transform().SetLocalPosition(weaponProjectileTemplate->transform().localPosition());
    made->transform().SetLocalRotation(weaponProjectileTemplate->transform().localRotation());
    made->transform().SetLocalScale(weaponProjectileTemplate->transform().localScale());
    auto* copy = made->GetComponent<Projectile>();
    // Only a copy that has a Projectile joins the pool; otherwise null goes back and FireAt
    // reports it.
    if (copy) weaponProjectiles.emplace_back(copy);
    return copy;
}

// May return null, in which case FireAt launches from MuzzlePosition instead.
engine::SceneObject* WeaponRanged::MuzzleAnchor() const {
    if (weaponRender) return weaponRender->weaponMuzzle();
    return weaponAttachment.get();
}

engine::Vec3 WeaponRanged::MuzzlePosition() const {
    if (CharacterStateControl* wielder = characterControl.get(); wielder && wielder->characterModelRef)
        return wielder->characterModelRef->preferredAttackTransform().position();
    return transform().position();
}

bool WeaponRanged::AllProjectilesComplete() const {
    // An empty pool counts as complete.
    for (const auto& p : weaponProjectiles)
        if (p && p->isActive) return false;
    return true;
}

Projectile* WeaponRanged::FireAt(CharacterStateControl* targetCharacter, int damage,
                                 const std::string& damageUIPrefix,
                                 const std::function<void(Projectile*)>& beforeLaunch) {
    Projectile* projectile = GetProjectile();
    if (!projectile) {
        engine::Log::Error("You need to implement the new projectile pattern for this ranged weapon: {}",
                           gameObject()->name);
        return nullptr;
    }
    // Runs after the projectile is chosen and before it is activated, because a reused one still
    // carries the ricochet settings of its last shot.
    if (beforeLaunch) beforeLaunch(projectile);
    // From the muzzle when there is one, so a shot fired from a moving hand leaves the hand.
    CharacterStateControl* shooter = characterControl.get();
    if (engine::SceneObject* muzzle = MuzzleAnchor())
        projectile->Activate(muzzle, shooter, targetCharacter, damage, damageUIPrefix, weaponImpactDelay,
                             Projectile::totalReflectionsAllowed);
    else
        projectile->Activate(MuzzlePosition(), shooter, targetCharacter, damage, damageUIPrefix,
                             weaponImpactDelay, Projectile::totalReflectionsAllowed);
    // Handed back already launched, so callers add ricochet targets to a projectile in flight;
    // null means nothing was fired.
    return projectile;
}

// The projectile must not be null, as it is used untested. A wielder without a special ability, or
// an ability that finds no second target, leaves the shot as it is.
void WeaponRanged::OfferTrickShot(Projectile* projectile, CharacterStateControl* targetCharacter) {
    CharacterStateControl* wielder = characterControl.get();
    SpecialAbility* ability = wielder ? wielder->specialAbility.get() : nullptr;
    // A bounce target can only come from an ability, and that only from a wielder, so the wielder
    // needs no further test inside.
    if (CharacterStateControl* bounce = ability ? ability->GetRicochetTarget(targetCharacter) : nullptr) {
        projectile->RegisterRichochetTarget(bounce);
        wielder->ShowBanner(engine::Localization::Get("Combat/TrickShot"));
    }
}

void WeaponRanged::CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                                       const std::string& damageUIPrefix) {
    Weapon::CharacterAttackInit(targetCharacter, damage, damageUIPrefix);
    // Resets the projectile to a plain shot; a bounce is then offered only if something was
    // launched.
    Projectile* projectile = FireAt(targetCharacter, damage, damageUIPrefix, [](Projectile* p) {
        p->isRicochetBullet = false;
        p->ricochetTargets.clear();
    });
    if (projectile) OfferTrickShot(projectile, targetCharacter);
}

void WeaponRanged::CharacterAttackInitWithRicochet(
    CharacterStateControl* targetCharacter, int damage, const std::string& damageUIPrefix,
    const std::vector<engine::Ref<CharacterStateControl>>& ricochetTargets) {
    Weapon::CharacterAttackInit(targetCharacter, damage, damageUIPrefix);
    // Marks the shot as a ricochet and drops old targets before launch. The new ones come from the
    // caller's list, so OfferTrickShot is not asked here.
    Projectile* projectile = FireAt(targetCharacter, damage, damageUIPrefix, [](Projectile* p) {
        p->isRicochetBullet = true;
        p->ricochetTargets.clear();
    });
    if (projectile && !ricochetTargets.empty()) projectile->RegisterRicochetTargets(ricochetTargets);
}

VQZ_COMPONENT(WeaponRangedBase, game::Weapon) {}

// The template is registered at this level and not on WeaponRangedBase, so the line weapons, which
// derive from that base, carry no projectile field.
VQZ_COMPONENT(WeaponRanged, game::WeaponRangedBase) {
    VQZ_FIELDS(r, weaponProjectileTemplate);
}

}  // namespace game
