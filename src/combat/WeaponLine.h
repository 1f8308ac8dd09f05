// WeaponLine: the line weapons: an attack strikes at once every character along the wielder's facing up to
// the first thing that stops it; the flamer also sets the empty tiles it passed on fire.
#pragma once

#include <vector>

#include "combat/WeaponRanged.h"
#include "engine/core/Routine.h"

namespace game {

class FieldElement;

// What the two line weapons share: the walk along the facing and the strikes.
class WeaponRangedLine : public WeaponRangedBase {
public:
    std::string GetWeaponType() override { return "Enemy"; }
    // The characters the line strikes, nearest first; laserWasBlocked tells whether something stopped it.
    virtual std::vector<CharacterStateControl*> CreateAttackTargetList(bool& laserWasBlocked);
    void GetTargetsAlongLine();

protected:
    // The flamer stops at logic gates and burns; the zozezi's beam passes gates.
    virtual bool PassesLogicGates() const { return true; }
    virtual void TilePassed(FieldElement* /*tile*/) {}
};

class WeaponRangedZozezi : public WeaponRangedLine {
public:
    void CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                             const std::string& damageUIPrefix) override;
};

class WeaponRangedFlamer : public WeaponRangedLine {
public:
    static constexpr float igniteDelay = 0.5f;
    static constexpr float igniteInterval = 0.1f;
    static constexpr int fireTurns = 2;
    std::vector<engine::Ref<FieldElement>> fieldElementsToIgnite;

    void CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                             const std::string& damageUIPrefix) override;
    std::vector<CharacterStateControl*> CreateAttackTargetList(bool& laserWasBlocked) override;
    engine::Routine IgniteFieldElements();

protected:
    bool PassesLogicGates() const override { return false; }
    void TilePassed(FieldElement* tile) override;
};

}  // namespace game
