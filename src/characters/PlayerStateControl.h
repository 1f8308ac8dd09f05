// PlayerStateControl: the logic half of a player character: which character it is, its statistics from
// the save or its template, its powers, and the CharacterInfo snapshot the save stores.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/CharacterStateControl.h"
#include "engine/content/Enum.h"

namespace game {

class SpecialPower;

namespace player_detail {
VQZ_ENUM(EvaluateTurnInputState, Inactive = 0, WaitingForInput = 1, AttackReceived = 2, MovementReceived = 3)
}

class PlayerStateControl : public CharacterStateControl {
public:
    using EvaluateTurnInputState = player_detail::EvaluateTurnInputState;
    using PowerUsed = engine::Event<PlayerStateControl*, SpecialPower*>;
    static constexpr const char* kWeaponFolder = "Prefabs/WeaponObjects/";
    // Servitor and Prime get this on top of the Easy bonuses when they keep their template's statistics.
    static constexpr int kEasyGuestHealthBonus = 30;

    PlayerType playerType = PlayerType::Undefined;
    std::string playerClassName;
    bool usePrefabStatsOnly = false;
    int BaseMaxHealth = 0;
    std::string defaultPower0, defaultPower1, defaultPower2, defaultPower3;  // melee, ranged, heart, will
    std::string defaultPowerJustice;
    bool debugUsePrefabWeaponIfNoneSpecified = true;
    bool debugForceUseExistingWeapon = false;
    CharacterEvent waitingForInputEvents;
    bool hasPowerSwapToken = false;
    PowerUsed powerUsedEvents;
    bool hasMadeActionThisTurn = false;
    EvaluateTurnInputState currInputState = EvaluateTurnInputState::Inactive;

    void Init(FieldElement* spawnFieldElement) override;
    // Copies statistics and perks from a snapshot and equips its weapon.
    void ApplyStats(const CharacterInfo& info, bool fullHealth);
    std::optional<CharacterInfo> GetCharacterInfo() override;
    bool IsHostile(CharacterStateControl* other) override;

    bool HasMadeAnAction() const { return hasMadeActionThisTurn; }
    EvaluateTurnInputState GetCurrentInputState() const { return currInputState; }
    const std::string& DefaultPower(int slot) const;
    // The wait action: the evaluate phase ends without ending the turn, which is taken again later.
    void HandleWaitTurn();

private:
    void EquipWeaponByName(const std::string& weaponName);
};

}  // namespace game
