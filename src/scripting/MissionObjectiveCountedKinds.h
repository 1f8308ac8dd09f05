// Counted objectives: pickups and tiles collected, a power used (on a kind), every school used, justice
// powers used or avoided, no power or no shield used, chosen heroes in the party, one big hit, sniper
// evasions and escapes from the cold.
#pragma once

#include <string>
#include <vector>

#include "board/SpecialType.h"
#include "scripting/MissionObjective.h"

namespace game {

// Counts pickups of one kind and shows what is missing through pop-ups. Completion is tested in
// the pickup event itself, so it does not have to wait for the end of a turn.
class MissionObjectiveCollectItems : public MissionObjective {
public:
    // The target for currentCount. At 0 the objective is already met on its first check.
    int numberItems = 0;
    PickupType typeofItem = PickupType::Coin;
    int currentCount = 0;

    void Init() override;
    bool CheckIsCompleted() override;
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override;
    std::string GetUIStatusUpdate() override;
    void PickedUpItem(PickupType pickupType) override;
    void CharacterTurnBegins(CharacterStateControl* character) override;
    void NotifyProgress();
};

// Counts collected tiles of one kind. Unlike the pickup count it shows no running updates, just
// one message when the target is met.
class MissionObjectiveCollectTiles : public MissionObjective {
public:
    CollectibleType targetTiles = CollectibleType::Melee;
    int targetNumber = 0;
    int currentNumber = 0;
    bool shownCompleteMessage = false;

    bool CheckIsCompleted() override;
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override;
    void CollectedTile(CollectibleType collectibleType) override;
};

// Counts uses of one power, in one of two forms chosen by onCharacterType: any use, or hits on one
// kind of character.
class MissionObjectivePowerUsed : public MissionObjective {
public:
    // Must be set for the objective to progress; with an empty ID both events log a warning and
    // count nothing.
    std::string powerID;
    int requiredUses = 0;
    // Undefined means any use counts, at the moment its cost is paid. A concrete kind switches the
    // counting to the event that names a target.
    CharacterType onCharacterType = CharacterType::Undefined;
    int currentUses = 0;
    // Display text only. Matching is done by powerID, so a changed or missing name does not affect
    // the count.
    std::string powerName;
    std::string enemyName;

    void Init() override;
    bool CheckIsCompleted() override;
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override;
    void SpecialPowerCostPaid(SpecialPower* power, PlayerStateControl* playerWhoUsedPower) override;
    void SpecialPowerUsedOnTarget(SpecialPower* power, CharacterStateControl* target) override;

private:
    // The names read from the power's template and the enemy kind; a briefing asks before any Init.
    void ReadNames();
};

class MissionObjectiveAllPowerColoursUsed : public MissionObjective {
public:
    // One latch per school, raised when a cost is paid. Completion needs all four together.
    bool usedMelee = false, usedRanged = false, usedHeart = false, usedWill = false;

    bool CheckIsCompleted() override;
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override;
    void SpecialPowerCostPaid(SpecialPower* power, PlayerStateControl* playerWhoUsedPower) override;
    static std::string GetPowerString(SpecialType type);
};

class MissionObjectiveJusticePowersUsed : public MissionObjective {
public:
    bool justicePowerUsed = false;

    bool CheckIsCompleted() override;
    // Leaving the power unused keeps this objective pending; it has no failed state.
    bool CheckIsFailed() override { return false; }
    std::string GetUIMissionName() override;
    // There is no partial progress to report, since a single use takes it from open to done.
    std::string GetUIMissionProgress() override { return pendingString(); }
    void SpecialPowerUsed(SpecialPower* power, PlayerStateControl* playerWhoUsedPower) override;
};

// The three "never use ..." objectives: completed until the forbidden use, failed after it.
class MissionObjectiveForbiddenUse : public MissionObjective {
public:
    // Completion and failure are exact opposites of one flag, so the objective is in one of the
    // two states from the start. It counts as completed before anything has happened and can still
    // be lost later.
    bool CheckIsCompleted() override { return !Used(); }
    bool CheckIsFailed() override { return Used(); }
    std::string GetUIMissionProgress() override { return pendingString(); }
    // The complete text stays the pending one, because a completed state here only means that the
    // forbidden use has not happened so far.
    std::string GetUITextComplete() override { return pendingString(); }

protected:
    // Derived classes must latch this: if it returned to false after a use, the failed objective
    // would count as completed again.
    virtual bool Used() const = 0;
};

class MissionObjectiveNoJusticePowersUsed : public MissionObjectiveForbiddenUse {
public:
    bool justicePowerUsed = false;
    std::string GetUIMissionName() override;
    void SpecialPowerUsed(SpecialPower* power, PlayerStateControl* playerWhoUsedPower) override;

protected:
    bool Used() const override { return justicePowerUsed; }
};

class MissionObjectiveNoPowersUsed : public MissionObjectiveForbiddenUse {
public:
    bool powerUsed = false;
    std::string GetUIMissionName() override;
    // Listens for the paid cost, whereas the Justice and shield variants listen for the use. Both
    // pointers are required, so a cost paid without a player does not break the objective.
    void SpecialPowerCostPaid(SpecialPower* power, PlayerStateControl* playerWhoUsedPower) override {
        if (power && playerWhoUsedPower) powerUsed = true;
    }

protected:
    bool Used() const override { return powerUsed; }
};

class MissionObjectiveNoShields : public MissionObjectiveForbiddenUse {
public:
    bool shieldPowerUsed = false;
    std::string GetUIMissionName() override;
    void SpecialPowerUsed(SpecialPower* power, PlayerStateControl* playerWhoUsedPower) override;
    static bool IsShieldPower(const SpecialPower* power);

protected:
    bool Used() const override { return shieldPowerUsed; }
};

// Compares the party with a list of heroes at the start of turns. Init has to run first: until it
// fills the working copy, that list is empty and the first turn would pass at once.
class MissionObjectiveSpecifiedPlayersUsed : public MissionObjective {
public:
    std::vector<PlayerType> playersNeeded;
    // When true, the first turn decides for good. When false, every turn checks again until all
    // are found, and the objective never fails through CheckIsFailed.
    bool checkPlayersOnceAtFirstTurn = true;
    std::vector<PlayerType> workingNeededPlayers;
    bool checkedRequiredPlayers = false;
    bool allRequiredPlayersSelected = false;

    void Init() override;
    bool CheckIsCompleted() override { return allRequiredPlayersSelected; }
    // All three conditions matter. Before the first turn checkedRequiredPlayers is still false,
    // which keeps a party that has not been looked at from failing.
    bool CheckIsFailed() override {
        return checkPlayersOnceAtFirstTurn && checkedRequiredPlayers && !allRequiredPlayersSelected;
    }
    std::string GetUIMissionName() override;
    void CharacterTurnBegins(CharacterStateControl* character) override;
};

// Works in two steps: MadeAttack judges each hit and sets isComplete, and CheckIsCompleted later
// reports it.
class MissionObjectiveDealMoreThanXDamage : public MissionObjective {
public:
    int targetDamage = 0;
    CharacterType toCharacterType = CharacterType::Undefined;
    bool isComplete = false;

    bool CheckIsCompleted() override;
    std::string GetUIMissionName() override;
    void MadeAttack(int damage, CharacterStateControl* victim, engine::Component* damageSource) override;
};

// The shared shape of the sniper and the cold counts.
class MissionObjectiveCountedEvent : public MissionObjective {
public:
    bool shownCompleteMessage = false;
    bool CheckIsCompleted() override;
    std::string GetUIMissionProgress() override;

protected:
    // References rather than values, so that the base can work on fields which keep distinct names
    // in the two derived classes. The returned field must live as long as the objective.
    virtual int& Target() = 0;
    virtual int& Current() = 0;
    void Count();
};

class MissionObjectiveEvadeSniper : public MissionObjectiveCountedEvent {
public:
    int targetCount = 0;
    int currentCount = 0;
    std::string GetUIMissionName() override;
    // Which player evaded does not matter; evasions by the whole party go into one count.
    void SniperEvaded(PlayerStateControl*) override { Count(); }

protected:
    int& Target() override { return targetCount; }
    int& Current() override { return currentCount; }
};

class MissionObjectiveGotWarm : public MissionObjectiveCountedEvent {
public:
    int targetWarmCount = 0;
    int currentWarmCount = 0;
    std::string GetUIMissionName() override;
    // As with the sniper, the party shares one count, so one hero warming up twice equals two
    // heroes doing so once.
    void GotWarm(PlayerStateControl*) override { Count(); }

protected:
    int& Target() override { return targetWarmCount; }
    int& Current() override { return currentWarmCount; }
};

}  // namespace game
