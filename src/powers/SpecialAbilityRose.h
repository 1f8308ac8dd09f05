// SpecialAbilityRose: Rose strikes harder from behind: a share of the attack value is added when she stands
// behind her target (never against a destructible object).
#pragma once

#include "powers/SpecialAbility.h"

namespace game {

class SpecialAbilityRose : public SpecialAbility {
public:
    // How far behind: the direction from Rose to the target, against the target's facing.
    static constexpr float kBehindDot = 0.2f;

    float CalculateAttackPercentBonus(CharacterView* target) override;
    // The share of the level: 0.1, 0.25, 0.5; none at level 0.
    float CalculateBonus() const;
    // Whether the last attack asked about came from behind (read by an achievement).
    bool GetDidBackstabAttack() const { return didBackstabAttack; }

private:
    bool didBackstabAttack = false;
};

}  // namespace game
