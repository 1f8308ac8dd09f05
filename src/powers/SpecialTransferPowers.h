// SpecialTransferPowers: the powers that hand something of the caster's to an ally: its attack score
// (transfer energy) or its health, one point at a time (transfusion).
#pragma once

#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class TriggerStandard;

class SpecialTransferEnergy : public SpecialPowerSelectUnit {
public:
    engine::Ref<TriggerStandard> vfx;        // the ball that flies to the ally
    engine::Ref<TriggerStandard> impactFX;   // fired where it lands
    engine::Ref<TriggerStandard> impactFX2;  // a second hit effect; may be absent

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    // Another player character that powers can reach.
    bool IsValidTarget(CharacterStateControl* characterState) override;
    engine::Routine PowerAction() override;
    // Flies the ball from the caster's weapon to the target's attack point in one second, then the hits.
    engine::Routine MoveEnergyBall(engine::Ref<CharacterStateControl> target);
};

class SpecialTransfusion : public SpecialPowerSelectUnit {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    engine::Routine PowerAction() override;
};

}  // namespace game
