// SpecialSupportPowers: the powers that help one chosen character: full heal, regeneration, haste, awaken,
// and the activate, search and gather powers that only play the caster's power animation.
#pragma once

#include "powers/SpecialPowerSelectUnit.h"

namespace game {

// Restores the target to its current maximum health.
class SpecialFullHeal : public SpecialPowerSelectUnit {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDetailedDamageString() override;
    // Never the crates (zeridid box, justice crate, gem crate), whatever the template allows.
    bool IsValidTarget(CharacterStateControl* candidate) override;
    engine::Routine PowerAction() override;
};

// Gives the target the regeneration effect for its default duration.
class SpecialRegen : public SpecialPowerSelectUnit {
public:
    SpecialRegen() { powerRange = 1; }
    std::string GetPowerName() override;
    std::string GetDescription() override;
    engine::Routine PowerAction() override;
};

// One more action in each of the target's next three turns.
class SpecialHaste : public SpecialPowerSelectUnit {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;
    std::string GetDurationString() override;
    // Only a target allowed at most 2 actions a turn.
    bool IsValidTarget(CharacterStateControl* candidate) override;
    engine::Routine PowerAction() override;
};

// Wakes the target and gives it one more action until its next turn is over.
class SpecialAwaken : public SpecialPowerSelectUnit {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;
    engine::Routine PowerAction() override;
};

// The three stand-ins: paid and animated, they change nothing.
class SpecialPlaceholderPower : public SpecialPowerSelectUnit {
public:
    engine::Routine PowerAction() override;
};

class SpecialActivate : public SpecialPlaceholderPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
};

class SpecialSearch : public SpecialPlaceholderPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
};

class SpecialGather : public SpecialPlaceholderPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
};

}  // namespace game
