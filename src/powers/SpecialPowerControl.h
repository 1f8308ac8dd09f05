// SpecialPowerControl: a character's five power slots (0 melee, 1 ranged, 2 heart, 3 will, 4 justice), filled
// from the save, the level's power loadout or the template's defaults.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterStateControl;
class SpecialPower;

class SpecialPowerControl : public engine::Component {
public:
    static constexpr int kSlotCount = 5;
    static constexpr int kJusticeSlot = 4;

    // Any slot may be empty.
    std::vector<engine::Ref<SpecialPower>> specialPowers = std::vector<engine::Ref<SpecialPower>>(kSlotCount);

    virtual void InstantiatePowers(CharacterStateControl* owner);
    // Initialises every slot that holds a power.
    void Init(CharacterStateControl* owner);
    bool HasPower(const SpecialPower* specialPower) const;

private:
    SpecialPower* CreatePower(const std::string& resourcePath);
};

}  // namespace game
