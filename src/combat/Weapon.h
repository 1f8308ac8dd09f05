// Weapon: a character's weapon: attack strength, reach, the cap of the attack score and its visible object.
// The turn calls its hooks at fixed moments of the owner's turn; the kinds of weapon override them.
#pragma once

#include <string>

#include "characters/PersistentEffectType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/Enumerations.h"

namespace game {

class CharacterStateControl;
class WeaponRender;
struct WeaponInfo;

class Weapon : public engine::Component {
public:
    engine::Ref<CharacterStateControl> characterControl;
    int baseAttackStength = 0;
    int maxDamage = 0;  // cap of the attack score; 0 or less: no cap during movement
    float weaponImpactDelay = 0.0f;
    // The attack state its wielder's avatar plays.
    std::string animatorAttackStateName = "Attack";
    float weaponRange = 1.0f;  // reach in tiles
    engine::Ref<WeaponRender> weaponRender;
    int cost = 0;  // shop price
    int numItemSlots = 0;

    // Called once by the owner's CreateWeapon.
    virtual void Init(CharacterStateControl* owner);
    // Takes the record's name; without a record nothing changes.
    void LoadFromWeaponInfo(const WeaponInfo* info);

    virtual void CharacterSpawnComplete() {}
    virtual void CharacterTurnBegins() {}
    virtual void CharacterMovementInit() {}
    virtual void CharacterMovementCompleted() {}
    virtual void CharacterTurnEnds() {}

    // Repeated calls do nothing.
    void PowerDisplayOn();
    void PowerDisplayOff();
    bool isPowerDisplayOn() const { return powerDisplayShown; }

    // Starts the strike and returns at once; the base shows the weapon's visible object.
    virtual void CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                                     const std::string& damageUIPrefix);

    int GetWeaponAttackStrength() const;
    float GetWeaponCriticalChance() const;
    // Added to the owner's maximum-health bonus when the weapon is set up.
    virtual int GetWeaponHitPointBonus() const { return 0; }
    // Status-effect resistance from the socketed gems: immune when any gem grants immunity to the type,
    // else the sum of their bonuses (0 without gems).
    virtual void GetResistEffectBonus(PersistentEffectType effect, bool& immune,
                                      float& resistanceBonus) const;

private:
    bool powerDisplayShown = false;
};

}  // namespace game
