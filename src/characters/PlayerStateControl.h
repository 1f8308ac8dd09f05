// PlayerStateControl: the logic half of a player character: which character it is, its statistics from
// the save or its template, its powers, the evaluate phase driven by the player's input (a dragged path, a
// click on a hostile in range, a power, the end of the turn or waiting), the path step rule, and the
// CharacterInfo snapshot the save stores.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "characters/CharacterStateControl.h"
#include "characters/SelectionControl.h"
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
    // The callback ends the turn.
    using EndTurnOffered = engine::Event<PlayerStateControl*, std::function<void()>>;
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
    // The player may end the turn now: the HUD offers its end-turn button, or the wait button while the
    // player may still wait.
    EndTurnOffered endTurnOfferedEvents;
    // An action has been paid for, so waiting is no longer offered.
    CharacterEvent waitWithdrawnEvents;
    bool hasPowerSwapToken = false;
    PowerUsed powerUsedEvents;
    bool hasMadeActionThisTurn = false;
    EvaluateTurnInputState currInputState = EvaluateTurnInputState::Inactive;
    engine::Ref<SelectionControl> selectionControlRef;
    engine::Ref<FieldElement> attackThisFieldElement;
    engine::Ref<CharacterView> attackThisCharacter;

    void Init(FieldElement* spawnFieldElement) override;
    // Copies statistics and perks from a snapshot and equips its weapon.
    void ApplyStats(const CharacterInfo& info, bool fullHealth);
    std::optional<CharacterInfo> GetCharacterInfo() override;
    bool IsHostile(CharacterStateControl* other) override;

    // ---- The player's turn (PlayerStateControlTurn.cpp) ----
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    engine::Routine MovementPhaseCoroutine() override;
    engine::Routine EndPhaseCoroutine() override;
    bool ActivateSpecialPower(SpecialPower* power) override;
    void SetCharacterFieldElement(FieldElement* fieldElement) override;
    // Turns the model to face the nearest hostile, or a fixed point when there is none.
    engine::Routine Reorient();
    void EndTurnClicked();
    void SpecialPowerCostPaid();
    void SetDisablePlayerInput(bool disabled);

    // ---- Path selection and clicks (PlayerStateControlInput.cpp) ----
    // Takes the selection (and its pointer tracker) of this object, adding both when the template has none;
    // part of the set-up.
    void SetupSelection();
    // The path step rule: may the candidate follow the path's last tile?
    bool HandleValidateNewSelection(const std::vector<FieldElement*>& currSelection,
                                    FieldElement* newSelection);
    ValidateNewSelection GetSelectionValidationDelegate();
    void HandleSelectionAcquired(const std::vector<FieldElement*>& selection);
    void HandleSelectionUpdatedEvent(const std::vector<FieldElement*>& newSelection);
    void HandleElementClickedEvent(FieldElement* elementClicked);
    // The tile the target tracker follows: the end of the path being dragged, else the character's own.
    FieldElement* GetElementForTracker() const;
    int CalculateCurrSelectionAttackStrength() const;
    bool GetIsOnLastActionPoint() const;

    // ---- Collected tiles, reported to the level ----
    void HealthCollected(Collectible* collectible) override;
    void SpecialCollected(Collectible* collectible) override;
    void MeleeCollected(Collectible* collectible) override;
    void RangedCollected(Collectible* collectible) override;
    void ZerididCollected(Collectible* collectible) override;

    bool HasMadeAnAction() const { return hasMadeActionThisTurn; }
    EvaluateTurnInputState GetCurrentInputState() const { return currInputState; }
    const std::string& DefaultPower(int slot) const;
    // The wait action: the evaluate phase ends without ending the turn, which is taken again later.
    void HandleWaitTurn();

private:
    void EquipWeaponByName(const std::string& weaponName);
    void ArmInput();
    void DisableSelection();
};

}  // namespace game
