// WeaponMeleeKinds: the enemies' variations of the melee weapon: poisoned, stunning and bleeding blows, the
// collector's shock charge, the slicer's rage and the brutal jackal's knock-back.
#pragma once

#include "combat/WeaponMelee.h"

namespace game {

class FieldElement;
class TriggerStandard;

// They differ from the plain melee weapon only in their template values.
class WeaponGhostHammer : public WeaponMelee {};
class WeaponMeleeBlade : public WeaponMelee {};
class WeaponMeleeMonk : public WeaponMelee {};
class WeaponMeleeWithRange : public WeaponMelee {};

// Its blow throws the target back along the line of the blow over free tiles, bumping whatever stops it.
class WeaponMeleeJackalBrutal : public WeaponMelee {
public:
    static constexpr float knockBackWait = 0.35f;
    static constexpr float slideSpeed = 16.666668f;
    engine::Ref<TriggerStandard> knockedBackTrailFX;
    engine::Ref<TriggerStandard> collisionFX;
    int specialSplashDamage = 10;

    void CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                             const std::string& damageUIPrefix) override;
    engine::Routine KnockBackRoutine(engine::Ref<CharacterStateControl> targetCharacter);

private:
    engine::Routine Slide(engine::Ref<CharacterStateControl> target, engine::Vec3 from, engine::Vec3 to);
};

// A shock charge counted in hits: it stuns, then recharges over roundsBeforeShockRecharge hits.
class WeaponJackalCollector : public WeaponMelee {
public:
    int roundsBeforeShockRecharge = 3;
    engine::Ref<TriggerStandard> stunTrigger;
    int shockRoundsCounter = 0;  // 0: charged

    void Init(CharacterStateControl* owner) override;
    void CharacterSpawnComplete() override;
    engine::Routine ApplyWeaponDamage(engine::Ref<CharacterStateControl> targetCharacter, int damage,
                                      std::string damageUIPrefix) override;
    std::string GetWeaponType() override { return "ElectroKnux"; }
};

class WeaponMeleeJackalElite : public WeaponMelee {
public:
    static constexpr int poisonDamage = 10;
    int poisonDuration = 2;
    bool poisonEnabled = true;
    engine::Routine ApplyWeaponDamage(engine::Ref<CharacterStateControl> targetCharacter, int damage,
                                      std::string damageUIPrefix) override;
    void Decontaminate();
};

class WeaponMeleeZozeziTox : public WeaponMelee {
public:
    int poisonDuration = 5;
    bool poisonEnabled = true;
    engine::Routine ApplyWeaponDamage(engine::Ref<CharacterStateControl> targetCharacter, int damage,
                                      std::string damageUIPrefix) override;
    void Decontaminate() { poisonEnabled = false; }
};

// Always poisons; outsiders take only 1.
class WeaponMeleeGobblerTox : public WeaponMelee {
public:
    int poisonDuration = 5;
    engine::Routine ApplyWeaponDamage(engine::Ref<CharacterStateControl> targetCharacter, int damage,
                                      std::string damageUIPrefix) override;
};

// Stuns by chance: a draw of 1..99 at most chanceToStun.
class WeaponMeleeJusticeServitor : public WeaponMelee {
public:
    float chanceToStun = 0.0f;
    int stunDuration = 1;
    engine::Ref<TriggerStandard> stunTrigger;
    engine::Routine ApplyWeaponDamage(engine::Ref<CharacterStateControl> targetCharacter, int damage,
                                      std::string damageUIPrefix) override;
};

// Raged, it strikes sooner, makes the target bleed and shows a second impact.
class WeaponZombieSlicer : public WeaponMelee {
public:
    float weaponImpactDelayIfRage = 0.2f;
    float secondImactDamageTimeIfRaged = 0.3f;
    engine::Ref<TriggerStandard> ragedSmallFX, ragedBigFX;
    engine::Routine ApplyWeaponDamage(engine::Ref<CharacterStateControl> targetCharacter, int damage,
                                      std::string damageUIPrefix) override;
};

}  // namespace game
