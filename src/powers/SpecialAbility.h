// SpecialAbility: a player character's passive ability, at a level from 0 (off) to 3 bought as a talent.
// The character's attack, its ranged weapon and the damage routine ask it at fixed moments; it never acts
// on its own. The base adds nothing, names no ricochet and never kills outright.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterView;
class CharacterStateControl;

class SpecialAbility : public engine::Component {
public:
    // 0: no effect; levels above 3 act as 3.
    int powerLevel = 0;
    engine::Ref<CharacterStateControl> characterStateControl;

    // The character's set-up, every level, with the stored talent level.
    virtual void Init(CharacterStateControl* owner, int level);
    // The share of the attack value added to an attack on the target's model.
    virtual float CalculateAttackPercentBonus(CharacterView* target);
    // A second enemy the shot at the current target bounces on to, or none.
    virtual CharacterStateControl* GetRicochetTarget(CharacterStateControl* currentTarget);
    // Asked of a blow that lands: true kills outright.
    virtual bool TestForInstantKill(CharacterStateControl* target);
    // A projectile of the owner has hit for that much, before the damage is applied.
    virtual void CharacterInflictedDamage(CharacterStateControl* target, int damageAmount);

    int GetPowerLevel() const { return powerLevel; }
    void DebugSetAbilityLevel(int level) { powerLevel = level; }

protected:
    // The chance or bonus of the level: index 0 for level 1, levels above 3 as 3; none at level 0.
    template <typename T, size_t N>
    T ByLevel(const T (&table)[N]) const {
        int index = powerLevel < 1
                        ? -1
                        : (powerLevel > static_cast<int>(N) ? static_cast<int>(N) - 1 : powerLevel - 1);
        return index < 0 ? T{} : table[index];
    }
};

}  // namespace game
