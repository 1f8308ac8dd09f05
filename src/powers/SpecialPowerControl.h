// SpecialPowerControl: a player character's five power slots (0 hand, 1 eye, 2 heart, 3 mind, 4 justice),
// filled at the start of a level from the save, the level's power loadout or the template's defaults; the
// lookups of its powers, a power swap in the middle of a level and its cost, and charging every colour power
// at once. The charging of one power from tiles and coins is the power's own.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterStateControl;
class LevelSpecificPowersForPlayer;
class PlayerStateControl;
class SpecialPower;

class SpecialPowerControl : public engine::Component {
public:
    static constexpr int kSlotCount = 5;
    static constexpr int kJusticeSlot = 4;
    static constexpr const char* kBurningSoulPowerID = "SpecialBurningSoul";

    // Any slot may be empty.
    std::vector<engine::Ref<SpecialPower>> specialPowers = std::vector<engine::Ref<SpecialPower>>(kSlotCount);
    // Template fields for testing; nothing reads them.
    std::string debugSpecialPower0, debugSpecialPower1, debugSpecialPower2, debugSpecialPower3,
        debugSpecialPowerJustice;

    // Fills the slots of a player; a character that is not a player gets five empty slots.
    virtual void InstantiatePowers(CharacterStateControl* owner);
    void InstantiatePowers(PlayerStateControl* player, LevelSpecificPowersForPlayer* loadout);
    void InstantiateDefaultPowers(PlayerStateControl* player);
    // One slot from the save; an empty or unusable saved name leaves the slot as it is.
    void InstantiatePowerIndex(PlayerStateControl* player, int slot);
    // A power made from its template under the holder, named as its template; none when the path is empty,
    // the template is missing or holds no power.
    SpecialPower* InstantiatePowerObject(const std::string& resourcePath);
    // Initialises every slot that holds a power, slot 0 first.
    void Init(CharacterStateControl* owner);
    // After the power selection closes: the colour slots whose saved power differs get it, charged as a
    // fresh power; the justice slot is never swapped.
    void CheckForSwappedPowers(PlayerStateControl* player);
    // Every colour power charged to its cost; the justice power keeps its charge.
    void ChargeAllPowers();
    bool HasPower(const std::string& powerID) const;
    bool HasPower(const SpecialPower* specialPower) const;
    SpecialPower* GetPower(const std::string& powerID) const;
    // A swap costs one charge of a partly charged justice power, nothing otherwise.
    void PayHotswapCost();
    static std::string PowerIDToResource(const std::string& id);
    bool IsBurningSoulActive() const;

private:
    // The template path of a power name: the catalogue's folder and the name. Names come from saves, so
    // only plain names are accepted; anything else is logged and leaves the slot empty.
    std::string PowerPath(const std::string& name, const char* where) const;
    void FillSlot(int slot, const std::string& resourcePath);
    void ClearSlots();
};

}  // namespace game
