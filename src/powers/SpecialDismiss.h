// SpecialDismiss: sends the chosen character to a random collectible tile far from where it stood.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class TriggerStandard;

class SpecialDismiss : public SpecialPowerSelectUnit {
public:
    engine::Ref<TriggerStandard> teleportFXOut;  // at the destination
    engine::Ref<TriggerStandard> teleportFXIn;   // at the target before it goes
    std::vector<CharacterType> immuneCharacterTypes;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    // Never a character of an immune type.
    bool IsValidTarget(CharacterStateControl* candidate) override;
    engine::Routine PowerAction() override;
};

}  // namespace game
