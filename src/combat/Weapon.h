// Weapon: a character's weapon: attack strength, reach, the cap of the attack score and its visible object,
// with gem sockets over which the critical chance, hit points, leech, resistances, received-damage
// adjustment, on-hit effects and extra action points are folded on every query. The turn calls its hooks at
// fixed moments of the owner's turn; the kinds of weapon decide how an attack is delivered.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/PersistentEffectType.h"
#include "combat/PersistentEffectSetupData.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharacterStateControl;
class CraftedGem;
class FieldElement;
class WeaponRender;
struct WeaponInfo;

VQZ_ENUM(WeaponClass, Sword = 0, Gun = 1, Gloves = 2, Focus = 3, Other = 4)

class Weapon : public engine::Component {
public:
    std::string weaponName;  // template name under "Prefabs/WeaponObjects/"
    bool isSellable = false;
    std::string weaponLocalizedNameKey;
    std::string weaponSprite;
    std::string weaponRenderResource;  // empty: no visual
    int cost = 0;                      // shop price
    int maxDamage = 0;                 // cap of the attack score; 0 or less: no cap during movement
    std::string animatorAttackStateName = "Attack";
    float weaponImpactDelay = 0.3f;  // seconds from an attack's start to its damage and on-hit effects
    WeaponClass weaponClass = WeaponClass::Other;
    int numDefensiveGemSlots = 0;
    int numOffensiveGemSlots = 0;
    int numItemSlots = 0;
    std::vector<engine::Ref<CraftedGem>> craftedItems;  // socket order; an empty socket is an empty entry
    std::string weaponDescription;
    float weaponRange = 1.0f;  // reach in tiles
    engine::Ref<WeaponRender> weaponRender;
    int baseAttackStength = 0;
    CharacterStat requiredStatType = CharacterStat::Undefined;
    int requiredStatValue = 0;
    engine::Ref<engine::SceneObject> weaponAttachment;
    engine::Ref<CharacterStateControl> characterControl;
    bool powerDisplayOn = false;

    // Called once by the owner's CreateWeapon, or by the player's loading of its saved weapon.
    virtual void Init(CharacterStateControl* owner);
    virtual void CreateRenderObject();
    virtual void CharacterSpawnComplete() {}
    // Grants the extra action points of gems not yet used.
    virtual void CharacterTurnBegins();
    virtual void CharacterMovementInit() {}
    virtual void CharacterMovementCompleted() {}
    virtual void CharacterTurnEnds() {}
    // Repeated calls do nothing.
    virtual void PowerDisplayOn();
    virtual void PowerDisplayOff();
    virtual void PlayerPathUpdated(const std::vector<FieldElement*>& path) {}
    // Starts the strike and returns at once; the base shows the weapon's visible object.
    virtual void CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                                     const std::string& damageUIPrefix);
    // After the impact delay starts the target's damage with this weapon as source.
    virtual engine::Routine ApplyWeaponDamage(engine::Ref<CharacterStateControl> targetCharacter, int damage,
                                              std::string damageUIPrefix);
    virtual std::string GetWeaponType() { return "Melee 1"; }
    virtual std::string GetWeaponDescription();
    virtual std::string GetWeaponRangeText() { return "1"; }
    virtual std::string GetWeaponStatus() { return "OK"; }
    virtual float GetWeaponCriticalChance() const;
    virtual int GetWeaponRating() const { return numDefensiveGemSlots + numOffensiveGemSlots; }
    virtual int GetWeaponAttackStrength() const;
    virtual bool ProvidesExtraActionPoint() const;
    // On-hit effects of the gems; one draw per gem per effect type.
    virtual void AddWeaponStatusEffects(CharacterStateControl* targetCharacter);
    // Immune when any gem grants immunity to the type, else the sum of their bonuses (0 without gems).
    virtual void GetResistEffectBonus(PersistentEffectType effect, bool& immune,
                                      float& resistanceBonus) const;
    virtual int GetHitPointBonus() const;
    virtual float GetLeechBonus(float damageDealt) const;
    // Added to damage the owner receives from a weapon or projectile with a known owner.
    virtual int GetReceivedDamageAdjustment(engine::Component* damageSource, int damage) const;
    // Exactly numItemSlots sockets afterwards.
    virtual void InitGemSlots();

    void ResetWeaponRenderPosition();
    void SetupCustomAttachmentPoint(engine::SceneObject* attachment);
    bool HasSingleUseGem() const;
    CraftedGem* GetRevivalGem() const;
    // Takes the record's name and rebuilds the sockets from its gem ids; without a record nothing changes.
    void LoadFromWeaponInfo(const WeaponInfo* info);
    std::string GetLocalizedName() const;
    bool GetPowerDisplayOn() const { return powerDisplayOn; }
    bool isPowerDisplayOn() const { return powerDisplayOn; }

    // The socketed gems in socket order, skipping empty sockets.
    std::vector<CraftedGem*> SocketedGems() const;

protected:
    // Where the wielder's avatar stands, or the weapon without one.
    engine::Vec3 WielderPosition() const;
    // Starts the target's damage routine with this weapon as source: armour used, everything shown.
    void StrikeTarget(CharacterStateControl* targetCharacter, int damage, std::string damageUIPrefix,
                      std::vector<PersistentEffectSetupData> extraEffects);
};

}  // namespace game
