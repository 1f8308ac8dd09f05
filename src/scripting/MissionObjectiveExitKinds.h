// Exit and movement objectives: leave by the exits (after holding out, or with items), named heroes out in
// time, one hero out per opening of the exit, and one long move.
#pragma once

#include <vector>

#include "scripting/MissionObjective.h"

namespace game {

class ExitPoint;

class MissionObjectiveGetToExit : public MissionObjective {
public:
    // Rounds to hold out before the exits open; -1: never opens them itself and asks for no wait.
    int surviveForTurns = 0;
    bool playerKilledMeansFailure = true;
    int turnCounter = 0;
    bool exitsUnlocked = false;
    bool hasPlayerBeenKilled = false;
    std::vector<engine::Ref<PlayerStateControl>> allPlayers;
    std::vector<engine::Ref<PlayerStateControl>> exitedPlayers;

    void Init() override;
    bool CheckIsCompleted() override;
    bool CheckIsFailed() override { return playerKilledMeansFailure && hasPlayerBeenKilled; }
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override;
    std::string GetUIStatusUpdate() override { return GetUIMissionProgress(); }
    void CharacterKilled(CharacterStateControl* character) override;
    void CharacterRevived(CharacterStateControl* character) override;
    void PlayerExited(CharacterStateControl* characterExited) override;
    void RoundComplete() override;
    void AddedAsNewPrimary() override;
    bool AllPlayersExited() const;
};

class MissionObjectiveGetToExitWithItem : public MissionObjective {
public:
    int numberItemsRequired = 0;
    PickupType typeofItem = PickupType::Coin;
    int numberItemsPickedUp = 0;
    bool hasPlayerBeenKilled = false;
    bool exitsUnlocked = false;

    bool CheckIsCompleted() override;
    bool CheckIsFailed() override { return hasPlayerBeenKilled; }
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override;
    std::string GetUIStatusUpdate() override;
    void CharacterKilled(CharacterStateControl* character) override;
    void PickedUpItem(PickupType pickupType) override;
};

// The class name keeps its one-s spelling: level templates name it so.
class MisionObjectiveGetNamedPlayersToExitTimed : public MissionObjective {
public:
    std::vector<PlayerType> playersToEscape;
    int turnLimit = 0;
    bool countKOAsExit = true;

    bool CheckIsCompleted() override;
    bool CheckIsFailed() override { return turnLimit < 0; }
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override;
    std::string GetUIStatusUpdate() override { return GetUIMissionProgress(); }
    void RoundComplete() override { --turnLimit; }
};

class MissionObjectiveEscapeSequence : public MissionObjective {
public:
    std::vector<int> exitsOpenOnRounds;  // rising
    bool exitsUnlocked = false;
    engine::Ref<ExitPoint> exit;
    int numPlayersInLevel = 0;
    int numPlayersExited = 0;

    void Init() override;
    bool CheckIsCompleted() override { return numPlayersExited >= numPlayersInLevel; }
    bool CheckIsFailed() override;
    void PlayerExited(CharacterStateControl* characterExited) override;
    void RoundComplete() override;
};

class MissionObjectiveMakeLongMove : public MissionObjective {
public:
    int moveLength = 0;
    bool isComplete = false;

    bool CheckIsCompleted() override;
    std::string GetUIMissionName() override;
    void MadeMove(int tileCount) override {
        if (tileCount >= moveLength) isComplete = true;
    }
};

}  // namespace game
