// SpecialHeal: heals a chosen character by a multiple of one of the owner's statistics.
#pragma once

#include "board/Enumerations.h"
#include "engine/content/Enum.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

namespace special_heal_detail {
VQZ_ENUM(PowerNameOptions, Heal = 0, HealBeta = 1)
}

class SpecialHeal : public SpecialPowerSelectUnit {
public:
    using PowerNameOptions = special_heal_detail::PowerNameOptions;

    CharacterStat scaledByStat = CharacterStat::Vitality;
    float healScalar = 0.0f;  // heal = this × the statistic
    PowerNameOptions powerName = PowerNameOptions::Heal;

    // healScalar × the owner's statistic, rounded half to even; 0 without an owner.
    int GetHealAmount() const;

    std::string GetPowerName() override;
    // "Power/Desc/Heal" with "@" the statistic's name and "#" the scalar.
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    // Never the crates (zeridid box, justice crate, gem crate), whatever the template allows.
    bool IsValidTarget(CharacterStateControl* candidate) override;
    engine::Routine PowerAction() override;
};

}  // namespace game
