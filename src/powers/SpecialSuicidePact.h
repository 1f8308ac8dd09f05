// SpecialSuicidePact: drains the chosen character point by point until it dies, while the owner pays a
// quarter of its own health; both counts run down over the two characters.
#pragma once

#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class SpecialSuicidePact : public SpecialPowerSelectUnit {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    engine::Routine PowerAction() override;

    // The owner's health once it has paid: a quarter off (halves to even), never below 1.
    static int GoalHealth(int ownerHealth);
};

}  // namespace game
