// Weapon: set-up on its owner and the attack numbers the character logic reads.
#include "combat/Weapon.h"

#include "characters/CharacterStateControl.h"
#include "combat/WeaponInfo.h"
#include "combat/WeaponRender.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

void Weapon::Init(CharacterStateControl* owner) {
    characterControl = owner;
    if (!weaponRender) weaponRender = GetComponentInChildren<WeaponRender>(true);
    if (!owner) return;
    // The path-selection subscription of player weapons belongs to the selection component's set-up.
    int bonus = GetWeaponHitPointBonus();
    if (bonus != 0) owner->ModifyHealthBonus(bonus);
    owner->UpdateCharacterAttackScore();
}

void Weapon::LoadFromWeaponInfo(const WeaponInfo* info) {
    if (!info) {
        engine::Log::Warning("{}: no weapon record to load from", gameObject()->name);
        return;
    }
    gameObject()->name = info->weaponName;
}

void Weapon::PowerDisplayOn() {
    if (powerDisplayShown) return;
    powerDisplayShown = true;
    if (weaponRender) weaponRender->SetPowerDisplay(true);
}

void Weapon::PowerDisplayOff() {
    if (!powerDisplayShown) return;
    powerDisplayShown = false;
    if (weaponRender) weaponRender->SetPowerDisplay(false);
}

void Weapon::CharacterAttackInit(CharacterStateControl*, int, const std::string&) {
    if (weaponRender) weaponRender->gameObject()->SetActive(true);
}

int Weapon::GetWeaponAttackStrength() const {
    return baseAttackStength;
}

float Weapon::GetWeaponCriticalChance() const {
    return 0.0f;
}

void Weapon::GetResistEffectBonus(PersistentEffectType, bool& immune, float& resistanceBonus) const {
    // The gem sockets add their immunities and bonuses here once weapons carry gems.
    immune = false;
    resistanceBonus = 0.0f;
}

VQZ_COMPONENT(Weapon, engine::Component) {
    VQZ_FIELDS(r, baseAttackStength, maxDamage, weaponImpactDelay, weaponRange, weaponRender, cost,
               numItemSlots);
    VQZ_FIELDS(r, animatorAttackStateName);
}

VQZ_COMPONENT(WeaponRender, engine::Component) {}

}  // namespace game
