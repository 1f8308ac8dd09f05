// SpecialAbility: a character's passive ability; the base adds nothing and never kills outright.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterView;
class CharacterStateControl;

class SpecialAbility : public engine::Component {
public:
    // level: 0 to 3, the ability's perk level.
    virtual void Init(CharacterStateControl* owner, int level);
    // Share added to an attack's damage.
    virtual float CalculateAttackPercentBonus(CharacterView* attackThisCharacter);
    virtual bool TestForInstantKill(CharacterStateControl* target);
    virtual void CharacterInflictedDamage(CharacterStateControl* target, int damageAmount);

    CharacterStateControl* owner() const { return ownerCharacter.get(); }
    int level() const { return abilityLevel; }

protected:
    engine::Ref<CharacterStateControl> ownerCharacter;
    int abilityLevel = 0;
};

}  // namespace game
