// WeaponRangedKinds: the enemies' and Seven's variations of the projectile-firing weapon: splash shots,
// burning shots, reduced damage against outsiders, turret firing sequences and the path bonuses.
#pragma once

#include <vector>

#include "combat/WeaponRanged.h"
#include "engine/core/Routine.h"

namespace game {

class FieldElement;

// After the main shot every other character in the 3 x 3 square around the target takes a splash shot.
class WeaponGhostGunner : public WeaponRanged {
public:
    int splashDamage = 5;
    void CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                             const std::string& damageUIPrefix) override;
};

// Its shot sets the target on fire; its visual hangs at the avatar's attack anchor.
class WeaponGhostLieutenantRanged : public WeaponRanged {
public:
    void CreateRenderObject() override;
    void CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                             const std::string& damageUIPrefix) override;
};

// Outsiders shrug its shots off: they take 1.
class WeaponGobbler : public WeaponRanged {
public:
    void CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                             const std::string& damageUIPrefix) override;
};

class WeaponInitiateConfessor : public WeaponRanged {};
class WeaponRangedHunter : public WeaponRanged {};

// Its visual comes alive once the wielder has spawned.
class WeaponJackalBomber : public WeaponRanged {
public:
    void CharacterSpawnComplete() override;
};

// Seven's focus: only Seven's avatar can carry its visual.
class WeaponRangedPsyker : public WeaponRanged {
public:
    void CreateRenderObject() override;
    float CalculateBaseBonusInPath(const std::vector<FieldElement*>& path) const;
};

class WeaponRangedZombie : public WeaponRanged {
public:
    float CalculateBaseBonusInPath(const std::vector<FieldElement*>& path) const;
};

// A turret sights with its laser, then fires from its gun.
class WeaponRangedTurret : public WeaponRanged {
public:
    void CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                             const std::string& damageUIPrefix) override;

private:
    engine::Routine PlayTurretFX(engine::Ref<CharacterStateControl> targetCharacter, int damage,
                                 std::string damageUIPrefix);
};

// A flame turret sights and flames; its own behaviour deals the damage.
class WeaponRangedTurretFlamer : public WeaponRanged {
public:
    void CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                             const std::string& damageUIPrefix) override;

private:
    engine::Routine PlayTurretFX();
};

}  // namespace game
